#pragma once

#include <QList>
#include <QString>

/// "1023 bytes", "1,5 Kb" (the locale's decimal separator), "1 Mb", "2 Gb".
QString FormatFileSize(qint64 size);
/// 1234567 with "," gives "1,234,567"; for values of 0 and above.
QString FormatThousands(QChar separator, qint64 value);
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
