#include "util/MorvaneError.h"
#include "util/WideStrings.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestWideStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void positions();
    void editing();
    void padAndReverse();
    void caseMapping();
    void trimming();
    void strictUtf8_data();
    void strictUtf8();
    void lineBreaks();
    void nameOrder_data();
    void nameOrder();
};

void TestWideStrings::split_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("empty pieces are kept") << u"a;;b;"_s << u";"_s << QStringList{u"a"_s, {}, u"b"_s, {}};
    QTest::newRow("empty input gives one empty piece") << QString() << u","_s << QStringList{QString()};
    QTest::newRow("empty delimiter gives the input") << u"a,b"_s << QString() << QStringList{u"a,b"_s};
    QTest::newRow("long delimiter") << u"1<>2<>3"_s << u"<>"_s << QStringList{u"1"_s, u"2"_s, u"3"_s};
}

void TestWideStrings::split()
{
    QFETCH(QString, input);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, pieces);
    QCOMPARE(WideSplitString(input, delimiter), pieces);
}

void TestWideStrings::positions()
{
    QCOMPARE(WidePos(u"b"_s, u"abab"_s), 2);
    QCOMPARE(WidePos(QString(), u"abab"_s), 0);
    QCOMPARE(WidePosEx(u"ab"_s, u"abab"_s, 2), 3);
    QCOMPARE(WidePosEx(u"ab"_s, u"abab"_s, 4), 0);
    QCOMPARE(WidePosEx(u"ab"_s, u"abab"_s, 9), 0);
    QCOMPARE(WidePosEx(u"a"_s, u"a"_s, 0), 0);
    QCOMPARE(WidePosEx(u"a"_s, u"a"_s, -1), 0);
    QCOMPARE(WideGetChar(u"xyz"_s, 3), QChar(u'z'));
    QVERIFY_THROWS_EXCEPTION(MorvaneError, WideGetChar(u"xyz"_s, 4));
}

void TestWideStrings::editing()
{
    QCOMPARE(WideCopy(u"abcdef"_s, 5, 10), u"ef"_s);
    QCOMPARE(WideCopy(u"abc"_s, 4, 1), QString());

    QString s = u"abc"_s;
    WideInsert(u"XY"_s, s, 2);
    QCOMPARE(s, u"aXYbc"_s);
    WideInsert(u"!"_s, s, 99);
    QCOMPARE(s, u"aXYbc!"_s);

    WideDelete(s, 2, 2);
    QCOMPARE(s, u"abc!"_s);
    WideDelete(s, 0, 2);
    WideDelete(s, 9, 2);
    QCOMPARE(s, u"abc!"_s);
    WideDelete(s, 3, 100);
    QCOMPARE(s, u"ab"_s);

    WideSetLength(s, 1);
    QCOMPARE(s, u"a"_s);
    TStringsArray a{u"x"_s};
    WideArraySetLength(a, 3);
    QCOMPARE(a, (QStringList{u"x"_s, {}, {}}));
}

void TestWideStrings::padAndReverse()
{
    QCOMPARE(WidePadLeft(u"7"_s, u'0', 3), u"007"_s);
    QCOMPARE(WidePadLeft(u"1234"_s, u'0', 3), u"1234"_s);
    QCOMPARE(WideReverse(u"abc"_s), u"cba"_s);
    QCOMPARE(WideReverse(QString()), QString());
}

void TestWideStrings::caseMapping()
{
    // Per code unit: ß keeps its length, escapes and surrogate halves stay.
    QCOMPARE(WideUpperCase(u"straße ǆ ÿ ı"_s), u"STRAßE Ǆ Ÿ I"_s);
    QCOMPARE(WideLowerCase(u"ÀÉ Ω Ǆ"_s), u"àé ω ǆ"_s);
    const QString escaped = u"a\uF7E9😀"_s;
    QCOMPARE(WideUpperCase(escaped), u"A\uF7E9😀"_s);
}

void TestWideStrings::trimming()
{
    QCOMPARE(TrimBlanks(u"\t a b \r\n"_s), u"a b"_s);
    QCOMPARE(RemoveAmpersands(u"  &Save && go\t"_s), u"Save  go"_s);
}

void TestWideStrings::strictUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("valid") << QByteArray("a\xD1\x8F\xF0\x9F\x98\x80") << u"aя\U0001F600"_s;
    QTest::newRow("a byte-order mark is a character") << QByteArray("\xEF\xBB\xBF"
                                                                    "a")
                                                      << u"\uFEFFa"_s;
    QTest::newRow("stray byte") << QByteArray("ab\xFF") << QString();
    QTest::newRow("truncated sequence") << QByteArray("a\xD1") << QString();
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QString();
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QString();
}

void TestWideStrings::strictUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Utf8ToWideOrEmpty(bytes), expected);
}

void TestWideStrings::lineBreaks()
{
    QCOMPARE(WithCrLfLineBreaks(u"a\nb\r\nc\rd\r\r\n\n"_s), u"a\r\nb\r\nc\r\nd\r\n\r\n\r\n"_s);
    QCOMPARE(WithCrLfLineBreaks(u"\r"_s), u"\r\n"_s);
}

void TestWideStrings::nameOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b"); // comes after a

    QTest::newRow("letter case is folded first") << u"a.txt"_s << u"B.txt"_s;
    QTest::newRow("names equal but for case: upper case first") << u"IMG.jpg"_s << u"img.jpg"_s;
    QTest::newRow("the first difference decides, not the case of an earlier one") << u"Ab"_s << u"aC"_s;
    QTest::newRow("a prefix first") << u"photo"_s << u"photo1"_s;
    QTest::newRow("digits one by one") << u"IMG_10.jpg"_s << u"IMG_9.jpg"_s;
    QTest::newRow("a dot before digits") << u"x.jpg"_s << u"x1.jpg"_s;
    QTest::newRow("upper-case letters before the underscore") << u"z"_s << u"_a"_s;
    QTest::newRow("code units, not the locale") << u"Z"_s << u"ä"_s;
    QTest::newRow("Cyrillic folded too") << u"ё"_s << u"Я"_s;
    QTest::newRow("code units: a surrogate pair before U+FFFD") << u"\U0001F600"_s << u"\uFFFD"_s;
}

void TestWideStrings::nameOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);

    QVERIFY(CompareNames(a, b) < 0);
    QVERIFY(CompareNames(b, a) > 0);
    QCOMPARE(CompareNames(a, a), 0);
    QStringList names{b, a};
    SortByName(names);
    QCOMPARE(names, (QStringList{a, b}));
}

QTEST_GUILESS_MAIN(TestWideStrings)
#include "TestWideStrings.moc"
