#include "app/Settings.h"
#include "rules/RuleRegistry.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/frames/TFrame_Rule.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestFrame_RulePascalScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void compilingABrokenScriptShowsTheErrorAndPutsTheCaretOnIt_data();
    void compilingABrokenScriptShowsTheErrorAndPutsTheCaretOnIt();
    void aScriptThatWouldNeverEndIsCompiledNotRun();
    void reservedWordsAndCommentsAreHighlighted();

private:
    QPlainTextEdit* openScriptFrame();

    QTemporaryDir m_home;
    TSettings m_settings;
    std::unique_ptr<TForm_AddRule> m_dialog;
};

void TestFrame_RulePascalScript::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    m_dialog = std::make_unique<TForm_AddRule>(m_settings, nullptr);
    m_dialog->show();
}

QPlainTextEdit* TestFrame_RulePascalScript::openScriptFrame()
{
    auto* list = m_dialog->findChild<QListWidget*>(u"ListBox_Rules"_s);
    list->setCurrentItem(list->findItems(u"PascalScript"_s, Qt::MatchExactly).value(0));
    return m_dialog->currentFrame()->findChild<QPlainTextEdit*>(u"Memo_Script"_s);
}

void TestFrame_RulePascalScript::compilingABrokenScriptShowsTheErrorAndPutsTheCaretOnIt_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    QTest::newRow("unknown name on line 2")
        << u"begin\n  x;\nend."_s << u"Pascal Script: [Error] Main(2:3): Unknown identifier 'x'"_s << 2 << 3;
    QTest::newRow("unterminated string with CR line ends")
        << u"begin\r  FileName := 'abc;\rend."_s
        << u"Pascal Script: [Error] Main(2:15): Unterminated string"_s << 2 << 15;
    QTest::newRow("a valid script compiles")
        << u"begin\n  FileName := WideUpperCase(FileName);\nend."_s << u"Успешно выполнено"_s << 0 << 0;
}

void TestFrame_RulePascalScript::compilingABrokenScriptShowsTheErrorAndPutsTheCaretOnIt()
{
    QFETCH(QString, source);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);

    QPlainTextEdit* memo = openScriptFrame();
    memo->setPlainText(source);
    memo->moveCursor(QTextCursor::End);
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Ok); });
    m_dialog->currentFrame()->findChild<QToolButton*>(u"SpeedButton_CompileAndRun"_s)->click();

    QCOMPARE(scripted.asked().size(), size_t(1));
    QCOMPARE(scripted.asked().front().text, message);
    QCOMPARE(scripted.asked().front().title, line ? u"Ошибка"_s : u"Информация"_s);
    if (line) {
        QCOMPARE(memo->textCursor().blockNumber() + 1, line);
        QCOMPARE(memo->textCursor().positionInBlock() + 1, column);
    }
    QVERIFY(m_dialog->isVisible());
}

void TestFrame_RulePascalScript::aScriptThatWouldNeverEndIsCompiledNotRun()
{
    QPlainTextEdit* memo = openScriptFrame();
    memo->setPlainText(u"begin\n  while True do\n    FileName := FileName + 'x';\nend."_s);
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Ok); });
    m_dialog->currentFrame()->findChild<QToolButton*>(u"SpeedButton_CompileAndRun"_s)->click();
    QCOMPARE(scripted.asked().size(), size_t(1));
    QCOMPARE(scripted.asked().front().text, u"Успешно выполнено"_s);
}

void TestFrame_RulePascalScript::reservedWordsAndCommentsAreHighlighted()
{
    QPlainTextEdit* memo = openScriptFrame();
    memo->setPlainText(u"begin { a comment\nover two lines } FileName := 'end';\nend."_s);
    const auto formatAt = [memo](int block, int column) {
        const QTextBlock text = memo->document()->findBlockByNumber(block);
        for (const QTextLayout::FormatRange& range : text.layout()->formats())
            if (column >= range.start && column < range.start + range.length)
                return range.format;
        return QTextCharFormat();
    };
    QCOMPARE(formatAt(0, 0).fontWeight(), int(QFont::Bold));              // begin
    QVERIFY(formatAt(0, 8).fontItalic());                                 // the comment
    QVERIFY(formatAt(1, 3).fontItalic());                                 // its second line
    QCOMPARE(formatAt(1, 17).fontWeight(), int(QFont::Normal));           // FileName
    QVERIFY(formatAt(1, 30).foreground() != formatAt(0, 0).foreground()); // 'end' is a string
    QCOMPARE(formatAt(2, 0).fontWeight(), int(QFont::Bold));              // end.
    // What the user sees: every letter as wide as any other (what the font database believes
    // of the family's pitch differs between fonts that are all monospaced).
    const QFontMetricsF metrics(memo->font());
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
}

QTEST_MAIN(TestFrame_RulePascalScript)
#include "TestFrame_RulePascalScript.moc"
