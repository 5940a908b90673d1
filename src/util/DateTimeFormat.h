#pragma once

#include "util/DateTime.h"

#include <QLocale>
#include <QString>

/// Formats `value` by a date-time pattern, read left to right. A token's letter is recognised
/// in either case, and a run of one identical character forms one token ("dd" is one token,
/// "dD" two):
///   d dd           day of the month, without / with a leading zero
///   ddd dddd       the locale's short / long day name (also aaa, aaaa)
///   ddddd dddddd+  the locale's short / long date format
///   m mm           month number; minutes when the last letter token before it was an hour
///   mmm mmmm+      the locale's short / long month name
///   y yy           year modulo 100 in two digits; yyy and longer: the year in four digits
///   h hh           hour; on the 12-hour clock when am/pm, a/p or ampm follows outside quotes
///   n nn, s ss     minutes, seconds;  z: milliseconds, zz and longer: in three digits
///   t tt           the locale's short / long time format
///   c              short date, then a blank and the long time unless the time is 00:00:00
///   e ee, g gg     year of the era, era name
///   am/pm a/p      as written in the pattern, by the hour;  ampm: the locale's text
///   / :            the locale's date / time separator
///   "text" 'text'  the text unchanged; any other character stands for itself
/// Locale formats are expanded in turn, two levels deep. An empty pattern means "c".
QString FormatDateTime(const QString& pattern, TDateTime value, const QLocale& locale = QLocale::system());
