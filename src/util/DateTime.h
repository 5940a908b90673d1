#pragma once

#include <QtGlobal>

#include <limits>

// The program's date-time value: days since 1899-12-30 00:00 in local time, the
// fraction being the time of day. Before that day the whole part counts days
// backwards and the fraction still runs forwards (-1.25 is 1899-12-29 06:00).
using TDateTime = double;

/// A time that could not be read or converted; no real file time is this small.
constexpr TDateTime kUnknownTime = std::numeric_limits<double>::denorm_min();
/// Days from 1899-12-30 to 1970-01-01.
constexpr int kUnixEpochDays = 25569;

struct DateTimeParts
{
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 6; // 1 = Sunday .. 7 = Saturday
};

/// False when a part is out of range (hour 24 is refused, years 1..9999).
bool TryEncodeDateTime(const DateTimeParts& parts, TDateTime& result);
/// Parts rounded to the millisecond; the day of week is filled in.
DateTimeParts DecodeDateTime(TDateTime value);

/// A point in time given in seconds and nanoseconds since 1970 UTC, as local
/// time. The zone is loaded once per process; kUnknownTime when the system
/// cannot convert the time.
TDateTime DateTimeFromUnixTime(qint64 seconds, qint64 nanoseconds = 0);
TDateTime Now();
/// Where a window reads the present moment: Now, or a fixed one where a picture must not
/// change from run to run.
using Clock = TDateTime (*)();

/// Whole seconds from a to b, cut toward zero; differences are first rounded to
/// the millisecond so that a second that doubles cannot quite reach still counts.
qint64 SecondsBetween(TDateTime a, TDateTime b);

/// The value moved by whole minutes on the calendar (across days, month ends and leap
/// days); kUnknownTime when the result falls outside the years 1 to 9999.
TDateTime ShiftByMinutes(TDateTime value, qint64 minutes);
