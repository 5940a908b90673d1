#include "ui/dialogs/SettingsPageGeneral.h"

#include <QGroupBox>
#include <QVBoxLayout>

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
    layout->addStretch();
}
