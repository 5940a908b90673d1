#include "app/CommandLine.h"

#include "app/Instance.h"
#include "app/ShellIntegration.h"
#include "app/Translations.h"
#include "app/TssSimpleIPC.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTranslator>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kEnqueue = u"--enqueue"_s;
const QString kLoad = u"--load"_s;

constexpr int kRetryPauseMs = 100;

void print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

/// Printed before the application exists, so in the language of the environment alone, as
/// a command-line tool's help is (the setting is not read for it), and translated directly.
QString usageText()
{
    static const char* const kLines[] = {
        QT_TRANSLATE_NOOP("CommandLine", "Использование: morvane [ПУТЬ...]"),
        QT_TRANSLATE_NOOP("CommandLine", "  --enqueue ПУТЬ...  передать пути уже запущенной программе"),
        QT_TRANSLATE_NOOP("CommandLine", "  --load ФАЙЛ        загрузить набор правил из файла"),
        QT_TRANSLATE_NOOP("CommandLine", "  --uninstall        убрать регистрацию программы в системе"),
        QT_TRANSLATE_NOOP("CommandLine", "  --help             показать эту справку"),
        QT_TRANSLATE_NOOP("CommandLine", "  --version          показать версию"),
    };
    QTranslator english;
    const bool inEnglish = ChosenLanguage(QString(), QLocale::system().uiLanguages()) == TLanguage::English
                           && LoadBuiltInCatalogue(english, u"morvane_en"_s);
    QString text;
    for (const char* line : kLines) {
        const QString translated = inEnglish ? english.translate("CommandLine", line) : QString();
        text += (translated.isEmpty() ? QString::fromUtf8(line) : translated) + u'\n';
    }
    return text;
}

// Hands the paths over in order; on return, paths holds those the instance did not take.
// One too long to be any file's path cannot be sent; it stays here, without holding up the rest.
void handOff(QStringList& paths, bool& anotherInstanceRunning, TssSimpleIPC& channel,
             std::chrono::milliseconds patience)
{
    QStringList kept;
    QDeadlineTimer deadline(patience);
    while (!paths.isEmpty()) {
        if (!TssSimpleIPC::FitsInTextMsg(paths.constFirst())) {
            kept.append(paths.takeFirst());
            continue;
        }
        if (channel.SendTextMsg(paths.constFirst())) {
            paths.removeFirst();
            deadline.setRemainingTime(patience);
            continue;
        }
        // The instance that held the lock has ended: this process is the instance now.
        anotherInstanceRunning = TestForAnotherInstance();
        if (!anotherInstanceRunning || deadline.hasExpired())
            break;
        QThread::msleep(kRetryPauseMs);
    }
    paths = kept + paths;
}

} // namespace

QStringList CommandLineArguments(int argc, const char* const argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(DecodeFileName(argv[i]));
    return arguments;
}

bool PrintInformationSwitch(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return false;
    if (arguments.constFirst() == u"--help"_s) {
        print(usageText());
        return true;
    }
    if (arguments.constFirst() == u"--version"_s) {
        print(u"morvane " MORVANE_VERSION "\n"_s);
        return true;
    }
    return false;
}

StartUpStep ProcessCommandLineEarly(QStringList& arguments, bool& anotherInstanceRunning,
                                    TssSimpleIPC& channel,
                                    const std::function<void(const QString& text)>& showWarning,
                                    std::chrono::milliseconds patience)
{
    if (arguments.isEmpty())
        return StartUpStep::Continue;
    if (PrintInformationSwitch(arguments))
        return StartUpStep::Exit;
    const QString& first = arguments.constFirst();
    if (first == u"--uninstall"_s) {
        UninstallShellIntegration(anotherInstanceRunning, showWarning);
        return StartUpStep::Exit;
    }
    if (first != kEnqueue || !anotherInstanceRunning)
        return StartUpStep::Continue;

    // The receiver's current folder is not ours.
    QStringList paths;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        paths.append(WideExpandFileName(arguments[i]));
    handOff(paths, anotherInstanceRunning, channel, patience);
    if (paths.isEmpty())
        return StartUpStep::Exit;
    arguments = QStringList{kEnqueue} + paths;
    return StartUpStep::Continue;
}

void ProcessCommandLineLate(const QStringList& arguments, TCommandLineHost& host)
{
    if (arguments.isEmpty())
        return;
    if (arguments.constFirst() == kLoad) {
        if (arguments.size() > 1)
            host.LoadPresetFile(WideExpandFileName(arguments[1]));
        return;
    }
    // The window's current folder may change later: relative paths name files from here.
    QStringList paths;
    for (const QString& path : arguments.constFirst() == kEnqueue ? arguments.mid(1) : arguments) {
        const QString absolute = WideExpandFileName(path);
        if (!absolute.isEmpty())
            paths.append(absolute);
    }
    if (!paths.isEmpty())
        host.AddPaths(paths);
}
