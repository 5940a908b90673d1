#pragma once

#include <QObject>

class QMenu;
class QWidget;
class WindowDialogs;

/// The "Настройки" menu: the settings dialog as it was left, or on one of its pages.
class SettingsMenu : public QObject
{
    Q_OBJECT

public:
    SettingsMenu(QMenu& menu, WindowDialogs& dialogs, QWidget& window);
};
