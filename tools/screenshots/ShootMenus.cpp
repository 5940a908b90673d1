#include "ShotWriter.h"

#include "app/FilesTableModel.h"
#include "app/Settings.h"
#include "ui/TForm_Main.h"
#include "ui/files/FilesTableView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
void ShootMenu(ShotWriter& shots, TForm_Main& window, QMenu& menu, const QPoint& at, const QString& name)
{
    menu.popup(at);
    QApplication::processEvents();
    shots.SaveWithOverlay(window, menu, name);
    menu.hide();
}
} // namespace

void ShootMenus(ShotWriter& shots)
{
    ShotFolder folder(u"menus"_s);
    TSettings settings;
    settings.AutoPreviewOnFilesAdded = false;
    TForm_Main window(settings, folder.filePath(u"Presets/"_s));
    QStringList paths;
    for (const QString& name : {u"IMG_0001.JPG"_s, u"IMG_0002.JPG"_s, u"notes.txt"_s}) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        paths.append(file.fileName());
    }
    window.AddPaths(paths);
    window.show();
    QApplication::processEvents();

    const struct
    {
        QMenu* menu;
        QString name;
    } mainMenus[] = {{window.Menu_File(), u"menu-file"_s},
                     {window.Menu_Settings(), u"menu-settings"_s},
                     {window.Menu_Presets(), u"menu-presets"_s},
                     {window.Menu_About(), u"menu-about"_s}};
    for (const auto& [menu, name] : mainMenus) {
        const QRect item = window.menuBar()->actionGeometry(menu->menuAction());
        ShootMenu(shots, window, *menu, window.menuBar()->mapToGlobal(item.bottomLeft()), name);
    }

    FilesTableView& table = window.filesView();
    table.selectRow(1);
    QMenu& popup = *window.PopupMenu_Files();
    const QPoint at = table.viewport()->mapToGlobal(QPoint(20, 20));
    ShootMenu(shots, window, popup, at, u"menu-files"_s);
    // Each submenu on its own: the picture holds one pop-up over the window.
    for (QAction* action : popup.actions())
        if (QMenu* submenu = action->menu())
            ShootMenu(shots, window, *submenu, at, u"menu-files-"_s + submenu->objectName().mid(9).toLower());
    // Where the button opens it: below it, at its left edge.
    if (auto* options = window.findChild<QToolButton*>(u"SpeedButton_Options"_s))
        ShootMenu(shots, window, *window.PopupMenu_Options(),
                  options->mapToGlobal(QPoint(0, options->height())), u"menu-options"_s);
    window.close();
}
