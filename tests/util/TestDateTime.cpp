#include "util/DateTime.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace Qt::Literals::StringLiterals;

class TestDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodeDecode_data();
    void encodeDecode();
    void invalidParts();
    void unixTimesInAZone_data();
    void unixTimesInAZone();
    void secondsBetween();
    void shiftByMinutes_data();
    void shiftByMinutes();
    void cleanupTestCase();
};

void TestDateTime::encodeDecode_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("dayOfWeek");

    QTest::newRow("day zero is a Saturday") << 1899 << 12 << 30 << 0 << 0 << 0.0 << 7;
    QTest::newRow("the Unix epoch") << 1970 << 1 << 1 << 0 << 0 << 25569.0 << 5;
    QTest::newRow("noon of a leap day") << 2024 << 2 << 29 << 12 << 0 << 45351.5 << 5;
    QTest::newRow("before day zero the time runs forwards") << 1899 << 12 << 29 << 6 << 0 << -1.25 << 6;
    QTest::newRow("year one") << 1 << 1 << 1 << 0 << 0 << -693593.0 << 2;
}

void TestDateTime::encodeDecode()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(double, value);
    QFETCH(int, dayOfWeek);

    DateTimeParts parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    TDateTime encoded = 0;
    QVERIFY(TryEncodeDateTime(parts, encoded));
    QCOMPARE(encoded, value);

    const DateTimeParts decoded = DecodeDateTime(value);
    QCOMPARE(decoded.year, year);
    QCOMPARE(decoded.month, month);
    QCOMPARE(decoded.day, day);
    QCOMPARE(decoded.hour, hour);
    QCOMPARE(decoded.minute, minute);
    QCOMPARE(decoded.dayOfWeek, dayOfWeek);
}

void TestDateTime::invalidParts()
{
    TDateTime value = 0;
    DateTimeParts parts;
    parts.year = 2023;
    parts.month = 2;
    parts.day = 29;
    QVERIFY(!TryEncodeDateTime(parts, value));
    parts.day = 28;
    parts.hour = 24;
    QVERIFY(!TryEncodeDateTime(parts, value));

    // A time a hair before midnight rounds into the next day, not to 24:00.
    const DateTimeParts rounded = DecodeDateTime(45351.0 - 1e-10);
    QCOMPARE(rounded.day, 29);
    QCOMPARE(rounded.hour, 0);
}

void TestDateTime::unixTimesInAZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("hour");

    QTest::newRow("UTC") << QByteArray("UTC0") << qint64(1700000000) << 22;
    QTest::newRow("central Europe in winter")
        << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << qint64(1700000000) << 23;
    QTest::newRow("central Europe in summer")
        << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << qint64(1690000000) << 6;
    QTest::newRow("west of Greenwich before 1970") << QByteArray("EST5") << qint64(-86400) << 19;
}

void TestDateTime::unixTimesInAZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, seconds);
    QFETCH(int, hour);

    qputenv("TZ", zone);
    tzset();
    const TDateTime value = DateTimeFromUnixTime(seconds, 500'000'000);
    const DateTimeParts parts = DecodeDateTime(value);
    QCOMPARE(parts.hour, hour);
    QCOMPARE(parts.millisecond, 500);
    struct tm expected = {};
    const time_t t = time_t(seconds);
    localtime_r(&t, &expected);
    QCOMPARE(parts.day, expected.tm_mday);
    QCOMPARE(parts.minute, expected.tm_min);

    // Far beyond any calendar the system can convert.
    QCOMPARE(DateTimeFromUnixTime(std::numeric_limits<qint64>::max()), kUnknownTime);
}

void TestDateTime::secondsBetween()
{
    QCOMPARE(SecondsBetween(45351.0, 45351.0 + 1.0 / 86400), 1);
    QCOMPARE(SecondsBetween(45352.0, 45351.0), -86400);
    QCOMPARE(SecondsBetween(0, 1.5 / 86400), 1);
}

void TestDateTime::shiftByMinutes_data()
{
    QTest::addColumn<QString>("from"); // yyyy-MM-dd hh:mm:ss.zzz
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("to");

    QTest::newRow("forward across midnight")
        << u"2024-05-07 23:50:00.000"_s << qint64(20) << u"2024-05-08 00:10:00.000"_s;
    QTest::newRow("back across midnight")
        << u"2024-05-08 00:10:30.250"_s << qint64(-30) << u"2024-05-07 23:40:30.250"_s;
    QTest::newRow("over a month end")
        << u"2023-04-30 22:00:00.000"_s << qint64(3 * 60) << u"2023-05-01 01:00:00.000"_s;
    QTest::newRow("onto a leap day") << u"2024-02-28 12:00:00.000"_s << qint64(24 * 60)
                                     << u"2024-02-29 12:00:00.000"_s;
    QTest::newRow("over February of a common year")
        << u"2023-02-28 12:00:00.000"_s << qint64(24 * 60) << u"2023-03-01 12:00:00.000"_s;
    QTest::newRow("back over a year end by days")
        << u"2020-01-01 08:00:00.000"_s << qint64(-2 * 24 * 60 - 9 * 60) << u"2019-12-29 23:00:00.000"_s;
    QTest::newRow("before day zero") << u"1899-12-30 01:00:00.000"_s << qint64(-120)
                                     << u"1899-12-29 23:00:00.000"_s;
    QTest::newRow("nothing") << u"2001-06-09 15:17:32.000"_s << qint64(0) << u"2001-06-09 15:17:32.000"_s;
}

void TestDateTime::shiftByMinutes()
{
    QFETCH(QString, from);
    QFETCH(qint64, minutes);
    QFETCH(QString, to);

    const auto parse = [](const QString& text) {
        const QDateTime parsed = QDateTime::fromString(text, u"yyyy-MM-dd hh:mm:ss.zzz"_s);
        DateTimeParts parts;
        parts.year = parsed.date().year();
        parts.month = parsed.date().month();
        parts.day = parsed.date().day();
        parts.hour = parsed.time().hour();
        parts.minute = parsed.time().minute();
        parts.second = parsed.time().second();
        parts.millisecond = parsed.time().msec();
        TDateTime value = 0;
        [&] { QVERIFY(TryEncodeDateTime(parts, value)); }();
        return value;
    };
    const DateTimeParts shifted = DecodeDateTime(ShiftByMinutes(parse(from), minutes));
    const DateTimeParts expected = DecodeDateTime(parse(to));
    QCOMPARE(QDate(shifted.year, shifted.month, shifted.day),
             QDate(expected.year, expected.month, expected.day));
    QCOMPARE(QTime(shifted.hour, shifted.minute, shifted.second, shifted.millisecond),
             QTime(expected.hour, expected.minute, expected.second, expected.millisecond));
    // Past the calendar's last day there is no date.
    QCOMPARE(ShiftByMinutes(parse(u"9999-12-31 23:59:00.000"_s), 1), kUnknownTime);
}

void TestDateTime::cleanupTestCase()
{
    qunsetenv("TZ");
    tzset();
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "TestDateTime.moc"
