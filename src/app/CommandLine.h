#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class TssSimpleIPC;

/// What the main window does for the command line once it exists.
class TCommandLineHost
{
public:
    virtual ~TCommandLineHost() = default;
    /// Adds each path in order inside one update of the table.
    virtual void AddPaths(const QStringList& paths) = 0;
    /// Loads a preset file by its full path; a missing file loads nothing and says nothing.
    virtual void LoadPresetFile(const QString& fileName) = 0;
};

enum class StartUpStep { Continue, Exit };

/// How long a hand-off keeps trying to reach the running instance before it gives up.
inline constexpr std::chrono::milliseconds kHandOffPatience{5000};

/// The arguments after the program's own path, each decoded as a file name so that bytes
/// that are not UTF-8 survive.
QStringList CommandLineArguments(int argc, const char* const argv[]);

/// "--help" and "--version" print their text; true when one of them was given. They need
/// neither a display nor the settings, so start-up asks this before anything else; the
/// help is in the language the environment asks for.
bool PrintInformationSwitch(const QStringList& arguments);

/// The switches that end the process before any window exists: "--help" and "--version"
/// print, "--uninstall" removes the shell integration (and shows the warning when another
/// instance runs), and "--enqueue" while another instance
/// runs hands every further argument, made absolute, to that instance. If the instance does
/// not take them all within the patience (it is still starting, ending, or gone), the rest
/// stay in arguments behind "--enqueue" and this process starts as an instance of its own
/// with them, so no path is dropped; if the instance lock fell free meanwhile, this process
/// holds it now and anotherInstanceRunning turns false. Switches count in the first argument
/// only and are case-sensitive.
StartUpStep ProcessCommandLineEarly(QStringList& arguments, bool& anotherInstanceRunning,
                                    TssSimpleIPC& channel,
                                    const std::function<void(const QString& text)>& showWarning,
                                    std::chrono::milliseconds patience = kHandOffPatience);

/// After the main window exists: "--load" loads the preset file of the second argument;
/// anything else adds every argument as a path ("--enqueue" itself left out).
void ProcessCommandLineLate(const QStringList& arguments, TCommandLineHost& host);
