#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "rules/TRuleInsert.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_PresetSave.h"
#include "ui/dialogs/TForm_PresetsManager.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/NamedTextFiles.h"

#include "support/DialogTesting.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
void AddInsertRule(RuleList& rules, const QString& text)
{
    TRuleInsert rule;
    rule.Text = text;
    rules.AddRuleItem(&rule);
}

QString InsertedText(const RuleList& rules)
{
    return rules.Count() == 1 ? rules.Item(0).Statement : QString();
}

// Every question answered with one button and every prompt with one text.
ScriptedPrompts::Answerer Always(PromptButton button, const QString& text = {})
{
    return [button, text](const PromptRequest&) { return PromptReply{button, text, {}}; };
}
} // namespace

class TestForm_Presets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saveCleansTheName_data();
    void saveCleansTheName();
    void saveRefusesInvalidNames_data();
    void saveRefusesInvalidNames();
    void saveOverAnExistingPresetAsksFirst_data();
    void saveOverAnExistingPresetAsksFirst();
    void saveOffersTheCurrentNameAndTheList();
    void saveIntoAFolderThatCannotBeWrittenSaysSoAndStaysOpen();
    void managerLoadsAndStaysOpen();
    void managerCopiesOnceThenRefuses();
    void managerRenames_data();
    void managerRenames();
    void managerDeletesAfterTheQuestion_data();
    void managerDeletesAfterTheQuestion();
    void managerEditWarnsFirst();
    void managerKeysActOnTheSelectionOnly();

private:
    QString presetFile(const QString& name) const { return m_folder->filePath(name + u".mvp"_s); }
    void writePreset(const QString& name, const QString& insertedText);
    TForm_PresetSave& openSave(const QString& typed);
    TForm_PresetsManager& openManager(const QString& selected);
    QStringList listed() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TPresets> m_presets;
    std::unique_ptr<QDialog> m_dialog;
    RuleList m_rules;
};

void TestForm_Presets::init()
{
    m_dialog.reset();
    m_folder = std::make_unique<QTemporaryDir>();
    m_presets = std::make_unique<TPresets>(m_folder->path() + u"/"_s);
    writePreset(u"x"_s, u"from x"_s);
    writePreset(u"y"_s, u"from y"_s);
    m_rules.ClearRules();
    AddInsertRule(m_rules, u"current"_s);
}

void TestForm_Presets::writePreset(const QString& name, const QString& insertedText)
{
    RuleList rules;
    AddInsertRule(rules, insertedText);
    FileWriteContent(presetFile(name), {});
    QVERIFY(WideDeleteFile(presetFile(name)));
    TPresets other(m_presets->PresetsFolder());
    struct Quiet final : EngineHost
    {
        void Tell(TMessageKind, const QString&) override {}
        TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::Yes; }
    } host;
    QVERIFY(other.SavePreset(name, rules, host));
}

TForm_PresetSave& TestForm_Presets::openSave(const QString& typed)
{
    auto dialog = std::make_unique<TForm_PresetSave>(*m_presets, m_rules, nullptr);
    dialog->show();
    auto* name = Find<QLineEdit>(*dialog, u"LabeledEdit_Name"_s);
    name->clear();
    TypeText(name, typed);
    auto& shown = *dialog;
    m_dialog = std::move(dialog);
    return shown;
}

TForm_PresetsManager& TestForm_Presets::openManager(const QString& selected)
{
    auto dialog = std::make_unique<TForm_PresetsManager>(*m_presets, m_rules, nullptr);
    dialog->show();
    auto* list = Find<QListWidget>(*dialog, u"ListBox_Presets"_s);
    const QList<QListWidgetItem*> found = list->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty())
        list->setCurrentItem(found.front());
    auto& shown = *dialog;
    m_dialog = std::move(dialog);
    return shown;
}

QStringList TestForm_Presets::listed() const
{
    QStringList names;
    auto* list = Find<QListWidget>(*m_dialog, u"ListBox_Presets"_s);
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

void TestForm_Presets::saveCleansTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks trimmed, every & removed, inner blanks kept")
        << u"  Rock & Roll  "_s << u"Rock  Roll"_s;
    QTest::newRow("a name in any script") << u"Фото отпуска"_s << u"Фото отпуска"_s;
}

void TestForm_Presets::saveCleansTheName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ScriptedPrompts noQuestions(Always(PromptButton::Cancel));
    TForm_PresetSave& dialog = openSave(typed);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(noQuestions.asked().empty());
    QVERIFY(!dialog.isVisible());
    QVERIFY(WideFileExists(presetFile(stored)));
    QCOMPARE(m_presets->CurrentPresetName(), stored);
}

void TestForm_Presets::saveRefusesInvalidNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a slash") << u"a/b"_s;
    QTest::newRow("only blanks") << u"   "_s;
    QTest::newRow("only blanks and ampersands") << u" & & "_s;
    QTest::newRow("a colon") << u"a:b"_s;
}

void TestForm_Presets::saveRefusesInvalidNames()
{
    QFETCH(QString, typed);
    ScriptedPrompts answers(Always(PromptButton::Ok));
    TForm_PresetSave& dialog = openSave(typed);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().text, NamedTextFiles::InvalidNameMessage());
    QVERIFY(dialog.isVisible());
    QCOMPARE(Find<QLineEdit>(dialog, u"LabeledEdit_Name"_s)->text(), typed);
    QCOMPARE(m_presets->ListPresets().size(), 2);
}

void TestForm_Presets::saveOverAnExistingPresetAsksFirst_data()
{
    QTest::addColumn<PromptButton>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("yes replaces it") << PromptButton::Yes << u"current"_s;
    QTest::newRow("no keeps it") << PromptButton::No << u"from x"_s;
    QTest::newRow("cancel keeps it") << PromptButton::Cancel << u"from x"_s;
}

void TestForm_Presets::saveOverAnExistingPresetAsksFirst()
{
    QFETCH(PromptButton, answer);
    QFETCH(QString, expected);
    ScriptedPrompts answers(Always(answer));
    TForm_PresetSave& dialog = openSave(QString());
    auto* list = Find<QListWidget>(dialog, u"ListBox_Presets"_s);
    QListWidgetItem* x = list->findItems(u"x"_s, Qt::MatchExactly).front();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(x).center());
    QCOMPARE(Find<QLineEdit>(dialog, u"LabeledEdit_Name"_s)->text(), u"x"_s);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();

    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().text, QString(NamedTextFiles::ReplaceQuestion()).replace(u'\r', u'\n'));
    QVERIFY(!dialog.isVisible());
    RuleList loaded;
    m_presets->LoadPreset(u"x"_s, TPresetArgument::Name, loaded);
    QVERIFY2(InsertedText(loaded).contains(expected), qPrintable(InsertedText(loaded)));
}

void TestForm_Presets::saveOffersTheCurrentNameAndTheList()
{
    m_presets->LoadPreset(u"y"_s, TPresetArgument::Name, m_rules);
    TForm_PresetSave dialog(*m_presets, m_rules, nullptr);
    dialog.show();
    auto* name = Find<QLineEdit>(dialog, u"LabeledEdit_Name"_s);
    QCOMPARE(name->text(), u"y"_s);
    QCOMPARE(name->selectedText(), u"y"_s);
    auto* list = Find<QListWidget>(dialog, u"ListBox_Presets"_s);
    QCOMPARE(list->count(), 2);
    list->setCurrentRow(0);
    TypeText(name, u"z"_s);
    QVERIFY(list->selectedItems().isEmpty());
}

void TestForm_Presets::saveIntoAFolderThatCannotBeWrittenSaysSoAndStaysOpen()
{
    // A plain file where the folder must go stops even the superuser.
    FileWriteContent(m_folder->filePath(u"blocker"_s), "x");
    m_presets = std::make_unique<TPresets>(m_folder->filePath(u"blocker/Presets/"_s));
    ScriptedPrompts answers(Always(PromptButton::Ok));
    TForm_PresetSave& dialog = openSave(u"new"_s);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().title, u"Ошибка"_s);
    QCOMPARE(answers.asked().front().text, TForm_PresetSave::saveFailedMessage().arg(u"new"_s));
    QVERIFY(dialog.isVisible());
    QCOMPARE(InsertedText(m_rules).contains(u"current"_s), true);
}

void TestForm_Presets::managerLoadsAndStaysOpen()
{
    TForm_PresetsManager& manager = openManager(u"y"_s);
    QCOMPARE(listed(), (QStringList{u"x"_s, u"y"_s}));
    Find<QAction>(manager, u"SpeedButton_Load"_s)->trigger();
    QVERIFY(InsertedText(m_rules).contains(u"from y"_s));
    QVERIFY(manager.isVisible());
    QCOMPARE(m_presets->CurrentPresetName(), u"y"_s);
}

void TestForm_Presets::managerCopiesOnceThenRefuses()
{
    ScriptedPrompts answers(Always(PromptButton::Ok));
    TForm_PresetsManager& manager = openManager(u"x"_s);
    Find<QAction>(manager, u"SpeedButton_Copy"_s)->trigger();
    QVERIFY(answers.asked().empty());
    // Listed as the folder lists the files: "x copy.mvp" before "x.mvp".
    QCOMPARE(listed(), (QStringList{u"x copy"_s, u"x"_s, u"y"_s}));
    QCOMPARE(FileReadContent(presetFile(u"x copy"_s)), FileReadContent(presetFile(u"x"_s)));

    Find<QListWidget>(manager, u"ListBox_Presets"_s)->setCurrentRow(1);
    Find<QAction>(manager, u"SpeedButton_Copy"_s)->trigger();
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().text, TForm_PresetsManager::copyFailedMessage().arg(u"x"_s));
}

void TestForm_Presets::managerRenames_data()
{
    QTest::addColumn<PromptButton>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("failed");
    const QStringList unchanged{u"x"_s, u"y"_s};
    QTest::newRow("a new name renames the file and the row in place")
        << PromptButton::Ok << u" &z "_s << QStringList{u"z"_s, u"y"_s} << QStringList{u"z"_s, u"y"_s}
        << false;
    QTest::newRow("cancel does nothing") << PromptButton::Cancel << u"z"_s << unchanged << unchanged << false;
    QTest::newRow("only blanks and & do nothing")
        << PromptButton::Ok << u" && "_s << unchanged << unchanged << false;
    QTest::newRow("an existing name fails and both stay")
        << PromptButton::Ok << u"y"_s << unchanged << unchanged << true;
    QTest::newRow("a slash would leave the folder and fails")
        << PromptButton::Ok << u"../z"_s << unchanged << unchanged << true;
}

void TestForm_Presets::managerRenames()
{
    QFETCH(PromptButton, button);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, files);
    QFETCH(bool, failed);
    ScriptedPrompts answers(Always(button, typed));
    TForm_PresetsManager& manager = openManager(u"x"_s);
    Find<QAction>(manager, u"SpeedButton_Rename"_s)->trigger();

    const PromptRequest& asked = answers.asked().front();
    QCOMPARE(asked.title, u"Переименовать набор правил"_s);
    QCOMPARE(asked.text, u"Новое имя:"_s);
    QCOMPARE(asked.value, u"x"_s);
    QCOMPARE(answers.asked().size(), size_t(failed ? 2 : 1));
    if (failed)
        QCOMPARE(answers.asked().back().text, TForm_PresetsManager::renameFailedMessage().arg(u"x"_s));
    QCOMPARE(listed(), rows);
    for (const QString& file : files)
        QVERIFY2(WideFileExists(presetFile(file)), qPrintable(file));
    QCOMPARE(m_presets->ListPresets().size(), 2);
}

void TestForm_Presets::managerDeletesAfterTheQuestion_data()
{
    QTest::addColumn<PromptButton>("answer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");
    // After a delete the next row has the focus, but the user has not chosen it.
    QTest::newRow("yes deletes file and row") << PromptButton::Yes << QStringList{u"y"_s} << 0;
    QTest::newRow("cancel keeps both") << PromptButton::Cancel << QStringList{u"x"_s, u"y"_s} << 1;
}

void TestForm_Presets::managerDeletesAfterTheQuestion()
{
    QFETCH(PromptButton, answer);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    ScriptedPrompts answers(Always(answer));
    TForm_PresetsManager& manager = openManager(u"x"_s);
    Find<QAction>(manager, u"SpeedButton_Delete"_s)->trigger();
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().text, TForm_PresetsManager::deleteQuestion().arg(u"x"_s));
    QCOMPARE(answers.asked().front().title, u"Подтвердите"_s);
    QCOMPARE(listed(), rows);
    QCOMPARE(WideFileExists(presetFile(u"x"_s)), rows.contains(u"x"_s));
    QCOMPARE(Find<QListWidget>(manager, u"ListBox_Presets"_s)->selectedItems().size(), selected);
}

void TestForm_Presets::managerEditWarnsFirst()
{
    ScriptedPrompts answers(Always(PromptButton::Cancel));
    TForm_PresetsManager& manager = openManager(u"x"_s);
    Find<QAction>(manager, u"SpeedButton_Edit"_s)->trigger();
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().title, u"Внимание"_s);
    QCOMPARE(answers.asked().front().text,
             QString(TForm_PresetsManager::editWarning()).replace(u'\r', u'\n'));
    QCOMPARE(answers.asked().front().buttons, (std::vector{PromptButton::Yes, PromptButton::Cancel}));
}

void TestForm_Presets::managerKeysActOnTheSelectionOnly()
{
    ScriptedPrompts answers(Always(PromptButton::Yes));
    TForm_PresetsManager& manager = openManager(QString());
    QVERIFY(QTest::qWaitForWindowActive(&manager));
    auto* list = Find<QListWidget>(manager, u"ListBox_Presets"_s);
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_F2, Qt::Key_F4, Qt::Key_Return})
        QTest::keyClick(list, key);
    QVERIFY(answers.asked().empty());
    QVERIFY(manager.isVisible());

    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(listed(), QStringList{u"x"_s});
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!manager.isVisible());
}

QTEST_MAIN(TestForm_Presets)
#include "TestForm_Presets.moc"
