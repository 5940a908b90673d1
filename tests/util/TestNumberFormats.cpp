#include "util/NumberFormats.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestNumberFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileSize_data();
    void fileSize();
    void numbers();
    void intArrays();
};

void TestNumberFormats::fileSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative") << qint64(-1) << u"-1 bytes"_s;
    QTest::newRow("below a kilobyte") << qint64(1023) << u"1023 bytes"_s;
    QTest::newRow("one kilobyte") << qint64(1024) << u"1 Kb"_s;
    QTest::newRow("one and a half") << qint64(1536) << u"1.5 Kb"_s;
    QTest::newRow("rounded to two decimals") << qint64(1024 * 1024 - 1) << u"1024 Kb"_s;
    QTest::newRow("one megabyte") << qint64(1048576) << u"1 Mb"_s;
    QTest::newRow("gigabytes") << qint64(1073741824) * 3 + 1073741824 / 4 << u"3.25 Gb"_s;
}

void TestNumberFormats::fileSize()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(FormatFileSize(size), text);
}

void TestNumberFormats::numbers()
{
    QCOMPARE(FormatThousands(u","_s, 1234567), u"1,234,567"_s);
    QCOMPARE(FormatThousands(u" "_s, 123), u"123"_s);
    QCOMPARE(FormatThousands(u"."_s, 1000), u"1.000"_s);
    QCOMPARE(FormatThousands(u","_s, 0), u"0"_s);

    QCOMPARE(ExtractDigits(u"a1b٢3"_s), u"1٢3"_s);
    QCOMPARE(DigitsToInt64(u"IMG_0042 (2)"_s), 422);
    QCOMPARE(DigitsToInt64(u"none"_s), 0);
    QCOMPARE(DigitsToInt64(u"99999999999999999999"_s), 0);
    QCOMPARE(DigitsToInt64(u"٢"_s), 0);

    QCOMPARE(HexToInt64(u"1Fh"_s), 31);
    QCOMPARE(HexToInt64(u"ff"_s), 255);
    QCOMPARE(HexToInt64(u"1G"_s), 0);
    QCOMPARE(HexToInt64(QString()), 0);
    QCOMPARE(HexToInt64(u"H"_s), 0);
    QCOMPARE(HexToInt64(u"FFFFFFFFFFFFFFFF"_s), -1);
    QCOMPARE(HexToInt64(u"10000000000000000"_s), 0);
}

void TestNumberFormats::intArrays()
{
    QCOMPARE(IntArrayToText({0, 3, 4}), u"0|3|4|"_s);
    QCOMPARE(IntArrayToText({}), QString());
    QCOMPARE(TextToIntArray(u"4|0|99|x||3|-2"_s), (QList<int>{4, 0, 99, 3, -2}));
}

QTEST_GUILESS_MAIN(TestNumberFormats)
#include "TestNumberFormats.moc"
