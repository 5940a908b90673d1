#include "app/Settings.h"
#include "rules/RuleRegistry.h"
#include "rules/TRuleCase.h"
#include "rules/TRuleInsert.h"
#include "ui/Prompts.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/dialogs/TForm_MetaTags.h"
#include "ui/frames/TFrame_Rule.h"

#include "support/DialogTesting.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Opens the dialog with `open` (which runs its modal loop) and does `act` once it shows;
// a dialog that `act` leaves open is closed, so a failing step cannot hang the test.
std::optional<RuleSetup> whileOpen(TForm_AddRule& dialog,
                                   const std::function<std::optional<RuleSetup>()>& open,
                                   const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        // As a user meets it: active, its focus settled where the window puts it.
        if (QTest::qWaitForWindowActive(&dialog))
            act();
        if (dialog.isVisible())
            dialog.reject();
    });
    return open();
}

std::optional<RuleSetup> addRule(TForm_AddRule& dialog, const std::function<void()>& act)
{
    return whileOpen(
        dialog, [&dialog] { return dialog.addRule(); }, act);
}

template <typename Widget>
Widget* InFrame(const TForm_AddRule& dialog, const QString& name)
{
    return Find<Widget>(*dialog.currentFrame(), name);
}

void selectType(TForm_AddRule& dialog, const QString& name)
{
    auto* list = Find<QListWidget>(dialog, u"ListBox_Rules"_s);
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
}

TRule& prototype(const QString& name) { return *FindRuleType(RuleRegistry(), name); }

} // namespace

class TestForm_AddRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void listsTheTypesInRegistryOrderAndOpensOnTheFirst();
    void twoInsertRulesInARowStartFromTheFirstOnesText();
    void editingACaseRuleThenAddingOpensOnCaseWithItsSettings();
    void enterInASpinEditAcceptsTheValueBroughtIntoRange();
    void escapeClosesButThePrototypeKeepsWhatWasTyped();
    void doubleClickingATypeAddsItAtOnce();
    void enterOnTheFocusedCloseButtonCloses();
    void enterStillAddsAfterARuleWasAddedWithTheMouse();
    void switchingTypesKeepsWhatWasTypedInEach();
    void doubleClickingTheCheckedCaseOptionLeavesNoCaseChange();
    void ctrlInsWithMetaTagsOffAsksAndNoLeavesTheText();
    void ctrlInsPutsThePickedTagInPlaceOfTheSelection();
    void answeringYesSwitchesMetaTagsOnAndAnEmptyPickStillDeletesTheSelection();
    void theDescriptionNamesTheType();
    void aRightClickDescribesTheRuleShownAndSwitchesNothing();
    void serializeStepTakesEightCharactersSignIncluded();
    void editingAnUnknownTypeOpensNothing();
    void itOpensCentredOverTheMainWindowAndMinimizesItWithItself();
    void theHelpButtonsOpenTheirPages();
    void helpOpenedFromTheOpenEditorTakesInput();

private:
    QTemporaryDir m_home;
    TSettings m_settings;
};

void TestForm_AddRule::initTestCase() { qputenv("XDG_DATA_HOME", m_home.path().toUtf8()); }

void TestForm_AddRule::init()
{
    // Every case starts from fresh prototypes, as a new run of the program would.
    for (auto& rule : RuleRegistry())
        rule->SetConfig(rule->Create()->GetConfig());
    m_settings = TSettings();
}

void TestForm_AddRule::listsTheTypesInRegistryOrderAndOpensOnTheFirst()
{
    TForm_AddRule dialog(m_settings, nullptr);
    auto* list = Find<QListWidget>(dialog, u"ListBox_Rules"_s);
    QCOMPARE(list->count(), int(RuleRegistry().size()));
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->text(), RuleRegistry()[size_t(row)]->Name);
    QCOMPARE(dialog.currentRule(), RuleRegistry().front().get());
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.windowTitle(), u"Добавить правило"_s);
    QVERIFY(Find<QPushButton>(dialog, u"BitBtn_Add"_s)->isDefault());
}

void TestForm_AddRule::twoInsertRulesInARowStartFromTheFirstOnesText()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto first = addRule(dialog, [&] {
        TypeText(InFrame<QLineEdit>(dialog, u"Edit_Insert"_s), u"дата "_s);
        QTest::mouseClick(Find<QPushButton>(dialog, u"BitBtn_Add"_s), Qt::LeftButton);
    });
    QVERIFY(first);
    QCOMPARE(first->Name, u"Insert"_s);
    QCOMPARE(first->Statement, u"Insert \"дата \" as Prefix"_s);

    QString shownText;
    const auto second = addRule(dialog, [&] {
        shownText = InFrame<QLineEdit>(dialog, u"Edit_Insert"_s)->text();
        QTest::keyClick(InFrame<QLineEdit>(dialog, u"Edit_Insert"_s), Qt::Key_Return);
    });
    QCOMPARE(shownText, u"дата "_s);
    QVERIFY(second);
    QCOMPARE(second->Config, first->Config);
}

void TestForm_AddRule::editingACaseRuleThenAddingOpensOnCaseWithItsSettings()
{
    TForm_AddRule dialog(m_settings, nullptr);
    TRuleCase edited;
    edited.What = TRuleCase::Style::AllUpper;
    edited.FragmentsText = u"  CD  "_s;
    edited.ForceCase = true;

    QString title, button;
    bool listEnabled = true;
    const auto saved = whileOpen(
        dialog, [&] { return dialog.editRule(u"case"_s, edited.GetConfig()); },
        [&] {
            title = dialog.windowTitle();
            button = Find<QPushButton>(dialog, u"BitBtn_Add"_s)->text();
            listEnabled = Find<QListWidget>(dialog, u"ListBox_Rules"_s)->isEnabled();
            QVERIFY(InFrame<QRadioButton>(dialog, u"RadioButton_CaseAllUpper"_s)->isChecked());
            InFrame<QRadioButton>(dialog, u"RadioButton_CaseInvert"_s)->click();
            dialog.accept();
        });
    QCOMPARE(title, u"Изменить правило"_s);
    QCOMPARE(button, u"Сохранить правило"_s);
    QVERIFY(!listEnabled);
    QVERIFY(saved);
    QCOMPARE(saved->Name, u"Case"_s);
    // The statement is made first and tidies the fragments the Config string then holds.
    QCOMPARE(saved->Statement, u"Invert case (skip extension), Force case fragments \"CD\""_s);
    QVERIFY(saved->Config.contains(u"FRAGMENTSTEXT:CD"_s));

    bool invertShown = false;
    const auto added = addRule(dialog, [&] {
        title = dialog.windowTitle();
        button = Find<QPushButton>(dialog, u"BitBtn_Add"_s)->text();
        listEnabled = Find<QListWidget>(dialog, u"ListBox_Rules"_s)->isEnabled();
        invertShown = InFrame<QRadioButton>(dialog, u"RadioButton_CaseInvert"_s)->isChecked();
        dialog.accept();
    });
    QCOMPARE(title, u"Добавить правило"_s);
    QCOMPARE(button, u"Добавить правило"_s);
    QVERIFY(listEnabled);
    QVERIFY(invertShown);
    QVERIFY(added);
    QCOMPARE(added->Config, saved->Config);
}

void TestForm_AddRule::enterInASpinEditAcceptsTheValueBroughtIntoRange()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto added = addRule(dialog, [&] {
        InFrame<QRadioButton>(dialog, u"RadioButton_InsertPosition"_s)->click();
        auto* spin = InFrame<QSpinBox>(dialog, u"SpinEdit_InsertPosition"_s);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, u"999"_s);
        QCOMPARE(spin->text(), u"999"_s);
        QTest::keyClick(spin, Qt::Key_Return);
    });
    QVERIFY(added);
    QCOMPARE(static_cast<TRuleInsert&>(prototype(u"Insert"_s)).Position, 260);
    QCOMPARE(added->Statement, u"Insert \"\" at Position 260"_s);
}

void TestForm_AddRule::escapeClosesButThePrototypeKeepsWhatWasTyped()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto closed = addRule(dialog, [&] {
        TypeText(InFrame<QLineEdit>(dialog, u"Edit_Insert"_s), u"abc"_s);
        QTest::keyClick(InFrame<QLineEdit>(dialog, u"Edit_Insert"_s), Qt::Key_Escape);
    });
    QVERIFY(!closed);
    QCOMPARE(static_cast<TRuleInsert&>(prototype(u"Insert"_s)).Text, u"abc"_s);
}

void TestForm_AddRule::doubleClickingATypeAddsItAtOnce()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto added = addRule(dialog, [&] {
        auto* list = Find<QListWidget>(dialog, u"ListBox_Rules"_s);
        const QRect row = list->visualItemRect(list->findItems(u"Extension"_s, Qt::MatchExactly).value(0));
        // A real double click presses the row first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    });
    QVERIFY(added);
    QCOMPARE(added->Name, u"Extension"_s);
    QCOMPARE(added->Statement, u"Remove extension"_s);
}

void TestForm_AddRule::enterOnTheFocusedCloseButtonCloses()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto closed = addRule(dialog, [&] {
        auto* close = Find<QPushButton>(dialog, u"BitBtn_Close"_s);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
    });
    QVERIFY(!closed);
}

void TestForm_AddRule::enterStillAddsAfterARuleWasAddedWithTheMouse()
{
    TForm_AddRule dialog(m_settings, nullptr);
    QVERIFY(addRule(dialog, [&] {
        auto* add = Find<QPushButton>(dialog, u"BitBtn_Add"_s);
        // A real click focuses the button before it presses it.
        add->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(add, Qt::LeftButton);
    }));
    for (int reopening = 0; reopening < 2; ++reopening) {
        bool addIsDefault = false;
        const auto added = addRule(dialog, [&] {
            addIsDefault = Find<QPushButton>(dialog, u"BitBtn_Add"_s)->isDefault();
            selectType(dialog, u"Replace"_s);
            auto* what = InFrame<QLineEdit>(dialog, u"Edit_ReplaceWhat"_s);
            what->setFocus(Qt::MouseFocusReason);
            TypeText(what, u"x"_s);
            QTest::keyClick(what, Qt::Key_Return);
        });
        QVERIFY(addIsDefault);
        QVERIFY(added);
        QCOMPARE(added->Name, u"Replace"_s);
    }
}

void TestForm_AddRule::switchingTypesKeepsWhatWasTypedInEach()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto added = addRule(dialog, [&] {
        TypeText(InFrame<QLineEdit>(dialog, u"Edit_Insert"_s), u"x"_s);
        selectType(dialog, u"Extension"_s);
        TypeText(InFrame<QLineEdit>(dialog, u"Edit_Extension"_s), u"jpg"_s);
        selectType(dialog, u"Insert"_s);
        QCOMPARE(InFrame<QLineEdit>(dialog, u"Edit_Insert"_s)->text(), u"x"_s);
        dialog.accept();
    });
    QVERIFY(added);
    QCOMPARE(added->Name, u"Insert"_s);
    QCOMPARE(prototype(u"Extension"_s).GetStatement(), u"Change extension to \"jpg\""_s);
}

void TestForm_AddRule::doubleClickingTheCheckedCaseOptionLeavesNoCaseChange()
{
    TForm_AddRule dialog(m_settings, nullptr);
    const auto added = addRule(dialog, [&] {
        selectType(dialog, u"Case"_s);
        InFrame<QCheckBox>(dialog, u"CheckBox_CaseExtensionAlwaysLowerCase"_s)->click();
        auto* capitalize = InFrame<QRadioButton>(dialog, u"RadioButton_CaseCapitalize"_s);
        QTest::mouseDClick(capitalize, Qt::LeftButton, {}, capitalize->rect().center());
        QVERIFY(!capitalize->isChecked());
        dialog.accept();
    });
    QVERIFY(added);
    QCOMPARE(added->Statement, u"Extension lower case"_s);
}

void TestForm_AddRule::ctrlInsWithMetaTagsOffAsksAndNoLeavesTheText()
{
    m_settings.Support = false;
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::No); });
    TForm_AddRule dialog(m_settings, nullptr);
    dialog.show();
    auto* edit = InFrame<QLineEdit>(dialog, u"Edit_Insert"_s);
    edit->setText(u"ab"_s);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
    // The Ins key of the number pad is the same key.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(scripted.asked().size(), size_t(2));
    QCOMPARE(scripted.asked().front().text, u"Поддержка Мета тэгов отключена!\n\nВключить ее?"_s);
    QCOMPARE(scripted.asked().front().buttons.size(), size_t(3));
    QVERIFY(!dialog.metaTagPicker().isVisible());
    QCOMPARE(edit->text(), u"ab"_s);
    QVERIFY(!m_settings.Support);
}

void TestForm_AddRule::ctrlInsPutsThePickedTagInPlaceOfTheSelection()
{
    TForm_AddRule dialog(m_settings, nullptr);
    dialog.show();
    selectType(dialog, u"Replace"_s);
    auto* edit = InFrame<QLineEdit>(dialog, u"Edit_ReplaceWith"_s);
    edit->setText(u"a-b"_s);
    edit->setSelection(1, 1);
    QTimer::singleShot(0, &dialog, [&] {
        TForm_MetaTags& picker = dialog.metaTagPicker();
        auto* tags = Find<QTreeWidget>(picker, u"ListBox_MetaTags"_s);
        tags->setCurrentItem(
            tags->findItems(u"File_SizeKB"_s, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        QCOMPARE(Find<QWidget>(picker, u"StatusBar"_s)->findChild<QLabel*>()->text(),
                 u"Size of file in Kb"_s);
        QTest::mouseClick(Find<QPushButton>(picker, u"BitBtn_Insert"_s), Qt::LeftButton);
        if (picker.isVisible())
            picker.reject();
    });
    QTest::mouseClick(InFrame<QWidget>(dialog, u"SpeedButton_ReplaceWithMetaTag"_s), Qt::LeftButton);
    QCOMPARE(edit->text(), u"a:File_SizeKB:b"_s);
    QCOMPARE(edit->cursorPosition(), 14);
}

void TestForm_AddRule::answeringYesSwitchesMetaTagsOnAndAnEmptyPickStillDeletesTheSelection()
{
    m_settings.Support = false;
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Yes); });
    TForm_AddRule dialog(m_settings, nullptr);
    dialog.show();
    auto* edit = InFrame<QLineEdit>(dialog, u"Edit_Insert"_s);
    edit->setText(u"abc"_s);
    edit->setSelection(1, 1);
    bool pickerShown = false;
    QTimer::singleShot(0, &dialog, [&] {
        TForm_MetaTags& picker = dialog.metaTagPicker();
        pickerShown = picker.isVisible();
        Find<QTreeWidget>(picker, u"ListBox_MetaTags"_s)->clearSelection();
        QTest::keyClick(Find<QTreeWidget>(picker, u"ListBox_MetaTags"_s), Qt::Key_Return);
        if (picker.isVisible())
            picker.reject();
    });
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
    QVERIFY(m_settings.Support);
    QVERIFY(pickerShown);
    QCOMPARE(edit->text(), u"ac"_s);
    QCOMPARE(edit->cursorPosition(), 1);
}

void TestForm_AddRule::theDescriptionNamesTheType()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Ok); });
    TForm_AddRule dialog(m_settings, nullptr);
    selectType(dialog, u"Delete"_s);
    Find<QAction>(dialog, u"MenuItem_RuleDescription"_s)->trigger();
    QCOMPARE(scripted.asked().size(), size_t(1));
    QCOMPARE(scripted.asked().front().title, u"Информация"_s);
    QCOMPARE(scripted.asked().front().text, u"Delete: Use this rule to delete text from the filenames."_s);
}

void TestForm_AddRule::aRightClickDescribesTheRuleShownAndSwitchesNothing()
{
    ScriptedPrompts scripted([](const PromptRequest&) { return press(PromptButton::Ok); });
    TForm_AddRule dialog(m_settings, nullptr);
    dialog.show();
    selectType(dialog, u"Delete"_s);
    auto* list = Find<QListWidget>(dialog, u"ListBox_Rules"_s);
    const QRect other = list->visualItemRect(list->findItems(u"Extension"_s, Qt::MatchExactly).value(0));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, other.center());
    QCOMPARE(dialog.currentRule()->Name, u"Delete"_s);
    QCOMPARE(list->currentItem()->text(), u"Delete"_s);
    Find<QAction>(dialog, u"MenuItem_RuleDescription"_s)->trigger();
    QVERIFY(scripted.asked().front().text.startsWith(u"Delete: "_s));
}

void TestForm_AddRule::serializeStepTakesEightCharactersSignIncluded()
{
    TForm_AddRule dialog(m_settings, nullptr);
    dialog.show();
    selectType(dialog, u"Serialize"_s);
    auto* step = InFrame<QSpinBox>(dialog, u"SpinEdit_SerializeStep"_s);
    step->setFocus();
    step->selectAll();
    QTest::keyClicks(step, u"-123456789"_s);
    QCOMPARE(step->text(), u"-1234567"_s);
    step->selectAll();
    QTest::keyClicks(step, u"123456789"_s);
    QCOMPARE(step->text(), u"12345678"_s);
}

void TestForm_AddRule::editingAnUnknownTypeOpensNothing()
{
    TForm_AddRule dialog(m_settings, nullptr);
    QVERIFY(!dialog.editRule(u"NoSuchRule"_s, QString()));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.mode(), RuleEditorMode::Add);
}

void TestForm_AddRule::itOpensCentredOverTheMainWindowAndMinimizesItWithItself()
{
    // Centred on the screen, so that the dialog centred over it fits whatever the fonts make its size.
    QWidget mainWindow;
    QRect placed(0, 0, 760, 560);
    placed.moveCenter(mainWindow.screen()->availableGeometry().center());
    mainWindow.setGeometry(placed);
    mainWindow.show();
    TForm_AddRule dialog(m_settings, &mainWindow);
    QPoint centre;
    addRule(dialog, [&] {
        centre = dialog.frameGeometry().center();
        dialog.setWindowState(Qt::WindowMinimized);
    });
    QVERIFY((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(mainWindow.isMinimized());
}

void TestForm_AddRule::theHelpButtonsOpenTheirPages()
{
    HelpBesideMainWindow windows;
    TForm_AddRule dialog(m_settings, nullptr, &windows.help);
    for (const QString& type : {u"RegEx"_s, u"PascalScript"_s}) {
        selectType(dialog, type);
        QTest::mouseClick(InFrame<QWidget>(dialog, u"SpeedButton_Help"_s), Qt::LeftButton);
        QVERIFY(windows.help.isVisible());
        QCOMPARE(windows.help.windowTitle(), type + u".html"_s);
    }
}

void TestForm_AddRule::helpOpenedFromTheOpenEditorTakesInput()
{
    HelpBesideMainWindow windows;
    TForm_AddRule dialog(m_settings, &windows.mainWindow, &windows.help);
    bool helpTakesKeys = false;
    addRule(dialog, [&] {
        selectType(dialog, u"RegEx"_s);
        QTest::mouseClick(InFrame<QWidget>(dialog, u"SpeedButton_Help"_s), Qt::LeftButton);
        helpTakesKeys = TakesKeys(windows.help);
    });
    QVERIFY(helpTakesKeys);
}

QTEST_MAIN(TestForm_AddRule)
#include "TestForm_AddRule.moc"
