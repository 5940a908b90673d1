#include "ShotWriter.h"

#include "app/Settings.h"
#include "ui/dialogs/TForm_Browse.h"
#include "ui/dialogs/TForm_HelpString.h"
#include "ui/dialogs/TForm_Settings.h"
#include "util/DataFolders.h"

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
} // namespace

void ShootDialogs(ShotWriter& shots)
{
    ShootSettings(shots);
    ShootBrowse(shots);
    ShootHelp(shots);
}
