#pragma once

#include <QObject>

class TForm_Main;
class WindowDialogs;

/// The "О программе" menu: the about box on each of its pages.
class AboutMenu : public QObject
{
    Q_OBJECT

public:
    AboutMenu(TForm_Main& window, WindowDialogs& dialogs);
};
