#include "ShotWriter.h"

#include "app/Settings.h"
#include "rules/RuleRegistry.h"
#include "rules/TRulePascalScript.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/dialogs/TForm_MetaTags.h"

#include <QListWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
const QString kSampleScript = uR"(var
  Counter: Integer; { kept from one file to the next }
begin
  // Number the files and upper-case their names.
  Counter := Counter + 1;
  FileName := IntToStr(Counter) + '_' + WideUpperCase(FileName);
  if WideLength(FileName) > 64 then
    FileName := WideCopy(FileName, 1, 64);
end.)"_s;
} // namespace

void ShootRuleEditor(ShotWriter& shots)
{
    TSettings settings;
    TForm_AddRule dialog(settings, nullptr);
    auto* list = dialog.findChild<QListWidget*>(u"ListBox_Rules"_s);
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        shots.save(dialog, u"rule-editor-"_s + list->item(row)->text());
    }

    auto& script = static_cast<TRulePascalScript&>(*FindRuleType(RuleRegistry(), u"PascalScript"_s));
    const QString shownSource = script.Source;
    script.Source = kSampleScript;
    dialog.activateRule(&script);
    shots.save(dialog, u"rule-editor-PascalScript-highlighted"_s);
    script.Source = shownSource;
    dialog.hide();

    TForm_MetaTags& picker = dialog.metaTagPicker();
    auto* tags = picker.findChild<QTreeWidget*>(u"ListBox_MetaTags"_s);
    tags->setCurrentItem(tags->findItems(u"EXIF_Date"_s, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    shots.save(picker, u"meta-tag-picker"_s);
    picker.hide();
}
