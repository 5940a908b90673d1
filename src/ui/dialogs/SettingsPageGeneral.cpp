#include "ui/dialogs/SettingsPageGeneral.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsPageGeneral::SettingsPageGeneral(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_General"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"RememberLocation"_s, u"Запоминать позицию и размер главного окна"_s,
                  &TSettings::RememberLocation);
    addSettingBox(*layout, u"SaveAndLoadDefaultPreset"_s, u"Запоминать настройки правил при выходе"_s,
                  &TSettings::SaveAndLoadDefaultPreset);

    auto* folders = new QGroupBox(u"При добавлении папок:"_s, this);
    folders->setObjectName(u"GroupBox_Folders"_s);
    auto* inFolders = new QVBoxLayout(folders);
    addSettingBox(*inFolders, u"AddFilesFromFolders"_s, u"Добавить файлы из папки"_s,
                  &TSettings::AddFilesFromFolders);
    addSettingBox(*inFolders, u"AddFoldersAsFiles"_s, u"Добавить файлы как папки"_s,
                  &TSettings::AddFoldersAsFiles);
    addSettingBox(*inFolders, u"IncludeSubfolders"_s, u"Включать подкаталоги"_s,
                  &TSettings::IncludeSubfolders);
    addSettingBox(*inFolders, u"IncludeHiddenFiles"_s, u"Включать скрытые файлы"_s,
                  &TSettings::IncludeHiddenFiles);
    addSettingBox(*inFolders, u"SkipRootFoldersAsFiles"_s, u"Пропускать корневые каталоги"_s,
                  &TSettings::SkipRootFoldersAsFiles);
    layout->addWidget(folders);
    layout->addStretch();
}
