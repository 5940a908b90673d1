#pragma once

#include "app/Instance.h"
#include "app/TssSimpleIPC.h"
#include "ui/TForm_Main.h"

#include <QFile>
#include <QProcess>
#include <QString>

/// The main window as the program starts it: shown, and listening for the paths later
/// starts hand over.
struct ListeningWindow
{
    TForm_Main window;
    TssSimpleIPC channel;

    ListeningWindow(TSettings& settings, const QString& presetsFolder) : window(settings, presetsFolder)
    {
        window.show();
        channel.setIPCName(InstanceName);
        channel.Listen();
        window.attachChannel(channel);
    }
};

/// A later start of the program, offscreen, from a copy at `copyPath`: away from the build
/// folder, the program keeps its settings in the test's home instead of beside itself.
struct SecondStart
{
    QString program;
    QProcess process;

    SecondStart(const QString& executable, const QString& copyPath) : program(copyPath)
    {
        if (!QFile::copy(executable, program))
            qFatal("cannot copy the program to %s", qPrintable(program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
    }

    void start(const QStringList& arguments) { process.start(program, arguments); }
};
