#include "ui/TForm_Main.h"

using namespace Qt::Literals::StringLiterals;

TForm_Main::TForm_Main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(u"Form_Main"_s);
    setWindowTitle(u"Morvane  [by Talrik]"_s);
    resize(800, 600);
}
