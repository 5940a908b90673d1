#include "ui/dialogs/SettingsPageRename.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsPageRename::SettingsPageRename(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_Rename"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"DisplayMsgOnSuccessfulRename"_s,
                  tr("Выводить сообщение об успешном переименовании"),
                  &TSettings::DisplayMsgOnSuccessfulRename);
    addSettingBox(*layout, u"CloseProgramAfterSuccessfulRename"_s,
                  tr("Закрыть программу после переименования"),
                  &TSettings::CloseProgramAfterSuccessfulRename);
    addSettingBox(*layout, u"ClearRulesListOnRename"_s, tr("Очищать список правил после переименования"),
                  &TSettings::ClearRulesListOnRename);
    addSettingBox(*layout, u"ClearFilesTableOnRename"_s, tr("Очищать список файлов после переименования"),
                  &TSettings::ClearFilesTableOnRename);
    addSeparator(*layout);
    addSettingBox(*layout, u"PlanRenameOrder"_s,
                  tr("Упорядочивать переименование: цепочки, обмены и циклы имён"),
                  &TSettings::PlanRenameOrder);
    addSettingBox(*layout, u"AllOrNothingRename"_s,
                  tr("Всё или ничего: при ошибке не переименовывать ни одного файла"),
                  &TSettings::AllOrNothingRename);
    addSeparator(*layout);
    addSettingBox(*layout, u"OverwriteWithNewName"_s, tr("Перезаписывать файлы с новыми именами"),
                  &TSettings::OverwriteWithNewName);
    addNote(*layout, tr("Внимание: Перезаписанные файлы будут удалены безвозвратно (после подтверждения "
                        "пользователем)."));
    layout->addStretch();
}
