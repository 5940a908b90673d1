#include "app/Translations.h"
#include "cli/CliRun.h"
#include "util/FileNameCodec.h"

#include <QCoreApplication>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The environment alone chooses, as for any command-line tool; what the output means
    // for scripts never depends on it.
    // Its own texts are written in English, the engine's in Russian.
    if (InstallChosenTranslations(application, QString()) == TLanguage::Russian)
        InstallBuiltInCatalogue(application, u"morvane-cli_ru"_s);
    // Arguments are paths: decode them as file names are, so that bytes that are
    // not UTF-8 still name the same file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(DecodeFileName(QByteArrayView(argv[i], qsizetype(std::strlen(argv[i])))));
    return RunCli(arguments);
}
