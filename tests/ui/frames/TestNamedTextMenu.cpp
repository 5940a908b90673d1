#include "app/Settings.h"
#include "rules/RuleRegistry.h"
#include "rules/TRulePascalScript.h"
#include "rules/TRuleTranslit.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/frames/TFrame_Rule.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The alphabet menu of the Translit frame and the scripts menu of the PascalScript frame,
// both driven through the rule editor.
class TestNamedTextMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void theMenuListsTheSavedTextsThenTheFolderThenSaving();
    void oddAlphabetFilesLoadAsTheRuleReadsThem_data();
    void oddAlphabetFilesLoadAsTheRuleReadsThem();
    void aLargeAlphabetAndScriptLoadWhole();
    void aScriptLoadsWithItsLineEndsMadeCrLfAndNoByteOrderMark();
    void badSaveNamesAreRefusedAndNothingIsWritten_data();
    void badSaveNamesAreRefusedAndNothingIsWritten();
    void savingOverAnExistingFileAsksFirst();
    void ctrlSInTheScriptSavesItUnderTheLastName();

private:
    QPlainTextEdit* openFrame(const QString& type, const QString& memo);
    QMenu* openMenu(const QString& button, const QString& menu);
    void choose(QMenu* menu, const QString& caption);
    QString alphabets() const { return m_home.path() + u"/morvane/Translits/"_s; }
    QString scripts() const { return m_home.path() + u"/morvane/Scripts/"_s; }

    QTemporaryDir m_home;
    TSettings m_settings;
    std::unique_ptr<TForm_AddRule> m_dialog;
};

void TestNamedTextMenu::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", m_home.filePath(u"nothing-shipped"_s).toUtf8());
    m_dialog = std::make_unique<TForm_AddRule>(m_settings, nullptr);
    m_dialog->show();
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void TestNamedTextMenu::init()
{
    QDir(m_home.path() + u"/morvane"_s).removeRecursively();
    QDir().mkpath(alphabets());
    QDir().mkpath(scripts());
}

QPlainTextEdit* TestNamedTextMenu::openFrame(const QString& type, const QString& memo)
{
    auto* list = m_dialog->findChild<QListWidget*>(u"ListBox_Rules"_s);
    list->setCurrentItem(list->findItems(type, Qt::MatchExactly).value(0));
    return m_dialog->currentFrame()->findChild<QPlainTextEdit*>(memo);
}

QMenu* TestNamedTextMenu::openMenu(const QString& button, const QString& menu)
{
    m_dialog->currentFrame()->findChild<QToolButton*>(button)->click();
    auto* shown = m_dialog->currentFrame()->findChild<QMenu*>(menu);
    if (shown)
        shown->hide();
    return shown;
}

void TestNamedTextMenu::choose(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(u"no menu item "_s + caption));
}

void TestNamedTextMenu::theMenuListsTheSavedTextsThenTheFolderThenSaving()
{
    openFrame(u"Translit"_s, u"Memo_Alphabet"_s);
    QStringList captions;
    for (QAction* action : openMenu(u"SpeedButton_Translits"_s, u"PopupMenu_Translits"_s)->actions())
        captions << (action->isSeparator() ? u"-"_s : action->text());
    QCOMPARE(captions, QStringList{u"Сохранить правило транслита..."_s});

    FileWriteContent(alphabets() + u"Русский.txt"_s, "а=a");
    FileWriteContent(alphabets() + u"A&B.txt"_s, "б=b");
    FileWriteContent(alphabets() + u"notes.pas"_s, "x");
    captions.clear();
    for (QAction* action : openMenu(u"SpeedButton_Translits"_s, u"PopupMenu_Translits"_s)->actions())
        captions << (action->isSeparator() ? u"-"_s : action->text());
    QCOMPARE(captions, (QStringList{u"A&&B"_s, u"Русский"_s, u"-"_s, u"Выбрать правило транслита..."_s,
                                    u"Сохранить правило транслита..."_s}));
}

void TestNamedTextMenu::oddAlphabetFilesLoadAsTheRuleReadsThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("alphabet");

    QTest::newRow("LF line ends become CR LF") << QByteArray("а=a\nб=b\n") << u"а=a\r\nб=b"_s;
    QTest::newRow("lone CR line ends become CR LF") << QByteArray("а=a\rб=b") << u"а=a\r\nб=b"_s;
    QTest::newRow("a byte-order mark is dropped") << QByteArray("\xEF\xBB\xBF\xD0\xB0=a\r\n") << u"а=a"_s;
    QTest::newRow("bytes that are not UTF-8 give an empty alphabet")
        << QByteArray("\xE0=a\r\n\xE1=b") << QString();
    QTest::newRow("binary junk gives an empty alphabet")
        << QByteArray("\x00\xFF\xFE\x01\x80", 5) << QString();
    QTest::newRow("blanks around are trimmed") << QByteArray("\r\n  \tж=zh\r\n\r\n") << u"ж=zh"_s;
}

void TestNamedTextMenu::oddAlphabetFilesLoadAsTheRuleReadsThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, alphabet);

    QPlainTextEdit* memo = openFrame(u"Translit"_s, u"Memo_Alphabet"_s);
    memo->setPlainText(u"old"_s);
    FileWriteContent(alphabets() + u"odd.txt"_s, bytes);
    choose(openMenu(u"SpeedButton_Translits"_s, u"PopupMenu_Translits"_s), u"odd"_s);
    m_dialog->currentFrame()->ReadFromFrame(*m_dialog->currentRule());
    QCOMPARE(static_cast<TRuleTranslit*>(m_dialog->currentRule())->Alphabet, alphabet);
}

void TestNamedTextMenu::aLargeAlphabetAndScriptLoadWhole()
{
    QByteArray lines;
    while (lines.size() < 10 * 1024 * 1024)
        lines += "щ=shch // a line of some length to fill ten megabytes quickly\r\n";
    FileWriteContent(alphabets() + u"big.txt"_s, lines);
    FileWriteContent(scripts() + u"big.pas"_s, lines);

    QPlainTextEdit* alphabet = openFrame(u"Translit"_s, u"Memo_Alphabet"_s);
    choose(openMenu(u"SpeedButton_Translits"_s, u"PopupMenu_Translits"_s), u"big"_s);
    QCOMPARE(alphabet->document()->blockCount(), lines.count("\r\n"));

    QPlainTextEdit* script = openFrame(u"PascalScript"_s, u"Memo_Script"_s);
    choose(openMenu(u"SpeedButton_Scripts"_s, u"PopupMenu_Scripts"_s), u"big"_s);
    QCOMPARE(script->document()->blockCount(), lines.count("\r\n"));
}

void TestNamedTextMenu::aScriptLoadsWithItsLineEndsMadeCrLfAndNoByteOrderMark()
{
    FileWriteContent(scripts() + u"upper.pas"_s, "\xEF\xBB\xBF"
                                                 "begin\n  FileName := 'ж';\rend.\r\n");
    QPlainTextEdit* memo = openFrame(u"PascalScript"_s, u"Memo_Script"_s);
    choose(openMenu(u"SpeedButton_Scripts"_s, u"PopupMenu_Scripts"_s), u"upper"_s);
    QCOMPARE(m_dialog->focusWidget(), memo);
    m_dialog->currentFrame()->ReadFromFrame(*m_dialog->currentRule());
    QCOMPARE(static_cast<TRulePascalScript*>(m_dialog->currentRule())->Source,
             u"begin\r\n  FileName := 'ж';\r\nend."_s);
}

void TestNamedTextMenu::badSaveNamesAreRefusedAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused"); // with the bad-name message; otherwise nothing is said

    QTest::newRow("a slash") << u"a/b"_s << true;
    QTest::newRow("a path out of the folder") << u"../../escaped"_s << true;
    QTest::newRow("only blanks") << u"   "_s << true;
    QTest::newRow("a colon") << u"a:b"_s << true;
    QTest::newRow("an empty answer ends quietly") << QString() << false;
}

void TestNamedTextMenu::badSaveNamesAreRefusedAndNothingIsWritten()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    openFrame(u"Translit"_s, u"Memo_Alphabet"_s)->setPlainText(u"а=a"_s);
    ScriptedPrompts scripted([typed](const PromptRequest& request) {
        return PromptReply{
            PromptButton::Ok, request.kind == PromptRequest::Kind::Input ? typed : QString(), {}};
    });
    choose(openMenu(u"SpeedButton_Translits"_s, u"PopupMenu_Translits"_s),
           u"Сохранить правило транслита..."_s);

    QCOMPARE(scripted.asked().front().title, u"Сохранить правило транслита"_s);
    QCOMPARE(scripted.asked().front().text, u"Введите имя правила транслита:"_s);
    QCOMPARE(scripted.asked().size(), size_t(refused ? 2 : 1));
    if (refused) {
        QCOMPARE(scripted.asked().back().text, u"Неверное имя!"_s);
        QCOMPARE(scripted.asked().back().title, u"Внимание"_s);
    }
    QVERIFY(QDir(alphabets()).isEmpty());
    QVERIFY(QDir(m_home.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!ItemExists(m_home.path() + u"/escaped.txt"_s));
}

void TestNamedTextMenu::savingOverAnExistingFileAsksFirst()
{
    FileWriteContent(alphabets() + u"ab.txt"_s, "old");
    openFrame(u"Translit"_s, u"Memo_Alphabet"_s)->setPlainText(u"а=a\nб=b"_s);
    PromptButton replaceAnswer = PromptButton::Cancel;
    ScriptedPrompts scripted([&replaceAnswer](const PromptRequest& request) {
        if (request.kind == PromptRequest::Kind::Input)
            return PromptReply{PromptButton::Ok, u" a&b "_s, {}};
        return press(replaceAnswer);
    });
    QMenu* menu = openMenu(u"SpeedButton_Translits"_s, u"PopupMenu_Translits"_s);
    choose(menu, u"Сохранить правило транслита..."_s);
    QCOMPARE(scripted.asked().back().text, u"Файл с таким именем уже существует!\nЗаменить его?"_s);
    QCOMPARE(FileReadContent(alphabets() + u"ab.txt"_s), QByteArray("old"));

    replaceAnswer = PromptButton::Yes;
    choose(menu, u"Сохранить правило транслита..."_s);
    QCOMPARE(FileReadContent(alphabets() + u"ab.txt"_s), QByteArray("а=a\r\nб=b"));
    QCOMPARE(scripted.asked().size(), size_t(4));
}

void TestNamedTextMenu::ctrlSInTheScriptSavesItUnderTheLastName()
{
    FileWriteContent(scripts() + u"mine.pas"_s, "begin end.");
    QPlainTextEdit* memo = openFrame(u"PascalScript"_s, u"Memo_Script"_s);
    choose(openMenu(u"SpeedButton_Scripts"_s, u"PopupMenu_Scripts"_s), u"mine"_s);
    memo->setPlainText(u"begin\n  FileName := 'x';\nend."_s);
    ScriptedPrompts scripted([](const PromptRequest& request) {
        return PromptReply{request.kind == PromptRequest::Kind::Input ? PromptButton::Ok : PromptButton::Yes,
                           request.value,
                           {}};
    });
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(scripted.asked().size(), size_t(2));
    QCOMPARE(scripted.asked().front().title, u"Сохранить скрипт"_s);
    QCOMPARE(scripted.asked().front().value, u"mine"_s);
    QCOMPARE(FileReadContent(scripts() + u"mine.pas"_s), QByteArray("begin\r\n  FileName := 'x';\r\nend."));
}

QTEST_MAIN(TestNamedTextMenu)
#include "TestNamedTextMenu.moc"
