#include "ui/AboutMenu.h"

#include "ui/MenuCommands.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_About.h"

using namespace Qt::Literals::StringLiterals;

AboutMenu::AboutMenu(QMenu& menu, WindowDialogs& dialogs, QWidget& window) : QObject(&window)
{
    const auto show = [&dialogs](AboutTab page) {
        return [&dialogs, page] { dialogs.about().showOnPage(page); };
    };
    CommandPlace{window, *this}.build(menu, {
                                                {.name = u"MenuItem_About"_s,
                                                 .caption = tr("О программе"),
                                                 .keys = {QKeySequence(Qt::Key_F1)},
                                                 .tip = tr("Сведения о программе"),
                                                 .run = show(AboutTab::About)},
                                                {.name = u"MenuItem_Guide"_s,
                                                 .caption = tr("Описание"),
                                                 .tip = tr("Краткое описание работы с программой"),
                                                 .run = show(AboutTab::Guide)},
                                                {.name = u"MenuItem_History"_s,
                                                 .caption = tr("Что нового?"),
                                                 .tip = tr("История версий"),
                                                 .run = show(AboutTab::History)},
                                            });
}
