#include "EveryDialog.h"

#include "app/Settings.h"
#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "ui/dialogs/TForm_About.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/dialogs/TForm_Analyze.h"
#include "ui/dialogs/TForm_Browse.h"
#include "ui/dialogs/TForm_MetaTags.h"
#include "ui/dialogs/TForm_PresetSave.h"
#include "ui/dialogs/TForm_PresetsManager.h"
#include "ui/dialogs/TForm_Settings.h"
#include "util/FileOperations.h"

#include <QListWidget>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

void VisitEveryDialog(const std::function<void(QWidget& dialog, const QString& where)>& visit)
{
    TSettings settings;
    TForm_Settings preferences(settings, nullptr);
    for (int page = 0; page < 5; ++page) {
        preferences.selectPage(SettingsTab(page));
        visit(preferences, u"settings page %1"_s.arg(page));
    }
    preferences.hide();

    TForm_AddRule editor(settings, nullptr);
    auto* types = editor.findChild<QListWidget*>(u"ListBox_Rules"_s);
    for (int row = 0; row < types->count(); ++row) {
        types->setCurrentRow(row);
        visit(editor, types->item(row)->text());
    }
    editor.hide();
    visit(editor.metaTagPicker(), u"meta tags"_s);
    editor.metaTagPicker().hide();

    TForm_Browse browse(settings, nullptr);
    visit(browse, u"browse"_s);
    browse.hide();

    QTemporaryDir folder;
    FileWriteContent(folder.filePath(u"Фото.mvp"_s), {});
    TPresets presets(folder.path() + u'/');
    RuleList rules;
    TForm_PresetSave save(presets, rules, nullptr);
    visit(save, u"preset save"_s);
    save.hide();
    TForm_PresetsManager manager(presets, rules, nullptr);
    visit(manager, u"presets manager"_s);
    manager.hide();
    TForm_Analyze analyzer(rules, nullptr);
    visit(analyzer, u"analyzer"_s);
    analyzer.hide();
    TForm_About about(nullptr);
    for (int page = 0; page < 3; ++page) {
        about.showOnPage(AboutTab(page));
        visit(about, u"about page %1"_s.arg(page));
    }
    about.hide();
}
