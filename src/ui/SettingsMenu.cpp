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
               u"Настройки..."_s,
               {QKeySequence(Qt::Key_F8)},
               u"Открыть настройки программы"_s},
              [&dialogs] { dialogs.Settings().ShowOnPage(); });
    menu.addSeparator();
    const struct
    {
        QString name;
        QString caption;
        TSettingsPage page;
    } pages[] = {
        {u"MenuItem_SettingsGeneral"_s, u"Общие"_s, TSettingsPage::General},
        {u"MenuItem_SettingsPreview"_s, u"Педпросмотр"_s, TSettingsPage::Preview},
        {u"MenuItem_SettingsRename"_s, u"Переименование"_s, TSettingsPage::Rename},
        {u"MenuItem_SettingsMetaTags"_s, u"Мета тэги"_s, TSettingsPage::MetaTags},
        {u"MenuItem_SettingsMisc"_s, u"Разное"_s, TSettingsPage::Misc},
    };
    for (const auto& item : pages)
        place.Add(menu,
                  {item.name, item.caption, {}, u"Открыть настройки на странице «%1»"_s.arg(item.caption)},
                  [&dialogs, page = item.page] { dialogs.Settings().ShowOnPage(page); });
}
