#include "ui/AboutMenu.h"

#include "ui/MenuCommands.h"
#include "ui/TForm_Main.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_About.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

AboutMenu::AboutMenu(TForm_Main& window, WindowDialogs& dialogs) : QObject(&window)
{
    QMenu& menu = *window.Menu_About();
    const TCommandPlace place{window};
    const struct
    {
        TCommandItem item;
        TAboutPage page;
    } pages[] = {
        {{u"MenuItem_About"_s, tr("О программе"), {QKeySequence(Qt::Key_F1)}, tr("Сведения о программе")},
         TAboutPage::About},
        {{u"MenuItem_Guide"_s, tr("Описание"), {}, tr("Краткое описание работы с программой")},
         TAboutPage::Guide},
        {{u"MenuItem_History"_s, tr("Что нового?"), {}, tr("История версий")}, TAboutPage::History},
    };
    for (const auto& entry : pages)
        place.Add(menu, entry.item, [&dialogs, page = entry.page] { dialogs.About().ShowOnPage(page); });
}
