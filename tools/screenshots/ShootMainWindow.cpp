#include "ShotWriter.h"

#include "ui/TForm_Main.h"

using namespace Qt::StringLiterals;

void ShootMainWindow(ShotWriter& shots)
{
    TForm_Main window;
    shots.Save(window, u"main-empty"_s);
}
