#include "ui/dialogs/DialogPlacement.h"

#include <QFontMetrics>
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

QSize DesignSize(const QWidget& window, int width, int height)
{
    // The classic dialog font is 13 pixels high; device pixels are Qt's own business.
    constexpr double kDesignFontHeight = 13.0;
    const double scale = std::max(1.0, window.fontMetrics().height() / kDesignFontHeight);
    return QSize(int(width * scale + 0.5), int(height * scale + 0.5));
}
