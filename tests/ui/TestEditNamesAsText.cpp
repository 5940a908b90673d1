#include "support/WindowTesting.h"

#include "ui/dialogs/TForm_EditNames.h"
#include "ui/frames/ScriptEditor.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Once the names editor shows: gives the text to `edit`, then presses the button.
void WhenTheEditorShows(const std::function<QString(const QString&)>& edit, const QString& button)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TForm_EditNames*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* memo = dialog->findChild<ScriptEditor*>(u"Memo_Names"_s);
        memo->setPlainText(edit(memo->toPlainText()));
        dialog->findChild<QPushButton*>(button)->click();
        if (dialog->isVisible()) // refused: the error was told, the user gives up
            dialog->findChild<QPushButton*>(u"Button_Cancel"_s)->click();
    });
}

} // namespace

class TestEditNamesAsText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ctrlEOpensTheEditorWithTheMenuClosed()
    {
        WindowUnderTest t;
        t.addFiles({u"a"_s});
        QString shown;
        WhenTheEditorShows(
            [&](const QString& current) {
                shown = current;
                return current;
            },
            u"Button_Cancel"_s);
        t.table().setFocus();
        QTest::keyClick(t.window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(shown, u"1\ta\n"_s);
    }

    void editsReachTheirEntriesByKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("newNames");
        QTest::addColumn<QString>("told");

        // The table: a (new name x), b (none yet), c (unmarked), d (new name w); marked lines 1..3.
        QTest::newRow("the text as shown changes nothing")
            << u"1\tx\n2\tb\n3\tw\n"_s << u"Button_Apply"_s
            << QStringList{u"x"_s, QString(), QString(), u"w"_s} << QString();
        QTest::newRow("a changed line renames its entry")
            << u"1\tx\n2\tB 1.txt\n3\tw\n"_s << u"Button_Apply"_s
            << QStringList{u"x"_s, u"B 1.txt"_s, QString(), u"w"_s} << QString();
        QTest::newRow("swapped lines keep their keys")
            << u"3\tv\n1\ty\n"_s << u"Button_Apply"_s << QStringList{u"y"_s, QString(), QString(), u"v"_s}
            << QString();
        QTest::newRow("an escaped line break")
            << u"2\tb\\nc\n"_s << u"Button_Apply"_s << QStringList{u"x"_s, u"b\nc"_s, QString(), u"w"_s}
            << QString();
        QTest::newRow("a duplicated key applies nothing")
            << u"1\ty\n1\tz\n"_s << u"Button_Apply"_s << QStringList{u"x"_s, QString(), QString(), u"w"_s}
            << u"Строка 2: номер 1 уже был в строке 1"_s;
        QTest::newRow("a broken escape applies nothing")
            << u"1\ty\n3\ta\\q\n"_s << u"Button_Apply"_s << QStringList{u"x"_s, QString(), QString(), u"w"_s}
            << u"Строка 2: неверная escape-последовательность \"\\q\""_s;
        QTest::newRow("cancel changes nothing")
            << u"1\ty\n"_s << u"Button_Cancel"_s << QStringList{u"x"_s, QString(), QString(), u"w"_s}
            << QString();
    }

    void editsReachTheirEntriesByKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QStringList, newNames);
        QFETCH(QString, told);

        WindowUnderTest t;
        t.addFiles({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
        t.model().Entry(0)->SetNewName(u"x"_s);
        t.model().Entry(2)->Marked = false;
        t.model().Entry(3)->SetNewName(u"w"_s);

        QString shown;
        WhenTheEditorShows(
            [&](const QString& current) {
                shown = current;
                return text;
            },
            button);
        ScriptedPrompts answers(AnswerWith(PromptButton::Ok));
        t.action(u"MenuItem_EditNewNamesAsText"_s).trigger();

        QCOMPARE(shown, u"1\tx\n2\tb\n3\tw\n"_s);
        QStringList names;
        for (const TRenFile* entry : t.model().Rows())
            names.append(entry->GetNewName());
        QCOMPARE(names, newNames);
        QStringList messages;
        for (const auto& asked : answers.asked())
            if (asked.messageKind == TMessageKind::Error)
                messages.append(asked.text);
        QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList{told});
    }
};

QTEST_MAIN(TestEditNamesAsText)
#include "TestEditNamesAsText.moc"
