#include "support/WindowTesting.h"

#include "util/FileLookups.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

class TestRenameHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A history of this test's own, read before the window first asks for it.
        QVERIFY(m_state.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }

    void theHistoryWindowUndoesAPassAndTellsWhatChangedSince_data()
    {
        QTest::addColumn<bool>("changeOneSince");
        QTest::newRow("both files as the pass left them") << false;
        QTest::newRow("one file written to since") << true;
    }

    void theHistoryWindowUndoesAPassAndTellsWhatChangedSince()
    {
        QFETCH(bool, changeOneSince);

        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s});
        t.model().Entry(0)->SetNewName(u"x"_s);
        t.model().Entry(1)->SetNewName(u"y"_s);
        {
            ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
            t.action(u"MenuItem_Rename"_s).trigger();
        }
        QVERIFY(ItemExists(t.path(u"x"_s)) && ItemExists(t.path(u"y"_s)));
        if (changeOneSince) {
            QFile changed(t.path(u"y"_s));
            QVERIFY(changed.open(QIODevice::Append));
            changed.write("more");
        }

        QStringList shownFolders;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == u"TForm_History");
            auto* passes = dialog->findChild<QTreeWidget*>(u"TreeWidget_Passes"_s);
            QVERIFY(passes->topLevelItemCount() >= 1);
            shownFolders.append(passes->topLevelItem(0)->text(2));
            passes->setCurrentItem(passes->topLevelItem(0));
            dialog->findChild<QPushButton*>(u"Button_UndoPasses"_s)->click();
            dialog->close();
        });
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
        t.action(u"MenuItem_RenameHistory"_s).trigger();

        QCOMPARE(shownFolders, QStringList{t.dir.path()});
        QVERIFY(ItemExists(t.path(u"a"_s)));
        QCOMPARE(ItemExists(t.path(u"y"_s)), changeOneSince);
        QCOMPARE(ItemExists(t.path(u"b"_s)), !changeOneSince);
        QVERIFY(!answers.asked().empty());
        QCOMPARE(answers.asked().back().messageKind,
                 changeOneSince ? TMessageKind::Warning : TMessageKind::Information);
    }

private:
    QTemporaryDir m_state;
};

QTEST_MAIN(TestRenameHistory)
#include "TestRenameHistory.moc"
