#include "app/CommandLine.h"
#include "app/Instance.h"
#include "app/Settings.h"
#include "app/Translations.h"
#include "app/TssSimpleIPC.h"
#include "ui/AccessKeys.h"
#include "ui/CommandGuard.h"
#include "ui/PassRecovery.h"
#include "ui/Prompts.h"
#include "ui/TForm_Main.h"
#include "util/DataFolders.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Qt aborts when no platform can open a window; without a display, say so instead.
bool displayAvailable(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments = CommandLineArguments(argc, argv);
    if (PrintInformationSwitch(arguments))
        return 0;
    if (!displayAvailable(argc, argv)) {
        fputs("morvane: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the window cannot "
              "open (morvane-cli renames without one)\n",
              stderr);
        return 1;
    }

    // The settings are read before anything else runs, and written at the very end.
    TSettings settings;
    const QString settingsFile = SettingsFilePath();
    LoadSettings(settings, settingsFile);
    struct SaveAtEnd
    {
        const TSettings& settings;
        const QString& file;
        ~SaveAtEnd() { SaveSettings(settings, file); }
    } saveAtEnd{settings, settingsFile};

    QApplication application(argc, argv);
    InstallChosenTranslations(application, settings.InterfaceLanguage);
    QApplication::setApplicationName(u"Morvane"_s);
    // The desktop finds the name and icon through the desktop file; a display name would
    // be appended to every window title.
    QGuiApplication::setDesktopFileName(u"morvane"_s);
    AccessKeys::giveEverywhere(application);
    bool anotherInstanceRunning = TestForAnotherInstance();
    TssSimpleIPC channel(&application);
    channel.setIPCName(InstanceName);

    const auto warn = [](const QString& text) { Prompts::tell(nullptr, TMessageKind::Warning, text); };
    if (ProcessCommandLineEarly(arguments, anotherInstanceRunning, channel, warn) == StartUpStep::Exit)
        return 0;

    TForm_Main mainWindow(settings, DataFolders::forThisProgram().presetsFolder());
    mainWindow.show();
    runCommand(&mainWindow, [&] { offerPassRecovery(&mainWindow, StateFolderPath()); });
    // Only the holder of the instance lock listens; a later start hands its paths over.
    if (!anotherInstanceRunning && !runCommand(&mainWindow, [&] { channel.Listen(); }))
        return 1;
    // Attached first: a question the command line raises (a foreign preset's scripts) lets
    // later starts hand their paths over meanwhile, and the window keeps them.
    mainWindow.attachChannel(channel);
    ProcessCommandLineLate(arguments, mainWindow);
    return application.exec();
}
