#include "util/DateTime.h"

#include <cmath>
#include <ctime>

namespace {

constexpr qint64 kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

void CivilFromDays(qint64 z, DateTimeParts& parts)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    parts.day = int(doy - (153 * mp + 2) / 5 + 1);
    parts.month = int(mp < 10 ? mp + 3 : mp - 9);
    parts.year = int(qint64(yoe) + era * 400 + (parts.month <= 2));
}

// Joins a day number (relative to 1899-12-30) and a time-of-day fraction.
TDateTime JoinDayAndTime(qint64 day, double timeOfDay)
{
    return day >= 0 ? double(day) + timeOfDay : double(day) - timeOfDay;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// glibc loads the zone on the first conversion and keeps it for localtime_r;
// calling tzset here once makes that explicit and keeps later calls cheap.
const bool kZoneLoaded = [] {
    tzset();
    return true;
}();

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

} // namespace

bool TryEncodeDateTime(const DateTimeParts& parts, TDateTime& result)
{
    if (!IsValidDate(parts.year, parts.month, parts.day) || parts.hour < 0 || parts.hour > 23
        || parts.minute < 0 || parts.minute > 59 || parts.second < 0 || parts.second > 59
        || parts.millisecond < 0 || parts.millisecond > 999)
        return false;
    const qint64 day = DaysFromCivil(parts.year, unsigned(parts.month), unsigned(parts.day)) + kUnixEpochDays;
    const qint64 ms =
        ((qint64(parts.hour) * 60 + parts.minute) * 60 + parts.second) * 1000 + parts.millisecond;
    result = JoinDayAndTime(day, double(ms) / double(kMsPerDay));
    return true;
}

DateTimeParts DecodeDateTime(TDateTime value)
{
    DateTimeParts parts;
    if (!std::isfinite(value))
        return parts;
    qint64 day = qint64(std::trunc(value));
    qint64 ms = std::llround(std::fabs(value - double(day)) * double(kMsPerDay));
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++day;
    }
    CivilFromDays(day - kUnixEpochDays, parts);
    parts.hour = int(ms / 3'600'000);
    parts.minute = int(ms / 60'000 % 60);
    parts.second = int(ms / 1000 % 60);
    parts.millisecond = int(ms % 1000);
    // 1899-12-30 was a Saturday.
    parts.dayOfWeek = int(((day % 7) + 7 + 6) % 7) + 1;
    return parts;
}

TDateTime DateTimeFromUnixTime(qint64 seconds, qint64 nanoseconds)
{
    Q_UNUSED(kZoneLoaded);
    const time_t t = time_t(seconds);
    struct tm local = {};
    if (!localtime_r(&t, &local))
        return kUnknownTime;
    const qint64 localSeconds = seconds + local.tm_gmtoff;
    qint64 day = localSeconds / 86400;
    qint64 secondOfDay = localSeconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --day;
    }
    const double timeOfDay = (double(secondOfDay) + double(nanoseconds) / 1e9) / 86400.0;
    return JoinDayAndTime(day + kUnixEpochDays, timeOfDay);
}

TDateTime Now()
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTimeFromUnixTime(now.tv_sec, now.tv_nsec);
}

qint64 SecondsBetween(TDateTime a, TDateTime b)
{
    const qint64 ms = std::llround((b - a) * double(kMsPerDay));
    return ms / 1000;
}

TDateTime ShiftByMinutes(TDateTime value, qint64 minutes)
{
    const DateTimeParts parts = DecodeDateTime(value);
    const qint64 msOfDay =
        ((qint64(parts.hour) * 60 + parts.minute) * 60 + parts.second) * 1000 + parts.millisecond;
    // On a plain count of milliseconds, so the calendar decides where a shift lands.
    qint64 ms = DaysFromCivil(parts.year, unsigned(parts.month), unsigned(parts.day)) * kMsPerDay + msOfDay
                + minutes * 60'000;
    qint64 day = ms / kMsPerDay;
    ms %= kMsPerDay;
    if (ms < 0) {
        ms += kMsPerDay;
        --day;
    }
    DateTimeParts shifted;
    CivilFromDays(day, shifted);
    shifted.hour = int(ms / 3'600'000);
    shifted.minute = int(ms / 60'000 % 60);
    shifted.second = int(ms / 1000 % 60);
    shifted.millisecond = int(ms % 1000);
    TDateTime result = kUnknownTime;
    return TryEncodeDateTime(shifted, result) ? result : kUnknownTime;
}
