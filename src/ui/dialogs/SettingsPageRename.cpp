#include "ui/dialogs/SettingsPageRename.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsPageRename::SettingsPageRename(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_Rename"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"DisplayMsgOnSuccessfulRename"_s,
                  u"Выводить сообщение об успешном переименовании"_s,
                  &TSettings::DisplayMsgOnSuccessfulRename);
    addSettingBox(*layout, u"CloseProgramAfterSuccessfulRename"_s,
                  u"Закрыть программу после переименования"_s, &TSettings::CloseProgramAfterSuccessfulRename);
    addSettingBox(*layout, u"ClearRulesListOnRename"_s, u"Очищать список правил после переименования"_s,
                  &TSettings::ClearRulesListOnRename);
    addSettingBox(*layout, u"ClearFilesTableOnRename"_s, u"Очищать список файлов после переименования"_s,
                  &TSettings::ClearFilesTableOnRename);
    addSeparator(*layout);
    addSettingBox(*layout, u"PlanRenameOrder"_s,
                  u"Упорядочивать переименование: цепочки, обмены и циклы имён"_s,
                  &TSettings::PlanRenameOrder);
    addSettingBox(*layout, u"AllOrNothingRename"_s,
                  u"Всё или ничего: при ошибке не переименовывать ни одного файла"_s,
                  &TSettings::AllOrNothingRename);
    addSeparator(*layout);
    addSettingBox(*layout, u"OverwriteWithNewName"_s, u"Перезаписывать файлы с новыми именами"_s,
                  &TSettings::OverwriteWithNewName);
    addNote(*layout, u"Внимание: Перезаписанные файлы будут удалены безвозвратно (после подтверждения "
                     u"пользователем)."_s);
    layout->addStretch();
}
