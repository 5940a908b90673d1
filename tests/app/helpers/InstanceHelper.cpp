// A headless instance that goes through the real start-up steps of the command line and
// the channel, and prints what happens, for tests that need real processes. It ends when
// its standard input ends.
//   MORVANE_HELPER_LISTEN_DELAY_MS  wait this long before listening (-1: never listen)
//   MORVANE_HELPER_PATIENCE_MS      how long a hand-off keeps trying

#include "app/CommandLine.h"
#include "app/Instance.h"
#include "app/TssSimpleIPC.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void say(const QByteArray& what, const QString& path = QString())
{
    const QByteArray line = path.isNull() ? what : what + ' ' + EncodeFileName(path);
    std::fputs(QByteArray(line + '\n').constData(), stdout);
    std::fflush(stdout);
}

class PrintingHost : public TCommandLineHost
{
public:
    void AddPaths(const QStringList& paths) override
    {
        for (const QString& path : paths)
            say("added", path);
    }
    void LoadPresetFile(const QString& fileName) override { say("load", fileName); }
};

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = CommandLineArguments(argc, argv);

    bool anotherInstanceRunning = TestForAnotherInstance();
    say(anotherInstanceRunning ? "instance other" : "instance first");
    TssSimpleIPC channel;
    channel.setIPCName(InstanceName);
    const std::chrono::milliseconds patience(environmentNumber("MORVANE_HELPER_PATIENCE_MS", 5000));
    const auto warn = [](const QString& text) { say("warning", text); };
    if (ProcessCommandLineEarly(arguments, anotherInstanceRunning, channel, warn, patience)
        == StartUpStep::Exit)
        return 0;

    PrintingHost host;
    ProcessCommandLineLate(arguments, host);
    QObject::connect(&channel, &TssSimpleIPC::OnTextMsgRecieved,
                     [](TssSimpleIPC*, const QString& text) { say("received", text); });
    const int listenDelay = environmentNumber("MORVANE_HELPER_LISTEN_DELAY_MS", 0);
    if (!anotherInstanceRunning && listenDelay >= 0) {
        QTimer::singleShot(listenDelay, &channel, [&channel] {
            try {
                channel.Listen();
                say("listening");
            } catch (const MorvaneError& error) {
                say("error", error.message());
            }
        });
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            application.quit();
    });
    return application.exec();
}
