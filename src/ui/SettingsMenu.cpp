#include "ui/SettingsMenu.h"

#include "ui/MenuCommands.h"
#include "ui/TForm_Main.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Settings.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

SettingsMenu::SettingsMenu(TForm_Main& window, WindowDialogs& dialogs) : QObject(&window)
{
    QMenu& menu = *window.Menu_Settings();
    const TCommandPlace place{window};
    place.Add(menu,
              {u"MenuItem_Settings"_s,
               tr("Настройки..."),
               {QKeySequence(Qt::Key_F8)},
               tr("Открыть настройки программы")},
              [&dialogs] { dialogs.Settings().ShowOnPage(); });
    menu.addSeparator();
    const struct
    {
        QString name;
        QString caption;
        TSettingsPage page;
    } pages[] = {
        {u"MenuItem_SettingsGeneral"_s, tr("Общие"), TSettingsPage::General},
        {u"MenuItem_SettingsPreview"_s, tr("Педпросмотр"), TSettingsPage::Preview},
        {u"MenuItem_SettingsRename"_s, tr("Переименование"), TSettingsPage::Rename},
        {u"MenuItem_SettingsMetaTags"_s, tr("Мета тэги"), TSettingsPage::MetaTags},
        {u"MenuItem_SettingsMisc"_s, tr("Разное"), TSettingsPage::Misc},
    };
    for (const auto& item : pages)
        place.Add(menu,
                  {item.name, item.caption, {}, tr("Открыть настройки на странице «%1»").arg(item.caption)},
                  [&dialogs, page = item.page] { dialogs.Settings().ShowOnPage(page); });
}
