#include "ui/dialogs/SettingsPageGeneral.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

SettingsPageGeneral::SettingsPageGeneral(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_General"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"RememberLocation"_s, tr("Запоминать позицию и размер главного окна"),
                  &TSettings::RememberLocation);
    addSettingBox(*layout, u"SaveAndLoadDefaultPreset"_s, tr("Запоминать настройки правил при выходе"),
                  &TSettings::SaveAndLoadDefaultPreset);

    auto* folders = new QGroupBox(tr("При добавлении папок:"), this);
    folders->setObjectName(u"GroupBox_Folders"_s);
    auto* inFolders = new QVBoxLayout(folders);
    addSettingBox(*inFolders, u"AddFilesFromFolders"_s, tr("Добавить файлы из папки"),
                  &TSettings::AddFilesFromFolders);
    addSettingBox(*inFolders, u"AddFoldersAsFiles"_s, tr("Добавить файлы как папки"),
                  &TSettings::AddFoldersAsFiles);
    addSettingBox(*inFolders, u"IncludeSubfolders"_s, tr("Включать подкаталоги"),
                  &TSettings::IncludeSubfolders);
    addSettingBox(*inFolders, u"IncludeHiddenFiles"_s, tr("Включать скрытые файлы"),
                  &TSettings::IncludeHiddenFiles);
    addSettingBox(*inFolders, u"SkipRootFoldersAsFiles"_s, tr("Пропускать корневые каталоги"),
                  &TSettings::SkipRootFoldersAsFiles);
    layout->addWidget(folders);

    // The translators are installed once at start, so a new choice waits for the next one.
    auto* languageRow = new QHBoxLayout;
    auto* languageLabel = new QLabel(tr("Язык интерфейса"), this);
    m_language = new QComboBox(this);
    m_language->setObjectName(u"ComboBox_InterfaceLanguage"_s);
    m_language->addItem(tr("Как в системе"), QString());
    // Each language is named in itself, so that it can be found in any language.
    m_language->addItem(u"Русский"_s, u"ru"_s);
    m_language->addItem(u"English"_s, u"en"_s);
    languageLabel->setBuddy(m_language);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_language);
    languageRow->addStretch();
    layout->addLayout(languageRow);
    addNote(*layout, tr("Язык сменится при следующем запуске программы."));
    layout->addStretch();
}

void SettingsPageGeneral::loadControls(const TSettings& settings)
{
    SettingsPage::loadControls(settings);
    m_language->setCurrentIndex(std::max(0, m_language->findData(settings.InterfaceLanguage)));
}

void SettingsPageGeneral::storeControls(TSettings& settings) const
{
    SettingsPage::storeControls(settings);
    settings.InterfaceLanguage = m_language->currentData().toString();
}
