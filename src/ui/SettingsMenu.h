#pragma once

#include <QObject>

class TForm_Main;
class WindowDialogs;

/// The "Настройки" menu: the settings dialog as it was left, or on one of its pages.
class SettingsMenu : public QObject
{
    Q_OBJECT

public:
    SettingsMenu(TForm_Main& window, WindowDialogs& dialogs);
};
