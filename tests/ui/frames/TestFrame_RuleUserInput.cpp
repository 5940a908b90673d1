#include "app/Settings.h"
#include "rules/TRuleUserInput.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/frames/TFrame_Rule.h"
#include "util/FileOperations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFrame_RuleUserInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namesLoadFromATextFile_data();
    void namesLoadFromATextFile();
    void aFileThatCannotBeOpenedIsReportedAndTheNamesStay();
    void pastingReplacesTheNamesWithTheClipboardText();

private:
    TRuleUserInput& readRule();
    QAction* menuItem(const QString& name);
    QPlainTextEdit* memo();

    QTemporaryDir m_home;
    TSettings m_settings;
    std::unique_ptr<TForm_AddRule> m_dialog;
};

void TestFrame_RuleUserInput::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    m_dialog = std::make_unique<TForm_AddRule>(m_settings, nullptr);
    auto* list = m_dialog->findChild<QListWidget*>(u"ListBox_Rules"_s);
    list->setCurrentItem(list->findItems(u"UserInput"_s, Qt::MatchExactly).value(0));
}

QPlainTextEdit* TestFrame_RuleUserInput::memo()
{
    return m_dialog->currentFrame()->findChild<QPlainTextEdit*>(u"Memo_Input"_s);
}

QAction* TestFrame_RuleUserInput::menuItem(const QString& name)
{
    return m_dialog->currentFrame()->findChild<QAction*>(name);
}

TRuleUserInput& TestFrame_RuleUserInput::readRule()
{
    m_dialog->currentFrame()->ReadFromFrame(*m_dialog->currentRule());
    return static_cast<TRuleUserInput&>(*m_dialog->currentRule());
}

void TestFrame_RuleUserInput::namesLoadFromATextFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("UTF-8 with Cyrillic names and CR LF")
        << QByteArray("один\r\nдва\r\n") << QStringList{u"один"_s, u"два"_s};
    QTest::newRow("a blank line in the middle stays a name")
        << QByteArray("a\n\nb") << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("a byte-order mark is dropped") << QByteArray("\xEF\xBB\xBF"
                                                                "a\r\nb")
                                                  << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("8-bit text that is not UTF-8 gives no names")
        << QByteArray("\xEE\xE4\xE8\xED\r\n") << QStringList();
    QTest::newRow("UTF-16 gives no names") << QByteArray("\xFF\xFE"
                                                         "a\0b\0",
                                                         6)
                                           << QStringList();
}

void TestFrame_RuleUserInput::namesLoadFromATextFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);

    const QString file = m_home.filePath(u"names.txt"_s);
    FileWriteContent(file, bytes);
    memo()->setPlainText(u"old"_s);
    ScriptedPrompts scripted([file](const PromptRequest&) {
        return PromptReply{PromptButton::Ok, {}, {file}};
    });
    menuItem(u"MenuItem_Load"_s)->trigger();
    QCOMPARE(scripted.asked().size(), size_t(1));
    QCOMPARE(scripted.asked().front().kind, PromptRequest::Kind::OpenFile); // one file, not several
    QCOMPARE(readRule().Items, names);
}

void TestFrame_RuleUserInput::aFileThatCannotBeOpenedIsReportedAndTheNamesStay()
{
    memo()->setPlainText(u"kept\n"_s);
    const QString missing = m_home.filePath(u"gone.txt"_s);
    ScriptedPrompts scripted([missing](const PromptRequest&) {
        return PromptReply{PromptButton::Ok, {}, {missing}};
    });
    menuItem(u"MenuItem_Load"_s)->trigger();
    QCOMPARE(scripted.asked().size(), size_t(2));
    QCOMPARE(scripted.asked().back().title, u"Ошибка"_s);
    QVERIFY(scripted.asked().back().text.contains(missing));
    QCOMPARE(readRule().Items, QStringList{u"kept"_s});
}

void TestFrame_RuleUserInput::pastingReplacesTheNamesWithTheClipboardText()
{
    memo()->setPlainText(u"old\n"_s);
    QApplication::clipboard()->setText(u"x.jpg\ny.jpg"_s);
    menuItem(u"MenuItem_Paste"_s)->trigger();
    QCOMPARE(readRule().Items, (QStringList{u"x.jpg"_s, u"y.jpg"_s}));
}

QTEST_MAIN(TestFrame_RuleUserInput)
#include "TestFrame_RuleUserInput.moc"
