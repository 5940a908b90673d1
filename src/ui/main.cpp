#include "ui/TForm_Main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TForm_Main mainWindow;
    mainWindow.show();
    return application.exec();
}
