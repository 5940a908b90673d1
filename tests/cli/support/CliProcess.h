#pragma once

#include "util/FileOperations.h"

#include <QProcess>
#include <QStringList>

/// One finished run of the real morvane-cli.
struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline CliRun RunCli(const QStringList& arguments, const QString& program = QStringLiteral(MORVANE_CLI))
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QString MakeFile(const QString& path, const QByteArray& content = "x")
{
    FileWriteContent(path, content);
    return path;
}
