#include "ShotWriter.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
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
