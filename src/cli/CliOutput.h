#pragma once

#include <QByteArray>

class TRenFiles;

enum class CliFormat { Lines, Json };

/// Every entry in list order: path, new name and state.
QByteArray FormatEntries(const TRenFiles& files, CliFormat format);
/// A field of a line, with tab, line feed, carriage return and backslash escaped.
QByteArray EscapeField(const QByteArray& field);
