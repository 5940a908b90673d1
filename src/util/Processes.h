#pragma once

#include "util/StopToken.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

/// The result of ExecuteProgram and ExecConsoleApp when the program cannot be started.
inline constexpr std::uint32_t kProgramNotStarted = 4294967295u;

/// Splits a command line into words by the shell's quoting rules: blanks separate words,
/// single quotes keep everything literally, double quotes keep everything but a backslash
/// before $ ` " \ or a line break, and a backslash outside quotes takes the next byte as it is.
/// Nothing is expanded and no shell runs. No value when a quote is left open.
std::optional<QList<QByteArray>> SplitCommandWords(const QByteArray& commandLine);

/// Starts a command line (UTF-8) detached in a session of its own, with its standard streams
/// on /dev/null and no other inherited descriptor. With waitForProgram, waits for the end and
/// gives the exit code (128 + the signal number for a program killed by a signal); otherwise
/// gives 0 as soon as the program runs. kProgramNotStarted when it cannot be started.
/// A pressed stop token ends the wait early and kills the program's session (exit code 137).
std::uint32_t ExecuteProgram(const QByteArray& command, bool waitForProgram, const StopToken* stop = nullptr);

/// ExecuteProgram for a program given by its arguments, the first naming it.
std::uint32_t RunProgram(const QList<QByteArray>& arguments, bool waitForProgram,
                         const StopToken* stop = nullptr);

/// Runs a command line (UTF-8) with its standard output and standard error on one pipe and
/// an empty standard input, and collects what it writes until it has ended and the pipe is
/// drained (a descendant that keeps the pipe open does not hold us up). Each read is cut at
/// its first zero byte. Gives the exit code, or kProgramNotStarted with an empty output. The
/// program runs in a process group of its own: a pressed stop token kills that group and gives
/// what was read so far (exit code 137).
std::uint32_t ExecConsoleApp(const QByteArray& commandLine, QByteArray& output,
                             const StopToken* stop = nullptr);
