#pragma once

#include <QList>
#include <QString>

/// "1023 bytes", "1,5 Kb" (the locale's decimal separator), "1 Mb", "2 Gb".
QString FormatFileSize(qint64 size);
/// 1234567 with "," gives "1,234,567"; for values of 0 and above.
QString FormatThousands(const QString& separator, qint64 value);
/// A size in bytes as the window shows it: digits grouped with the separator of the
/// window's locale ("1,234,567" in English, "1 234 567" in Russian).
QString FormatSizeInBytes(qint64 size);
/// The code units of s that are digits, in order.
QString ExtractDigits(const QString& s);
/// The ASCII digits of s read as one decimal number; 0 when none or too large.
qint64 DigitsToInt64(const QString& s);
/// Hexadecimal with an optional final "H"; 0 for anything else.
qint64 HexToInt64(const QString& s);

/// The list format of the table columns setting: "0|3|4|".
QString IntArrayToText(const QList<int>& values);
/// Splits at "|", skipping empty pieces and pieces that are not integers.
QList<int> TextToIntArray(const QString& text);
