#include "ui/dialogs/SettingsPagePreview.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsPagePreview::SettingsPagePreview(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(u"TabSheet_Preview"_s);
    auto* layout = new QVBoxLayout(this);
    addSettingBox(*layout, u"AutoSizeTable"_s, tr("Автоподбор ширины столбцов при изменениях"),
                  &TSettings::AutoSizeTable);
    addSettingBox(*layout, u"ResortOnAddedFiles"_s, tr("Пересортировать список после добавления файлов"),
                  &TSettings::ResortOnAddedFiles);
    addSettingBox(*layout, u"NaturalOrder"_s,
                  tr("Числа в именах по значению: 1, 2, 10 (при добавлении и сортировке)"),
                  &TSettings::NaturalOrder);
    addSettingBox(*layout, u"AutoPreviewOnRulesChange"_s,
                  tr("Автообновление предпросмотра при изменении правил"),
                  &TSettings::AutoPreviewOnRulesChange);
    addSettingBox(*layout, u"AutoPreviewOnFilesAdded"_s,
                  tr("Автообновление предпросмотра при добавлении файлов"),
                  &TSettings::AutoPreviewOnFilesAdded);
    addSeparator(*layout);
    addSettingBox(*layout, u"ValidateOnPreview"_s, tr("Подтверждать новые имена при просмотре"),
                  &TSettings::ValidateOnPreview);
    addSettingBox(*layout, u"PreviewRealTimeUpdate"_s, tr("Обновлние предпросмотра в реальном времени"),
                  &TSettings::PreviewRealTimeUpdate);
    addNote(*layout,
            tr("Внимание: при обработке большого количества файлов, для увеличения производительности, "
               "эти опции лучше отключить."));
    layout->addStretch();
}
