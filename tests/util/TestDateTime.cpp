#include "util/DateTime.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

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

void TestDateTime::cleanupTestCase()
{
    qunsetenv("TZ");
    tzset();
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "TestDateTime.moc"
