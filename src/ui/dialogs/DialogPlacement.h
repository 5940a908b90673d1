#pragma once

#include <QSize>

class QWidget;

/// Places a window with its centre over the main window's, kept on that screen; on the
/// screen's centre when there is no main window or it is not shown.
void CenterOnMainWindow(QWidget& window, const QWidget* mainWindow);

/// A size drawn for the classic 8-point dialog font, grown with the window's own font.
QSize designSize(const QWidget& window, int width, int height);
