#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdio>

class TRenFiles;

/// Lines: tab-separated escaped fields, one entry a line. NulFields: the same fields
/// as their bytes, each ended by a NUL, for scripts (no name holds a NUL).
enum class CliFormat { Lines, NulFields, Json };

/// Every entry in list order to stream: path, new name and state.
void WriteEntries(FILE* stream, const TRenFiles& files, CliFormat format);
/// A field of a line, with tab, line feed, carriage return and backslash escaped.
QByteArray EscapeField(QByteArrayView field);
