#include "ShotWriter.h"

#include "app/Settings.h"
#include "ui/TForm_Main.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

void ShootMainWindow(ShotWriter& shots)
{
    QTemporaryDir presets;
    TSettings settings;
    TForm_Main window(settings, presets.path() + u'/');
    shots.Save(window, u"main-empty"_s);
}
