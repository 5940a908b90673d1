#include "../support/WindowTesting.h"

#include "rules/RuleList.h"
#include "rules/TRuleInsert.h"
#include "ui/ClipboardFiles.h"
#include "ui/files/FilesCommands.h"
#include "ui/rules/RulesListView.h"
#include "util/FileLookups.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

using namespace Qt::Literals::StringLiterals;

class TestFilesCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theShellCommandsTakeEnterOnEitherKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("caption");
        QTest::newRow("open") << u"MenuItem_ShellOpen"_s << int(Qt::CTRL) << u"Ctrl+Enter"_s;
        QTest::newRow("text editor") << u"MenuItem_ShellNotepad"_s << int(Qt::SHIFT) << u"Shift+Enter"_s;
        QTest::newRow("properties") << u"MenuItem_ShellProperties"_s << int(Qt::ALT) << u"Alt+Enter"_s;
    }

    void theShellCommandsTakeEnterOnEitherKey()
    {
        QFETCH(QString, name);
        QFETCH(int, modifier);
        QFETCH(QString, caption);
        WindowUnderTest t;
        const QList<QKeySequence> keys = t.action(name).shortcuts();
        for (Qt::Key key : {Qt::Key_Enter, Qt::Key_Return})
            QVERIFY(keys.contains(QKeySequence(QKeyCombination(Qt::KeyboardModifiers(modifier), key))));
        QCOMPARE(t.action(name).shortcut().toString(QKeySequence::NativeText), caption);
    }

    void delActsOnTheControlWithTheFocus()
    {
        WindowUnderTest t;
        TRuleInsert rule;
        t.window->rules().AddRuleItem(&rule);
        t.window->rules().AddRuleItem(&rule);
        t.addFiles({u"a"_s, u"b"_s, u"c"_s});
        t.window->rulesView().selectRule(0);
        t.selectRows({1});

        WindowUnderTest::press(t.window->rulesView(), Qt::Key_Delete);
        QCOMPARE(t.window->rules().Count(), 1);
        QCOMPARE(t.rowNames(), QStringList({u"a"_s, u"b"_s, u"c"_s}));

        WindowUnderTest::press(t.table(), Qt::Key_Delete);
        QCOMPARE(t.window->rules().Count(), 1);
        QCOMPARE(t.rowNames(), QStringList({u"a"_s, u"c"_s}));
        QVERIFY(ItemExists(t.path(u"b"_s))); // off the table, not off the disk
    }

    void marksFollowTheSelection_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QList<bool>>("marks"); // all rows start unmarked but the last

        QTest::newRow("mark without a selection checks every row")
            << QList<int>{} << (Qt::SHIFT | Qt::Key_M) << QList<bool>{true, true, true, true};
        QTest::newRow("mark checks only the two selected rows")
            << QList<int>{0, 2} << (Qt::SHIFT | Qt::Key_M) << QList<bool>{true, false, true, true};
        QTest::newRow("unmark without a selection unchecks every row")
            << QList<int>{} << (Qt::SHIFT | Qt::Key_U) << QList<bool>{false, false, false, false};
        QTest::newRow("Ins inverts the selected rows")
            << QList<int>{1, 3} << QKeyCombination(Qt::Key_Insert) << QList<bool>{false, true, false, false};
        QTest::newRow("Ins without a selection inverts every row")
            << QList<int>{} << QKeyCombination(Qt::Key_Insert) << QList<bool>{true, true, true, false};
    }

    void marksFollowTheSelection()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QKeyCombination, key);
        QFETCH(QList<bool>, marks);

        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        for (int row = 0; row < 3; ++row)
            t.model().Entry(row)->Marked = false;
        t.selectRows(selected);
        WindowUnderTest::press(t.table(), key);
        QCOMPARE(t.marks(), marks);
    }

    void markSelectedAndByMask()
    {
        WindowUnderTest t;
        t.addFiles({u"a.txt"_s, u"b.jpg"_s, u"c.txt"_s});
        t.selectRows({1});
        t.action(u"MenuItem_MarkSelected"_s).trigger();
        QCOMPARE(t.marks(), QList<bool>({false, true, false}));

        ScriptedPrompts answers(AnswerWith(PromptButton::Ok, u"*.TXT"_s));
        t.action(u"MenuItem_MarkByMask"_s).trigger();
        QCOMPARE(t.marks(), QList<bool>({true, false, true}));
        QCOMPARE(answers.asked().front().title, u"Выбрать по маске"_s);
        QCOMPARE(answers.asked().front().value, u"*.*"_s);
    }

    void anInvalidMaskIsReportedAndKeepsTheMarks()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s});
        t.model().Entry(1)->Marked = false;
        int asked = 0;
        ScriptedPrompts answers([&](const PromptRequest& request) {
            ++asked;
            return PromptReply{PromptButton::Ok, asked == 1 ? u"[a"_s : QString(), {}};
            Q_UNUSED(request);
        });
        t.action(u"MenuItem_MarkByMask"_s).trigger();
        QCOMPARE(answers.asked().size(), size_t(2));
        QCOMPARE(answers.asked().back().messageKind, TMessageKind::Error);
        QCOMPARE(t.marks(), QList<bool>({true, false}));
    }

    void selectByAnAnswer_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("selected");

        // photo.jpg, photo.jpeg, PIC.JPG, noext, longer_name.txt
        QTest::newRow("extension .JPG takes jpg in any case, not jpeg")
            << u"MenuItem_SelectByExtension"_s << u".JPG"_s << QList<int>{0, 2};
        QTest::newRow("extension without its dot")
            << u"MenuItem_SelectByExtension"_s << u"jpeg"_s << QList<int>{1};
        QTest::newRow("an empty extension takes the names without one")
            << u"MenuItem_SelectByExtension"_s << QString() << QList<int>{3};
        QTest::newRow("length abc is read as 0 and takes every row")
            << u"MenuItem_SelectByLength"_s << u"abc"_s << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("length 10 takes names of 10 or more")
            << u"MenuItem_SelectByLength"_s << u"10"_s << QList<int>{1, 4};
        QTest::newRow("mask") << u"MenuItem_SelectByMask"_s << u"photo.*"_s << QList<int>{0, 1};
    }

    void selectByAnAnswer()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QList<int>, selected);

        WindowUnderTest t;
        t.addFiles({u"photo.jpg"_s, u"photo.jpeg"_s, u"PIC.JPG"_s, u"noext"_s, u"longer_name.txt"_s});
        t.selectRows({3});
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok, answer));
        t.action(command).trigger();
        QCOMPARE(t.selectedRows(), selected);
    }

    void cancelledPromptChangesNothing()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s});
        t.selectRows({1});
        ScriptedPrompts answers(AnswerWith(PromptButton::Cancel));
        t.action(u"MenuItem_SelectByLength"_s).trigger();
        QCOMPARE(t.selectedRows(), QList<int>{1});
        QCOMPARE(answers.asked().front().value, u"64"_s);
    }

    void selectAllAndInvert()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s});
        t.selectRows({1});
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_I);
        QCOMPARE(t.selectedRows(), QList<int>({0, 2}));
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_A);
        QCOMPARE(t.selectedRows(), QList<int>({0, 1, 2}));
    }

    void movingRows_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("rows 2 and 4 up") << QList<int>{1, 3} << (Qt::CTRL | Qt::Key_Up)
                                         << QStringList{u"2"_s, u"1"_s, u"4"_s, u"3"_s, u"5"_s};
        QTest::newRow("the two top rows up stay") << QList<int>{0, 1} << (Qt::CTRL | Qt::Key_Up)
                                                  << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
        QTest::newRow("a block moves down as one") << QList<int>{1, 2} << (Qt::CTRL | Qt::Key_Down)
                                                   << QStringList{u"1"_s, u"4"_s, u"2"_s, u"3"_s, u"5"_s};
        QTest::newRow("the bottom row down stays, the one above it joins")
            << QList<int>{2, 4} << (Qt::CTRL | Qt::Key_Down)
            << QStringList{u"1"_s, u"2"_s, u"4"_s, u"3"_s, u"5"_s};
    }

    void movingRows()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QKeyCombination, key);
        QFETCH(QStringList, order);

        WindowUnderTest t;
        t.addFiles({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
        t.model().sort(fcName, Qt::DescendingOrder);
        t.model().sort(fcName, Qt::AscendingOrder);
        t.selectRows(selected);
        WindowUnderTest::press(t.table(), key);
        QCOMPARE(t.rowNames(), order);
        QCOMPARE(t.model().SortColumn(), -1);
        QCOMPARE(t.selectedRows().size(), selected.size()); // the moved rows stay selected
    }

    void shellActionsAskAboveTenRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("questions");

        QTest::newRow("10 rows: only the clipboard question") << 10 << 1;
        QTest::newRow("11 rows: the shell question too") << 11 << 2;
    }

    void shellActionsAskAboveTenRows()
    {
        QFETCH(int, rows);
        QFETCH(int, questions);

        WindowUnderTest t;
        QStringList names;
        for (int i = 0; i < rows; ++i)
            names.append(u"f%1"_s.arg(i));
        const QStringList paths = t.addFiles(names);
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_A);
        QGuiApplication::clipboard()->clear();
        ScriptedPrompts answers(AnswerWith(PromptButton::Yes));
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_C);
        QCOMPARE(int(answers.asked().size()), questions);
        QCOMPARE(answers.asked().front().text,
                 QString(FilesCommands::clipboardQuestion()).replace(u'\r', u'\n'));
        if (questions == 2)
            QCOMPARE(
                answers.asked().back().text,
                u"Вы собираетесь выполнить действие с 11 файлом(ами).\nВы действительно хотите продолжить?"_s);
        QCOMPARE(clipboardFiles(), paths);
    }

    void anAnswerButYesEndsTheShellAction()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s});
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_A);
        QGuiApplication::clipboard()->clear();
        ScriptedPrompts answers(AnswerWith(PromptButton::Cancel));
        WindowUnderTest::press(t.table(), Qt::CTRL | Qt::Key_X);
        QCOMPARE(ClipboardFileCount(), 0);
    }

    void recyclingRemovesOnlyTheRowsThatWent()
    {
        WindowUnderTest t;
        qputenv("XDG_DATA_HOME", t.path(u"data"_s).toUtf8());
        t.addFiles({u"kept"_s, u"gone"_s, u"trashed"_s});
        QFile::remove(t.path(u"gone"_s));
        t.selectRows({1, 2});
        t.action(u"MenuItem_ShellRecycle"_s).trigger();
        QCOMPARE(t.rowNames(), QStringList({u"kept"_s, u"gone"_s}));
        QVERIFY(!ItemExists(t.path(u"trashed"_s)));
        QVERIFY(ItemExists(t.path(u"data/Trash/files/trashed"_s)));
        qunsetenv("XDG_DATA_HOME");
    }

    void countMessage()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s});
        t.model().Entry(0)->Marked = false;
        t.selectRows({2});
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
        WindowUnderTest::press(t.table(), Qt::ALT | Qt::Key_I);
        QCOMPARE(answers.asked().size(), size_t(1));
        QCOMPARE(answers.asked().front().text, u"Всего файлов: \t3\nВыбрано:   \t2\nВыделено: \t1"_s);
    }

    void enabledStatesFollowRowsAndSelection()
    {
        WindowUnderTest t;
        QMenu& popup = *t.window->PopupMenu_Files();
        const auto enabledAfterOpening = [&](const QString& name) {
            Q_EMIT popup.aboutToShow();
            const bool enabled = t.action(name).isEnabled();
            Q_EMIT popup.aboutToHide();
            return enabled;
        };
        QVERIFY(!enabledAfterOpening(u"MenuItem_Count"_s));
        t.addFiles({u"a"_s});
        t.selectRows({});
        QVERIFY(enabledAfterOpening(u"MenuItem_Count"_s));
        QVERIFY(!enabledAfterOpening(u"MenuItem_DeleteSelected"_s));
        QVERIFY(t.action(u"MenuItem_DeleteSelected"_s).isEnabled()); // the key still reaches the command
        t.selectRows({0});
        QVERIFY(enabledAfterOpening(u"MenuItem_DeleteSelected"_s));
    }
};

QTEST_MAIN(TestFilesCommands)
#include "TestFilesCommands.moc"
