#include "ui/dialogs/SettingsPagePreview.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsPagePreview::SettingsPagePreview(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_Preview"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"AutoSizeTable"_s, u"Автоподбор ширины столбцов при изменениях"_s,
                  &TSettings::AutoSizeTable);
    addSettingBox(*layout, u"ResortOnAddedFiles"_s, u"Пересортировать список после добавления файлов"_s,
                  &TSettings::ResortOnAddedFiles);
    addSettingBox(*layout, u"NaturalOrder"_s,
                  u"Числа в именах по значению: 1, 2, 10 (при добавлении и сортировке)"_s,
                  &TSettings::NaturalOrder);
    addSettingBox(*layout, u"AutoPreviewOnRulesChange"_s,
                  u"Автообновление предпросмотра при изменении правил"_s,
                  &TSettings::AutoPreviewOnRulesChange);
    addSettingBox(*layout, u"AutoPreviewOnFilesAdded"_s,
                  u"Автообновление предпросмотра при добавлении файлов"_s,
                  &TSettings::AutoPreviewOnFilesAdded);
    addSeparator(*layout);
    addSettingBox(*layout, u"ValidateOnPreview"_s, u"Подтверждать новые имена при просмотре"_s,
                  &TSettings::ValidateOnPreview);
    addSettingBox(*layout, u"PreviewRealTimeUpdate"_s, u"Обновлние предпросмотра в реальном времени"_s,
                  &TSettings::PreviewRealTimeUpdate);
    addNote(*layout,
            u"Внимание: при обработке большого количества файлов, для увеличения производительности, "
            u"эти опции лучше отключить."_s);
    layout->addStretch();
}
