#include "ShotWriter.h"

#include "app/Translations.h"
#include "ui/AccessKeys.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    AccessKeys::giveEverywhere(application);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: morvane-screenshots OUTDIR [ru|en]\n");
        return 2;
    }
    // The language is chosen as the setting would choose it; without one, Russian.
    InstallTranslations(application, ChosenLanguage(QString::fromLocal8Bit(argc == 3 ? argv[2] : "ru"), {}));
    ShotWriter shots(QString::fromLocal8Bit(argv[1]));
    ShootMainWindow(shots);
    ShootDialogs(shots);
    ShootRuleEditor(shots);
    ShootMenus(shots);
    ShootScriptTrust(shots);
    ShootHistory(shots);
    return 0;
}
