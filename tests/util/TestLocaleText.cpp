#include "util/LocaleText.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestLocaleText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void equality_data();
    void equality();
    void plainTextAgreesWithTheCollator();
    void classes();
    void orderIsTheLocales();
};

void TestLocaleText::initTestCase()
{
    // The test environment runs in the C locale; take a real one so that the
    // collator, not a byte comparison, answers.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestLocaleText::equality_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("equalIgnoringCase");

    QTest::newRow("same ASCII") << u"abc"_s << u"abc"_s << true << true;
    QTest::newRow("ASCII case") << u"aBc"_s << u"AbC"_s << false << true;
    QTest::newRow("different ASCII") << u"abc"_s << u"abd"_s << false << false;
    QTest::newRow("Cyrillic case") << u"Жук"_s << u"жУК"_s << false << true;
    QTest::newRow("composed and decomposed") << u"\u00e9"_s << u"e\u0301"_s << true << true;
    QTest::newRow("accent is not case") << u"e"_s << u"\u00e9"_s << false << false;
    QTest::newRow("empty") << QString() << QString() << true << true;
}

void TestLocaleText::equality()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QFETCH(bool, equalIgnoringCase);
    QCOMPARE(LocaleTextEqual(a, b), equal);
    QCOMPARE(LocaleTextEqualIgnoringCase(a, b), equalIgnoringCase);
    QCOMPARE(LocaleCompareText(a, b) == 0, equal);
    QCOMPARE(LocaleCompareTextIgnoringCase(a, b) == 0, equalIgnoringCase);
}

void TestLocaleText::plainTextAgreesWithTheCollator()
{
    // Every pair of the characters that skip the collator, asked both ways.
    QString chars;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        chars += QChar(c);
    for (char16_t c = 0xC0; c <= 0xFF; ++c)
        chars += QChar(c);
    for (char16_t c = 0x0400; c <= 0x045F; ++c)
        chars += QChar(c);
    QCollator sensitive(QLocale{});
    sensitive.setCaseSensitivity(Qt::CaseSensitive);
    QCollator insensitive(QLocale{});
    insensitive.setCaseSensitivity(Qt::CaseInsensitive);
    for (const QChar a : std::as_const(chars)) {
        for (const QChar b : std::as_const(chars)) {
            const QStringView x(&a, 1);
            const QStringView y(&b, 1);
            if (LocaleTextEqual(x, y) != (sensitive.compare(x, y) == 0)
                || LocaleTextEqualIgnoringCase(x, y) != (insensitive.compare(x, y) == 0))
                QFAIL(qPrintable(u"%1 %2"_s.arg(a.unicode(), 0, 16).arg(b.unicode(), 0, 16)));
        }
    }
}

void TestLocaleText::classes()
{
    QVERIFY(IsLocaleLetter(u'я') && IsLocaleLetter(u'Q') && !IsLocaleLetter(u'1'));
    QVERIFY(IsLocaleDigit(u'7') && IsLocaleDigit(QChar(0x0663)) && !IsLocaleDigit(u'x'));
    QVERIFY(IsLocaleLetterOrDigit(u'5') && IsLocaleLetterOrDigit(u'Ё') && !IsLocaleLetterOrDigit(u'\''));
    QVERIFY(IsLocaleUpper(u'Ё') && !IsLocaleUpper(u'ё') && !IsLocaleUpper(u'1'));
    QVERIFY(IsLocaleLower(u'ё') && !IsLocaleLower(u'Ё'));
    QVERIFY(IsLocaleSpace(u'\n') && IsLocaleSpace(QChar(0xA0)) && !IsLocaleSpace(u'_'));
    QVERIFY(IsLocaleBlank(u'\t') && IsLocaleBlank(u' ') && !IsLocaleBlank(u'\n'));
    QVERIFY(IsLocalePunct(u'$') && IsLocalePunct(u'+') && IsLocalePunct(u'«') && !IsLocalePunct(u'a'));
    QVERIFY(IsLocaleControl(u'\x01') && !IsLocaleControl(u' '));
    QVERIFY(IsLocaleHexDigit(u'f') && IsLocaleHexDigit(u'C') && !IsLocaleHexDigit(u'g'));
}

void TestLocaleText::orderIsTheLocales()
{
    QCOMPARE(LocaleCompareText(u"ель", u"ёж"), 1); // ё sorts as е, so л and ж decide
    QCOMPARE(LocaleCompareText(u"b", u"a"), 1);
    QCOMPARE(LocaleCompareTextIgnoringCase(u"Б", u"а"), 1);
}

QTEST_GUILESS_MAIN(TestLocaleText)
#include "TestLocaleText.moc"
