#include "ShotWriter.h"

#include "app/Settings.h"
#include "presets/TPresets.h"
#include "rules/RuleList.h"
#include "util/FileOperations.h"
#include "ui/dialogs/TForm_Browse.h"
#include "ui/dialogs/TForm_HelpString.h"
#include "ui/dialogs/TForm_PresetSave.h"
#include "ui/dialogs/TForm_PresetsManager.h"
#include "ui/dialogs/TForm_Settings.h"
#include "util/DataFolders.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{
void ShootSettings(ShotWriter& shots)
{
    TSettings settings;
    TForm_Settings dialog(settings, nullptr);
    const QString names[] = {u"general"_s, u"preview"_s, u"rename"_s, u"metatags"_s, u"misc"_s};
    for (int page = 0; page < 5; ++page) {
        dialog.SelectPage(TSettingsPage(page));
        shots.Save(dialog, u"settings-"_s + names[page]);
    }
}

void ShootHelp(ShotWriter& shots)
{
    TForm_HelpString help(DataFolders::forThisProgram().helpFolder());
    const QString pages[] = {u"RegEx.html"_s, u"PascalScript.html"_s, u"DateTimeFormat.html"_s, u"Missing.html"_s};
    for (const QString& page : pages) {
        help.ShowHelpPage(page);
        shots.Save(help, u"help-"_s + page.section(u'.', 0, 0));
    }
}
void ShootBrowse(ShotWriter& shots)
{
    TSettings settings;
    TForm_Browse dialog(settings, nullptr);
    dialog.show();
    dialog.SelectPath(u"/usr/share"_s);
    shots.Save(dialog, u"browse"_s);
}
void ShootPresets(ShotWriter& shots)
{
    QTemporaryDir folder;
    for (const QString& name : {u"Фото по дате"_s, u"Музыка"_s, u"[default]"_s})
        FileWriteContent(folder.filePath(name + u".mvp"_s), {});
    TPresets presets(folder.path() + u"/"_s);
    RuleList rules;
    TForm_PresetSave save(presets, rules, nullptr);
    shots.Save(save, u"preset-save"_s);
    TForm_PresetsManager manager(presets, rules, nullptr);
    shots.Save(manager, u"presets-manager"_s);
}
} // namespace

void ShootDialogs(ShotWriter& shots)
{
    ShootSettings(shots);
    ShootBrowse(shots);
    ShootPresets(shots);
    ShootHelp(shots);
}
