#include "util/DateTimeFormat.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestDateTimeFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data();
    void format();
};

namespace {

TDateTime dateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    DateTimeParts parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    parts.millisecond = millisecond;
    TDateTime value = 0;
    if (!TryEncodeDateTime(parts, value))
        qFatal("invalid test date");
    return value;
}

} // namespace

void TestDateTimeFormat::format_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<TDateTime>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // A Wednesday afternoon; the numeric rows agree with Free Pascal's FormatDateTime except where noted.
    const TDateTime wed = dateTime(2006, 11, 8, 14, 5, 9, 7);
    const TDateTime earlyMorning = dateTime(2006, 1, 2, 0, 3, 4, 56);
    const TDateTime midnight = dateTime(2006, 1, 2, 0, 0, 0, 0);
    const TDateTime noon = dateTime(2006, 1, 2, 12, 0, 0, 0);
    const TDateTime yearFive = dateTime(5, 3, 4, 0, 0, 0, 0);

    QTest::newRow("default pattern") << u"C"_s << wed << u"dd-mm-yyyy hh.nn.ss"_s << u"08-11-2006 14.05.09"_s;
    QTest::newRow("without leading zeros") << u"C"_s << earlyMorning << u"d-m-y h.n.s"_s << u"2-1-06 0.3.4"_s;
    QTest::newRow("year lengths") << u"C"_s << wed << u"yyy y yy yyyyy"_s << u"2006 06 06 2006"_s;
    QTest::newRow("years pad to four digits") << u"C"_s << yearFive << u"yyyy y"_s << u"0005 05"_s;
    QTest::newRow("m after h is minutes") << u"C"_s << wed << u"hh:mm"_s << u"14:05"_s;
    // Free Pascal forgets the hour at a blank and gives the month here.
    QTest::newRow("m after h across a blank, then month") << u"C"_s << wed << u"hh mm mm"_s << u"14 05 11"_s;
    QTest::newRow("another letter in between makes it the month")
        << u"C"_s << wed << u"hh x mm"_s << u"14 x 11"_s;
    QTest::newRow("m before h is the month") << u"C"_s << wed << u"mm hh"_s << u"11 14"_s;
    QTest::newRow("am/pm as written") << u"C"_s << wed << u"h am/pm"_s << u"2 pm"_s;
    QTest::newRow("AM/pm takes the written pm") << u"C"_s << wed << u"h AM/pm"_s << u"2 pm"_s;
    QTest::newRow("AM/pm takes the written AM") << u"C"_s << earlyMorning << u"h AM/pm"_s << u"12 AM"_s;
    QTest::newRow("a/p") << u"C"_s << wed << u"h a/p"_s << u"2 p"_s;
    QTest::newRow("A/P") << u"C"_s << earlyMorning << u"h A/P"_s << u"12 A"_s;
    QTest::newRow("noon is 12 pm") << u"C"_s << noon << u"h am/pm"_s << u"12 pm"_s;
    QTest::newRow("ampm from the locale, padded hour") << u"C"_s << wed << u"hh ampm"_s << u"02 PM"_s;
    QTest::newRow("12-hour clock for every hour before am/pm")
        << u"C"_s << wed << u"hh:nn hh am/pm"_s << u"02:05 02 pm"_s;
    QTest::newRow("quoted am/pm keeps the 24-hour clock") << u"C"_s << wed << u"h 'am/pm'"_s << u"14 am/pm"_s;
    QTest::newRow("am/pm after quoted text counts") << u"C"_s << wed << u"h \"x\" am/pm"_s << u"2 x pm"_s;
    QTest::newRow("milliseconds") << u"C"_s << wed << u"z zz zzz zzzz"_s << u"7 007 007 007"_s;
    QTest::newRow("long runs stay two digits") << u"C"_s << wed << u"hhh nnn sss"_s << u"14 05 09"_s;
    // Free Pascal joins runs of either case into one token.
    QTest::newRow("a run needs the same case") << u"C"_s << wed << u"dD"_s << u"88"_s;
    QTest::newRow("unclosed quote runs to the end") << u"C"_s << wed << u"hh'unclosed"_s << u"14unclosed"_s;
    QTest::newRow("two quoted texts side by side") << u"C"_s << wed << u"\"a\"\"b\""_s << u"ab"_s;
    QTest::newRow("a lone a and other characters stay") << u"C"_s << wed << u"aa q#1"_s << u"aa q#1"_s;
    QTest::newRow("era") << u"C"_s << wed << u"e ee g gg"_s << u"2006 2006 A.D. A.D."_s;

    QTest::newRow("C names") << u"C"_s << wed << u"ddd dddd aaa aaaa mmm mmmm mmmmm"_s
                             << u"Wed Wednesday Wed Wednesday Nov November November"_s;
    QTest::newRow("C separators") << u"C"_s << wed << u"d/m:y"_s << u"8/11:06"_s;
    QTest::newRow("C date formats") << u"C"_s << wed << u"ddddd|dddddd"_s
                                    << u"8 Nov 2006|Wednesday, 8 November 2006"_s;
    QTest::newRow("C time formats") << u"C"_s << wed << u"t|tt"_s << u"14:05:09|14:05:09"_s;
    QTest::newRow("empty pattern is c") << u"C"_s << wed << QString() << u"8 Nov 2006 14:05:09"_s;

    QTest::newRow("en_US c") << u"en_US"_s << wed << u"c"_s << u"11/8/06 2:05:09 PM"_s;
    QTest::newRow("en_US c at midnight has no time") << u"en_US"_s << midnight << u"c"_s << u"1/2/06"_s;
    QTest::newRow("en_US short time") << u"en_US"_s << earlyMorning << u"t"_s << u"12:03 AM"_s;
    QTest::newRow("en_US long date") << u"en_US"_s << wed << u"dddddd"_s << u"Wednesday, November 8, 2006"_s;

    QTest::newRow("ru_RU names") << u"ru_RU"_s << wed << u"ddd dddd mmm mmmm"_s << u"ср среда нояб. ноября"_s;
    QTest::newRow("ru_RU separators") << u"ru_RU"_s << wed << u"d/m/y h:n"_s << u"8.11.06 14:5"_s;
    QTest::newRow("ru_RU date formats")
        << u"ru_RU"_s << wed << u"ddddd|dddddd"_s << u"08.11.2006|среда, 8 ноября 2006 г."_s;
    QTest::newRow("ru_RU c") << u"ru_RU"_s << wed << u"c"_s << u"08.11.2006 14:05:09"_s;
    QTest::newRow("ru_RU era") << u"ru_RU"_s << wed << u"g"_s << u"н. э."_s;
}

void TestDateTimeFormat::format()
{
    QFETCH(QString, locale);
    QFETCH(TDateTime, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(FormatDateTime(pattern, value, QLocale(locale)), expected);
}

QTEST_GUILESS_MAIN(TestDateTimeFormat)
#include "TestDateTimeFormat.moc"
