#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// Standard output and error. A write that fails (the reader of a pipe gone, a full
// disk) is remembered and the stream takes nothing more, so a run that renames goes on
// and says so at its end instead of dying halfway.

/// Writes bytes to stream (stdout or stderr) and flushes it.
void WriteTo(FILE* stream, const QByteArray& bytes);
/// The errno of the first failed write to standard output, or 0.
int StandardOutputError();
/// A message on standard error: every line after "morvane-cli: ", the engine's
/// carriage returns taken as line breaks, empty lines left out.
void TellOnStandardError(const QString& text);
