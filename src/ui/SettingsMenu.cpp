#include "ui/SettingsMenu.h"

#include "ui/MenuCommands.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_Settings.h"

using namespace Qt::Literals::StringLiterals;

SettingsMenu::SettingsMenu(QMenu& menu, WindowDialogs& dialogs, QWidget& window) : QObject(&window)
{
    const auto onPage = [this, &dialogs](const QString& name, const QString& caption, SettingsTab page) {
        return MenuEntry{.name = name,
                         .caption = caption,
                         .tip = tr("Открыть настройки на странице «%1»").arg(caption),
                         .run = [&dialogs, page] { dialogs.settings().showOnPage(page); }};
    };
    CommandPlace{window, *this}.build(
        menu, {
                  {.name = u"MenuItem_Settings"_s,
                   .caption = tr("Настройки..."),
                   .keys = {QKeySequence(Qt::Key_F8)},
                   .tip = tr("Открыть настройки программы"),
                   .run = [&dialogs] { dialogs.settings().showOnPage(); }},
                  menuSeparator(),
                  onPage(u"MenuItem_SettingsGeneral"_s, tr("Общие"), SettingsTab::General),
                  onPage(u"MenuItem_SettingsPreview"_s, tr("Педпросмотр"), SettingsTab::Preview),
                  onPage(u"MenuItem_SettingsRename"_s, tr("Переименование"), SettingsTab::Rename),
                  onPage(u"MenuItem_SettingsMetaTags"_s, tr("Мета тэги"), SettingsTab::MetaTags),
                  onPage(u"MenuItem_SettingsMisc"_s, tr("Разное"), SettingsTab::Misc),
              });
}
