#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdio>

class TRenFiles;

enum class CliFormat { Lines, Json };

/// Every entry in list order to stream: path, new name and state.
void WriteEntries(FILE* stream, const TRenFiles& files, CliFormat format);
/// A field of a line, with tab, line feed, carriage return and backslash escaped.
QByteArray EscapeField(QByteArrayView field);
