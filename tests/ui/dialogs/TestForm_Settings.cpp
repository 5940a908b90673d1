#include "app/Settings.h"
#include "app/ShellIntegration.h"
#include "ui/Prompts.h"
#include "ui/dialogs/SettingsPageMetaTags.h"
#include "ui/dialogs/TForm_Settings.h"
#include "util/DateTime.h"
#include "util/FileOperations.h"

#include "support/DialogTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
struct BoundBox
{
    const char16_t* box;
    bool TSettings::*setting;
};

// Every box of the dialog that stands for a setting.
const BoundBox kBoundBoxes[] = {
    {u"CheckBox_RememberLocation", &TSettings::RememberLocation},
    {u"CheckBox_SaveAndLoadDefaultPreset", &TSettings::SaveAndLoadDefaultPreset},
    {u"CheckBox_AddFilesFromFolders", &TSettings::AddFilesFromFolders},
    {u"CheckBox_AddFoldersAsFiles", &TSettings::AddFoldersAsFiles},
    {u"CheckBox_IncludeSubfolders", &TSettings::IncludeSubfolders},
    {u"CheckBox_IncludeHiddenFiles", &TSettings::IncludeHiddenFiles},
    {u"CheckBox_SkipRootFoldersAsFiles", &TSettings::SkipRootFoldersAsFiles},
    {u"CheckBox_AutoSizeTable", &TSettings::AutoSizeTable},
    {u"CheckBox_ResortOnAddedFiles", &TSettings::ResortOnAddedFiles},
    {u"CheckBox_AutoPreviewOnRulesChange", &TSettings::AutoPreviewOnRulesChange},
    {u"CheckBox_AutoPreviewOnFilesAdded", &TSettings::AutoPreviewOnFilesAdded},
    {u"CheckBox_ValidateOnPreview", &TSettings::ValidateOnPreview},
    {u"CheckBox_PreviewRealTimeUpdate", &TSettings::PreviewRealTimeUpdate},
    {u"CheckBox_DisplayMsgOnSuccessfulRename", &TSettings::DisplayMsgOnSuccessfulRename},
    {u"CheckBox_CloseProgramAfterSuccessfulRename", &TSettings::CloseProgramAfterSuccessfulRename},
    {u"CheckBox_ClearRulesListOnRename", &TSettings::ClearRulesListOnRename},
    {u"CheckBox_ClearFilesTableOnRename", &TSettings::ClearFilesTableOnRename},
    {u"CheckBox_OverwriteWithNewName", &TSettings::OverwriteWithNewName},
    {u"CheckBox_MetaTagSupport", &TSettings::Support},
    {u"CheckBox_AlwaysOnTop", &TSettings::AlwaysOnTop},
};

const QString kSwitches[] = {u"CheckBox_RegisterPresetExtension"_s, u"CheckBox_AddToFolderContextMenu"_s,
                             u"CheckBox_AddToFilesContextMenu"_s};

} // namespace

class TestForm_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cancelLeavesEverySettingAsItWas();
    void saveStoresEachBoxInItsSetting_data();
    void saveStoresEachBoxInItsSetting();
    void saveStoresTheTextsAndSignalsOnce();
    void languageBoxShowsAndStoresTheSetting();
    void patternExample_data();
    void patternExample();
    void anInvalidPatternIsNotStored();
    void valuesOutOfRangeAndAVeryLongPatternSurviveASave();
    void switchesFollowAndChangeTheDesktopIntegration();
    void aFileThatCannotBeWrittenStopsStoringAndKeepsTheDialogOpen();
    void opensOnTheRequestedPageAndKeepsTheLastOne();
    void theButtonsStayPutOnEveryPage();
    void helpButtonShowsThePatternPage();
    void helpOpenedFromTheOpenSettingsTakesInput();

private:
    QString settingsText(const TSettings& settings);

    QTemporaryDir m_home;
};

void TestForm_Settings::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u"config"_s)));
}

void TestForm_Settings::init()
{
    RegisterPresetAssociation(false);
    RegisterContextMenu(ContextMenuClass::Folders, false);
    RegisterContextMenu(ContextMenuClass::AllFiles, false);
}

QString TestForm_Settings::settingsText(const TSettings& settings)
{
    const QString file = m_home.filePath(u"compare.ini"_s);
    SaveSettings(settings, file);
    return QString::fromUtf8(FileReadContent(file));
}

void TestForm_Settings::cancelLeavesEverySettingAsItWas()
{
    TSettings settings;
    settings.AddFoldersAsFiles = true;
    settings.DragFilesText = u"сюда"_s;
    const QString before = settingsText(settings);

    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        box->toggle();
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (!edit->isReadOnly())
            edit->setText(u"yyyy"_s);
    QSignalSpy applied(&dialog, &TForm_Settings::settingsApplied);
    Find<QPushButton>(dialog, u"BitBtn_Cancel"_s)->click();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(settingsText(settings), before);
    QCOMPARE(applied.count(), 0);
    QVERIFY(!IsPresetAssociationRegistered());
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::Folders));

    // Shown again, the boxes show the stored values, not the abandoned ones.
    dialog.show();
    QCOMPARE(Find<QCheckBox>(dialog, u"CheckBox_AddFoldersAsFiles"_s)->isChecked(), true);
    QCOMPARE(Find<QLineEdit>(dialog, u"Edit_DragFilesText"_s)->text(), u"сюда"_s);
}

void TestForm_Settings::saveStoresEachBoxInItsSetting_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(kBoundBoxes)); ++index)
        QTest::newRow(QString::fromUtf16(kBoundBoxes[index].box).toUtf8().constData()) << index;
}

void TestForm_Settings::saveStoresEachBoxInItsSetting()
{
    QFETCH(int, index);
    const BoundBox& bound = kBoundBoxes[index];
    TSettings settings;
    TSettings expected;
    expected.*bound.setting = !(settings.*bound.setting);

    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    auto* box = Find<QCheckBox>(dialog, QString::fromUtf16(bound.box));
    QCOMPARE(box->isChecked(), settings.*bound.setting);
    box->toggle();
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();

    QCOMPARE(settingsText(settings), settingsText(expected));
}

void TestForm_Settings::saveStoresTheTextsAndSignalsOnce()
{
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    QSignalSpy applied(&dialog, &TForm_Settings::settingsApplied);
    dialog.show();
    Find<QLineEdit>(dialog, u"Edit_DragFilesText"_s)->setText(u"  Бросайте файлы  "_s);
    Find<QLineEdit>(dialog, u"Edit_AddRulesText"_s)->clear();
    Find<QLineEdit>(dialog, u"Edit_MetaTagDateTimeFormat"_s)->setText(u"yyyy-mm-dd"_s);
    QTest::keyClick(&dialog, Qt::Key_Return);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(applied.count(), 1);
    QCOMPARE(settings.DragFilesText, u"  Бросайте файлы  "_s);
    QCOMPARE(settings.AddRulesText, QString());
    QCOMPARE(settings.DateTimeFormat, u"yyyy-mm-dd"_s);
}

void TestForm_Settings::languageBoxShowsAndStoresTheSetting()
{
    TSettings settings;
    settings.InterfaceLanguage = u"en"_s;
    {
        TForm_Settings dialog(settings, nullptr);
        dialog.show();
        auto* language = Find<QComboBox>(dialog, u"ComboBox_InterfaceLanguage"_s);
        QCOMPARE(language->currentText(), u"English"_s);
        language->setCurrentIndex(language->findText(u"Русский"_s));
        dialog.reject();
    }
    QCOMPARE(settings.InterfaceLanguage, u"en"_s);

    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    auto* language = Find<QComboBox>(dialog, u"ComboBox_InterfaceLanguage"_s);
    language->setCurrentIndex(language->findText(u"Как в системе"_s));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(settings.InterfaceLanguage, QString());
    settings.InterfaceLanguage = u"something else"_s;
    TForm_Settings again(settings, nullptr);
    again.show();
    // A value the program does not know reads as the desktop's language.
    QCOMPARE(Find<QComboBox>(again, u"ComboBox_InterfaceLanguage"_s)->currentIndex(), 0);
}

void TestForm_Settings::patternExample_data()
{
    // The tests run in the C locale: its date separator is "/" and its time separator ":".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString invalid = SettingsPageMetaTags::invalidFormatText();
    QTest::newRow("a valid pattern shows the clock's moment")
        << u"yyyy-mm-dd hh.nn"_s << u"2026-07-14 10.30"_s;
    QTest::newRow("quoted text stays itself") << u"'год' yyyy"_s << u"год 2026"_s;
    QTest::newRow("the time separator is refused at once") << u"hh:nn"_s << invalid;
    QTest::newRow("the date separator makes a folder") << u"dd/mm"_s << invalid;
    QTest::newRow("an empty pattern is the system's own with a colon") << QString() << invalid;
    QTest::newRow("a pattern of blanks makes an empty name") << u"   "_s << invalid;
    QTest::newRow("a forbidden character in quotes") << u"yyyy'?'"_s << invalid;
}

void TestForm_Settings::patternExample()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    dialog.setClock([] {
        TDateTime moment = 0;
        TryEncodeDateTime({.year = 2026, .month = 7, .day = 14, .hour = 10, .minute = 30}, moment);
        return moment;
    });
    dialog.show();
    auto* pattern = Find<QLineEdit>(dialog, u"Edit_MetaTagDateTimeFormat"_s);
    pattern->clear();
    TypeText(pattern, typed);
    QCOMPARE(Find<QLineEdit>(dialog, u"Edit_MetaTagDateTimeFormatTest"_s)->text(), shown);
}

void TestForm_Settings::anInvalidPatternIsNotStored()
{
    TSettings settings;
    ScriptedPrompts noQuestions([](const PromptRequest& request) -> PromptReply {
        qFatal("unexpected prompt: %s", qPrintable(request.text));
    });
    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    auto* pattern = Find<QLineEdit>(dialog, u"Edit_MetaTagDateTimeFormat"_s);
    QTest::keyClicks(pattern, u":"_s);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    QCOMPARE(settings.DateTimeFormat, TSettings().DateTimeFormat);
    QVERIFY(!dialog.isVisible());
}

void TestForm_Settings::valuesOutOfRangeAndAVeryLongPatternSurviveASave()
{
    const QString file = m_home.filePath(u"odd.ini"_s);
    const QString longPattern = QString(10000, u'x');
    FileWriteContent(file, "[Settings]\r\nAlwaysOnTop=7\r\nAutoSizeTable=-3\r\nValidateOnPreview=0x10\r\n"
                           "DragFilesText="
                               + QByteArray(5000, 'w') + "\r\n[MetaTags]\r\nDateTimeFormat="
                               + longPattern.toUtf8() + "\r\n[Folders]\r\nIncludeSubfolders=yes\r\n");
    TSettings settings;
    LoadSettings(settings, file);
    const QString before = settingsText(settings);

    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    QCOMPARE(Find<QLineEdit>(dialog, u"Edit_MetaTagDateTimeFormat"_s)->text(), longPattern);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    QCOMPARE(settingsText(settings), before);
    QCOMPARE(settings.DateTimeFormat, longPattern);
}

void TestForm_Settings::switchesFollowAndChangeTheDesktopIntegration()
{
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    for (const QString& name : kSwitches)
        QVERIFY(!Find<QCheckBox>(dialog, name)->isChecked());
    Find<QCheckBox>(dialog, kSwitches[0])->setChecked(true);
    Find<QCheckBox>(dialog, kSwitches[1])->setChecked(true);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    QVERIFY(IsPresetAssociationRegistered());
    QVERIFY(IsContextMenuRegistered(ContextMenuClass::Folders));
    QVERIFY(!IsContextMenuRegistered(ContextMenuClass::AllFiles));

    // Made elsewhere meanwhile: the dialog reads the desktop again when it opens.
    RegisterContextMenu(ContextMenuClass::AllFiles, true);
    dialog.show();
    for (const QString& name : kSwitches)
        QVERIFY2(Find<QCheckBox>(dialog, name)->isChecked(), qPrintable(name));
    Find<QCheckBox>(dialog, kSwitches[0])->setChecked(false);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    QVERIFY(!IsPresetAssociationRegistered());
    QVERIFY(IsContextMenuRegistered(ContextMenuClass::AllFiles));
}

void TestForm_Settings::aFileThatCannotBeWrittenStopsStoringAndKeepsTheDialogOpen()
{
    // A plain file where a folder must go stops even the superuser.
    const QString blocker = m_home.filePath(u"blocker"_s);
    FileWriteContent(blocker, "x");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + u"/data"_s));

    TSettings settings;
    const QString before = settingsText(settings);
    ScriptedPrompts answers([](const PromptRequest&) { return press(PromptButton::Ok); });
    TForm_Settings dialog(settings, nullptr);
    QSignalSpy applied(&dialog, &TForm_Settings::settingsApplied);
    dialog.show();
    Find<QCheckBox>(dialog, kSwitches[0])->setChecked(true);
    Find<QCheckBox>(dialog, u"CheckBox_AlwaysOnTop"_s)->setChecked(true);
    Find<QPushButton>(dialog, u"BitBtn_Save"_s)->click();
    qputenv("XDG_DATA_HOME", dataHome);

    QCOMPARE(answers.asked().size(), size_t(1));
    QCOMPARE(answers.asked().front().title, u"Ошибка"_s);
    QVERIFY(answers.asked().front().text.startsWith(u"Failed to create key "_s));
    QVERIFY(dialog.isVisible());
    QCOMPARE(applied.count(), 0);
    QCOMPARE(settingsText(settings), before);
}

void TestForm_Settings::opensOnTheRequestedPageAndKeepsTheLastOne()
{
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    QCOMPARE(dialog.currentPage(), SettingsTab::General);
    QTimer::singleShot(0, &dialog, [&] {
        QCOMPARE(dialog.currentPage(), SettingsTab::MetaTags);
        dialog.reject();
    });
    QCOMPARE(dialog.showOnPage(SettingsTab::MetaTags), int(QDialog::Rejected));
    QTimer::singleShot(0, &dialog, [&] {
        QCOMPARE(dialog.currentPage(), SettingsTab::MetaTags);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.showOnPage(), int(QDialog::Rejected));
}

void TestForm_Settings::theButtonsStayPutOnEveryPage()
{
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto* save = Find<QPushButton>(dialog, u"BitBtn_Save"_s);
    const QPoint first = save->mapTo(&dialog, QPoint());
    const QSize size = dialog.size();
    for (int page = 0; page < 5; ++page) {
        dialog.selectPage(SettingsTab(page));
        QApplication::processEvents();
        QCOMPARE(dialog.size(), size);
        QCOMPARE(save->mapTo(&dialog, QPoint()), first);
    }
}

void TestForm_Settings::helpButtonShowsThePatternPage()
{
    TSettings settings;
    HelpBesideMainWindow windows;
    TForm_Settings dialog(settings, nullptr, &windows.help);
    dialog.show();
    dialog.selectPage(SettingsTab::MetaTags);
    Find<QToolButton>(dialog, u"SpeedButton_MetaTagFormatsInfo"_s)->click();
    QVERIFY(windows.help.isVisible());
    QCOMPARE(windows.help.windowTitle(), u"DateTimeFormat.html"_s);
}

void TestForm_Settings::helpOpenedFromTheOpenSettingsTakesInput()
{
    TSettings settings;
    HelpBesideMainWindow windows;
    TForm_Settings dialog(settings, &windows.mainWindow, &windows.help);
    bool helpTakesKeys = false;
    QTimer::singleShot(0, &dialog, [&] {
        Find<QToolButton>(dialog, u"SpeedButton_MetaTagFormatsInfo"_s)->click();
        helpTakesKeys = TakesKeys(windows.help);
        dialog.reject();
    });
    dialog.showOnPage(SettingsTab::MetaTags);
    QVERIFY(helpTakesKeys);
}

QTEST_MAIN(TestForm_Settings)
#include "TestForm_Settings.moc"
