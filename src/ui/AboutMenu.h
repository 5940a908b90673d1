#pragma once

#include <QObject>

class QMenu;
class QWidget;
class WindowDialogs;

/// The "О программе" menu: the about box on each of its pages.
class AboutMenu : public QObject
{
    Q_OBJECT

public:
    AboutMenu(QMenu& menu, WindowDialogs& dialogs, QWidget& window);
};
