#include "ui/dialogs/DialogPlacement.h"

#include "ui/DesignPixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void CenterOnMainWindow(QWidget& window, const QWidget* mainWindow)
{
    const bool overMain = mainWindow && mainWindow->isVisible();
    QScreen* screen = overMain ? mainWindow->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = overMain ? mainWindow->frameGeometry().center() : available.center();

    // A window the user has sized keeps its size; a new one takes its layout's.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    QRect placed = window.frameGeometry();
    placed.moveCenter(centre);
    if (available.isValid()) {
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
    }
    window.move(placed.topLeft());
}

QSize designSize(const QWidget& window, int width, int height)
{
    return QSize(designPixels(window, width), designPixels(window, height));
}
