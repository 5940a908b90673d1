#include "ShotWriter.h"

#include "ui/AccessKeys.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    AccessKeys::GiveEverywhere(application);
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvane-screenshots OUTDIR\n");
        return 2;
    }
    ShotWriter shots(QString::fromLocal8Bit(argv[1]));
    ShootMainWindow(shots);
    ShootDialogs(shots);
    ShootRuleEditor(shots);
    ShootMenus(shots);
    ShootScriptTrust(shots);
    return 0;
}
