#include "support/WindowTesting.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileUrls.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestFileMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pasteAndDropTakeFileManagerLists_data()
    {
        QTest::addColumn<QString>("how");     // paste or drop
        QTest::addColumn<QString>("manager"); // what the clipboard or the drag holds
        QTest::newRow("paste of a uri list") << u"paste"_s << u"uri-list"_s;
        QTest::newRow("paste of a KDE cut") << u"paste"_s << u"kde cut"_s;
        QTest::newRow("paste of a GNOME list alone") << u"paste"_s << u"gnome only"_s;
        // Drags always carry a uri list; the GNOME list is the clipboard's.
        QTest::newRow("drop of a uri list") << u"drop"_s << u"uri-list"_s;
        QTest::newRow("drop of a KDE cut") << u"drop"_s << u"kde cut"_s;
    }

    void pasteAndDropTakeFileManagerLists()
    {
        QFETCH(QString, how);
        QFETCH(QString, manager);

        WindowUnderTest t;
        QFile::copy(u"/dev/null"_s, t.path(u"x"_s));
        const QString existing = t.path(u"a b%.txt"_s);
        QFile(existing).open(QIODevice::WriteOnly);
        QDir().mkdir(t.path(u"folder"_s));
        QFile(t.path(u"folder/inside"_s)).open(QIODevice::WriteOnly);
        // A name whose bytes are not UTF-8 is taken exactly as it is on disk.
        const QByteArray badName = t.dir.path().toUtf8() + "/bad\xff\xfe";
        const int fd = ::open(badName.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        const QString bad = DecodeFileName(badName);

        const QList<QByteArray> urls = {FileUrl(existing), "http://example.com/remote.txt",
                                        FileUrl(t.path(u"vanished"_s)), FileUrl(bad),
                                        FileUrl(t.path(u"folder"_s))};
        auto* data = new QMimeData;
        if (manager == u"gnome only"_s) {
            data->setData(u"x-special/gnome-copied-files"_s, "copy\n" + urls.join('\n'));
        } else {
            QByteArray list;
            for (const QByteArray& url : urls)
                list += url + "\r\n";
            data->setData(u"text/uri-list"_s, list);
            if (manager == u"kde cut"_s)
                data->setData(u"application/x-kde-cutselection"_s, "1");
        }
        data->setText(u"not a file"_s);

        if (how == u"paste"_s) {
            QGuiApplication::clipboard()->setMimeData(data);
            WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_V);
        } else {
            QWidget* target = t.table().viewport();
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            delete data;
        }
        QStringList paths;
        for (const TRenFile* entry : t.model().Rows())
            paths.append(entry->GetFullPath());
        ::unlink(badName.constData()); // QTemporaryDir cannot see such a name
        QCOMPARE(paths, QStringList({existing, bad, t.path(u"folder/inside"_s)}));
    }

    void pasteWithoutFilesAddsNothing()
    {
        WindowUnderTest t;
        auto* data = new QMimeData;
        data->setText(u"/etc/passwd"_s);
        data->setData(u"text/uri-list"_s, "https://example.com/a\r\n");
        QGuiApplication::clipboard()->setMimeData(data);
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_V);
        QCOMPARE(t.model().rowCount(), 0);
    }

    void pasteWhileEditingANewNamePastesText()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s});
        auto* data = new QMimeData;
        data->setText(u"typed"_s);
        data->setData(u"text/uri-list"_s, FileUrl(t.path(u"a"_s)) + "\r\n");
        QGuiApplication::clipboard()->setMimeData(data);
        t.table().setFocus();
        t.table().setCurrentIndex(t.model().index(0, fcNewName));
        WindowUnderTest::press(t.table(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        t.action(u"MenuItem_Paste"_s).trigger();
        QCOMPARE(editor->text(), u"typed"_s);
        QCOMPARE(t.model().rowCount(), 1);
    }

    void renameAndUndoThroughTheirKeys()
    {
        WindowUnderTest t;
        t.addFiles({u"a.txt"_s, u"b.txt"_s});
        t.model().Entry(0)->SetNewName(u"sub/A.txt"_s);
        t.model().Entry(1)->SetNewName(u"B.txt"_s);
        ScriptedPrompts answers(AnswerWith(PromptButton::Yes));
        WindowUnderTest::press(t.table(), Qt::Key_F6);
        QVERIFY(ItemExists(t.path(u"sub/A.txt"_s)));
        QVERIFY(ItemExists(t.path(u"B.txt"_s)));
        QVERIFY(!ItemExists(t.path(u"a.txt"_s)));
        QCOMPARE(answers.asked().back().text, u"2 файл(ов) успешно переименован(о)."_s);

        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_Z);
        QVERIFY(ItemExists(t.path(u"a.txt"_s)));
        QVERIFY(ItemExists(t.path(u"b.txt"_s)));
        QVERIFY(!ItemExists(t.path(u"B.txt"_s)));
        const auto& asked = answers.asked();
        QCOMPARE(asked[asked.size() - 2].text,
                 u"Вы действительно хотите отменить оставшуюся операцию для 2 файла(ов)?"_s);
        QCOMPARE(asked.back().text, u"Результаты отмены:\n\n2 из 2 файла(ов) успешно пересортированы!"_s);
    }

    void noToAllLeavesEveryClashAsItWas()
    {
        WindowUnderTest t;
        t.settings.OverwriteWithNewName = true;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        t.window->DeleteRowsByState({}, StateMatch::Outside); // the targets stay on disk, off the table
        t.addFiles({u"a"_s, u"c"_s});
        t.model().Entry(0)->SetNewName(u"b"_s);
        t.model().Entry(1)->SetNewName(u"d"_s);
        ScriptedPrompts answers([](const PromptRequest& request) {
            return press(request.buttons.size() == 4 ? PromptButton::NoToAll : PromptButton::Ok);
        });
        WindowUnderTest::press(t.table(), Qt::Key_F6);
        QCOMPARE(answers.asked().size(), size_t(2)); // one question for both clashes, then the result
        QCOMPARE(answers.asked().front().buttons.size(), size_t(4));
        QCOMPARE(answers.asked().back().messageKind, TMessageKind::Warning);
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
            QFile file(t.path(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), name.toUtf8());
        }
        QCOMPARE(t.model().Entry(0)->State, rsRenameFailed);
    }

    void renamingAnEmptyListSaysSo()
    {
        WindowUnderTest t;
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
        t.action(u"MenuItem_Rename"_s).trigger();
        t.action(u"MenuItem_Undo"_s).trigger();
        QCOMPARE(answers.asked().size(), size_t(2));
        QCOMPARE(answers.asked().front().text, u"Нечего переименовывать!"_s);
        QCOMPARE(answers.asked().back().text, u"Нет действий для отмены!"_s);
    }

    void addFilesRemembersTheFolder()
    {
        WindowUnderTest t;
        QFile(t.path(u"one"_s)).open(QIODevice::WriteOnly);
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok, {}, {t.path(u"one"_s)}));
        WindowUnderTest::press(t.table(), Qt::Key_F3);
        WindowUnderTest::press(t.table(), Qt::Key_F3);
        QCOMPARE(t.rowNames(), QStringList({u"one"_s, u"one"_s}));
        QCOMPARE(answers.asked().front().value, QString());
        QCOMPARE(answers.asked().back().value, t.dir.path() + u'/');
    }
};

QTEST_MAIN(TestFileMenu)
#include "TestFileMenu.moc"
