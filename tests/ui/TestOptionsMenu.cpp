#include "support/WindowTesting.h"

#include "util/FileLookups.h"

using namespace Qt::Literals::StringLiterals;

class TestOptionsMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theUndoListImportedAndRenamedMovesEverythingBack()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s});
        // Two moves and an entry that never moved.
        t.model().Entry(0)->SetNewName(u"z"_s);
        t.model().Entry(1)->SetNewName(u"y"_s);
        t.model().Entry(2)->Marked = false;
        {
            ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
            t.action(u"MenuItem_Rename"_s).trigger();
        }
        const QString list = t.path(u"undo"_s);
        {
            ScriptedPrompts answers(AnswerWith(PromptButton::Ok, {}, {list}));
            t.action(u"MenuItem_ExportUndoPaths"_s).trigger();
        }
        QFile written(list + u".csv"_s);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray folder = t.dir.path().toUtf8();
        QCOMPARE(written.readAll(), folder + "/c,\r\n" + folder + "/y," + folder + "/b\r\n" + folder + "/z,"
                                        + folder + "/a\r\n");

        {
            ScriptedPrompts answers(AnswerWith(PromptButton::Ok, {}, {list}));
            t.action(u"MenuItem_ImportNewNames"_s).trigger();
        }
        QCOMPARE(t.rowNames(), QStringList({u"c"_s, u"y"_s, u"z"_s}));
        t.model().Entry(0)->Marked = false;
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
        t.action(u"MenuItem_Rename"_s).trigger();
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
            QVERIFY2(ItemExists(t.path(name)), qPrintable(name));
    }

    void theTxtFilterWritesTabs()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s});
        t.model().Entry(0)->SetNewName(u"b"_s);
        ScriptedPrompts answers(
            AnswerWith(PromptButton::Ok, {}, {t.path(u"names"_s)}, u"*.txt (tab separated) (*.txt)"_s));
        t.action(u"MenuItem_ExportNewNames"_s).trigger();
        QFile written(t.path(u"names.txt"_s));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), t.path(u"a"_s).toUtf8() + "\tb\r\n");
    }

    void anImportThatCannotBeReadKeepsTheTable()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s});
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok, {}, {t.path(u"missing.csv"_s)}));
        t.action(u"MenuItem_ImportNewNames"_s).trigger();
        QCOMPARE(answers.asked().back().messageKind, TMessageKind::Error);
        QCOMPARE(t.rowNames(), QStringList{u"a"_s});
    }

    void pathListsAddTheirFiles()
    {
        WindowUnderTest t;
        QFile m3u(t.path(u"list.m3u"_s));
        QVERIFY(m3u.open(QIODevice::WriteOnly));
        m3u.write("#EXTM3U\nsong.mp3\nhttp://example.com/x.mp3\n\n");
        m3u.close();
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok, {}, {m3u.fileName()}));
        t.action(u"MenuItem_ImportPathLists"_s).trigger();
        QCOMPARE(t.rowNames(), QStringList{u"song.mp3"_s});
    }
};

QTEST_MAIN(TestOptionsMenu)
#include "TestOptionsMenu.moc"
