#include "rules/RuleList.h"
#include "rules/TRuleInsert.h"
#include "rules/TRulePascalScript.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_Analyze.h"

#include "support/DialogTesting.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestForm_Analyze : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRuleActsTickedOrNotAndTagsStayUnexpanded();
    void aFailingRuleShowsItsErrorAndKeepsTheOldResult();
    void statusShowsCaretOrSelection_data();
    void statusShowsCaretOrSelection();
    void showingKeepsTheLastInputAndClearsTheResult();

private:
    QString analyze(RuleList& rules, const QString& text);
};

QString TestForm_Analyze::analyze(RuleList& rules, const QString& text)
{
    TForm_Analyze analyzer(rules, nullptr);
    analyzer.show();
    Find<QPlainTextEdit>(analyzer, u"Memo_TextIn"_s)->setPlainText(text);
    Find<QPushButton>(analyzer, u"BitBtn_Test"_s)->click();
    return Find<QPlainTextEdit>(analyzer, u"Memo_TextOut"_s)->toPlainText();
}

void TestForm_Analyze::everyRuleActsTickedOrNotAndTagsStayUnexpanded()
{
    RuleList rules;
    TRuleInsert tag;
    tag.Text = u":File_Name: "_s;
    rules.AddRuleItem(&tag);
    TRuleInsert off;
    off.Text = u"off "_s;
    rules.AddRuleItem(&off);
    rules.SetRuleEnabled(1, false);
    QCOMPARE(analyze(rules, u"две\nстроки"_s), u"off :File_Name: две\nстроки"_s);
}

void TestForm_Analyze::aFailingRuleShowsItsErrorAndKeepsTheOldResult()
{
    RuleList rules;
    TRuleInsert insert;
    insert.Text = u"a"_s;
    rules.AddRuleItem(&insert);
    TForm_Analyze analyzer(rules, nullptr);
    analyzer.show();
    auto* out = Find<QPlainTextEdit>(analyzer, u"Memo_TextOut"_s);
    Find<QPushButton>(analyzer, u"BitBtn_Test"_s)->click();
    QCOMPARE(out->toPlainText(), u"a"_s);

    TRulePascalScript broken;
    broken.Source = u"begin FileName := ; end."_s;
    rules.AddRuleItem(&broken);
    ScriptedPrompts answers([](const PromptRequest&) { return press(PromptButton::Ok); });
    Find<QPushButton>(analyzer, u"BitBtn_Test"_s)->click();
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().title, u"Ошибка"_s);
    QVERIFY(answers.asked().front().text.startsWith(u"Pascal Script"_s));
    QCOMPARE(out->toPlainText(), u"a"_s);
}

void TestForm_Analyze::statusShowsCaretOrSelection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("status");
    QTest::newRow("caret at the start counts from 1") << 0 << 0 << TForm_Analyze::caretFormat().arg(1);
    QTest::newRow("caret after the third character") << 3 << 3 << TForm_Analyze::caretFormat().arg(4);
    QTest::newRow("characters 3 to 5 selected") << 2 << 5 << TForm_Analyze::selectionFormat().arg(3).arg(3);
    QTest::newRow("selected backwards") << 5 << 2 << TForm_Analyze::selectionFormat().arg(3).arg(3);
}

void TestForm_Analyze::statusShowsCaretOrSelection()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, status);
    RuleList rules;
    TForm_Analyze analyzer(rules, nullptr);
    analyzer.show();
    auto* in = Find<QPlainTextEdit>(analyzer, u"Memo_TextIn"_s);
    in->setPlainText(u"абвгдеж"_s);
    QTextCursor cursor = in->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    in->setTextCursor(cursor);
    QCOMPARE(Find<QStatusBar>(analyzer, u"StatusBar"_s)->currentMessage(), status);
}

void TestForm_Analyze::showingKeepsTheLastInputAndClearsTheResult()
{
    RuleList rules;
    TForm_Analyze analyzer(rules, nullptr);
    auto* in = Find<QPlainTextEdit>(analyzer, u"Memo_TextIn"_s);
    auto* out = Find<QPlainTextEdit>(analyzer, u"Memo_TextOut"_s);
    QString seenIn, seenOut;
    const auto look = [&] {
        seenIn = in->toPlainText();
        seenOut = out->toPlainText();
        QVERIFY(analyzer.isModal());
        QTest::keyClick(in, Qt::Key_Escape);
    };
    QTimer::singleShot(0, &analyzer, look);
    analyzer.ShowAnalyzer(u"photo.jpg"_s);
    QCOMPARE(seenIn, u"photo.jpg"_s);
    out->setPlainText(u"old result"_s);

    QTimer::singleShot(0, &analyzer, look);
    analyzer.ShowAnalyzer();
    QCOMPARE(seenIn, u"photo.jpg"_s);
    QCOMPARE(seenOut, QString());
    QVERIFY(!analyzer.isVisible());
}

QTEST_MAIN(TestForm_Analyze)
#include "TestForm_Analyze.moc"
