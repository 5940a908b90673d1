#pragma once

#include "util/FileOperations.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

/// One finished run of the real morvane-cli.
struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline CliRun FinishedRun(QProcess& process)
{
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

/// With standard input: nothing (at its end at once), or the given bytes.
inline CliRun RunCli(const QStringList& arguments, const QString& program = QStringLiteral(MORVANE_CLI),
                     const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    return FinishedRun(process);
}

inline CliRun RunCliWithInput(const QStringList& arguments, const QByteArray& input)
{
    return RunCli(arguments, QStringLiteral(MORVANE_CLI), input);
}

/// Standard output is a pipe whose reader is already gone: every write to it fails
/// (and raises SIGPIPE), as when the reader of `| head` has had its lines.
inline CliRun RunCliIntoClosedPipe(const QStringList& arguments)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    close(ends[0]);
    const int writeEnd = ends[1];
    QProcess process;
    process.setChildProcessModifier([writeEnd] { dup2(writeEnd, STDOUT_FILENO); });
    process.start(QStringLiteral(MORVANE_CLI), arguments);
    process.closeWriteChannel();
    CliRun run = FinishedRun(process);
    close(writeEnd);
    if (process.exitStatus() == QProcess::CrashExit)
        run.status = 128 + process.exitCode(); // the signal that ended it
    return run;
}

inline QString MakeFile(const QString& path, const QByteArray& content = "x")
{
    FileWriteContent(path, content);
    return path;
}

/// A shell script that stands for the user's editor: it runs `body` with the file as $1.
inline QString WriteEditor(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("editor.sh"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + body + "\n") < 0)
        qFatal("cannot write the editor");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
