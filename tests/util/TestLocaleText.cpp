#include "util/LocaleText.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestLocaleText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void equality_data();
    void equality();
    void shortcutsAgreeWithTheFullComparison();
    void plainSearchFindsWhatQtsSearchFinds();
    void classes();
    void digitsAreDecimalDigitsOnly();
    void orderIsTheLocales();
    void sortKeysOrderAsTheComparison();
};

void TestLocaleText::init()
{
    // The test environment runs in the C locale; take a real one so that the
    // collator, not a byte comparison, orders.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestLocaleText::cleanup() { QLocale::setDefault(QLocale::c()); }

void TestLocaleText::equality_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("equalIgnoringCase");

    struct Case
    {
        const char* name;
        QString a;
        QString b;
        bool equal;
        bool equalIgnoringCase;
    };
    const Case cases[] = {
        {"same ASCII", u"abc"_s, u"abc"_s, true, true},
        {"ASCII case", u"aBc"_s, u"AbC"_s, false, true},
        {"different ASCII", u"abc"_s, u"abd"_s, false, false},
        {"Cyrillic case", u"Жук"_s, u"жУК"_s, false, true},
        {"composed and decomposed", u"\u00e9"_s, u"e\u0301"_s, true, true},
        {"composed and decomposed upper case", u"\u00e9"_s, u"E\u0301"_s, false, true},
        {"composed letter without an upper case", u"\u01f0"_s, u"J\u030c"_s, false, true},
        {"Kelvin sign is K", u"\u212a"_s, u"K"_s, true, true},
        {"accent is not case", u"e"_s, u"\u00e9"_s, false, false},
        {"full width", u"\uff21"_s, u"A"_s, false, false},
        {"full width lower", u"\uff41"_s, u"A"_s, false, false},
        {"full width digit", u"\uff12"_s, u"2"_s, false, false},
        {"superscript", u"\u00b2"_s, u"2"_s, false, false},
        {"circled", u"\u2460"_s, u"1"_s, false, false},
        {"ordinal indicator", u"\u00aa"_s, u"a"_s, false, false},
        {"ligature", u"\ufb01"_s, u"fi"_s, false, false},
        {"kana", u"\u304b"_s, u"\u30ab"_s, false, false},
        {"dotless i upper-cases to I", u"\u0131"_s, u"i"_s, false, true},
        {"sharp s is not ss", u"\u00df"_s, u"ss"_s, false, false},
        {"ignorable is a character", u"a\u00adb"_s, u"ab"_s, false, false},
        {"empty", QString(), QString(), true, true},
    };
    // Equality is the same in every locale; the collators of these do fold
    // width and variants.
    for (const char* locale : {"C", "en_US", "ru_RU", "ja_JP"}) {
        for (const Case& c : cases)
            QTest::addRow("%s %s", locale, c.name)
                << QString::fromLatin1(locale) << c.a << c.b << c.equal << c.equalIgnoringCase;
    }
}

void TestLocaleText::equality()
{
    QFETCH(QString, locale);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QFETCH(bool, equalIgnoringCase);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(LocaleTextEqual(a, b), equal);
    QCOMPARE(LocaleTextEqualIgnoringCase(a, b), equalIgnoringCase);
    QCOMPARE(LocaleCompareText(a, b) == 0, equal);
    QCOMPARE(LocaleCompareTextIgnoringCase(a, b) == 0, equalIgnoringCase);
    QCOMPARE(LocaleCompareText(a, b), -LocaleCompareText(b, a));
    QCOMPARE(LocaleCompareTextIgnoringCase(a, b), -LocaleCompareTextIgnoringCase(b, a));
}

void TestLocaleText::shortcutsAgreeWithTheFullComparison()
{
    // Every pair of the characters that skip normalisation (the plain ones, and
    // Latin, Greek and Cyrillic letters that are their own decomposition), asked
    // both ways; the same pair followed by a decomposable character takes the full path.
    QString chars;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        chars += QChar(c);
    for (char16_t c = 0xA0; c <= 0x52F; ++c)
        chars += QChar(c);
    const QChar decomposable(0x0100);
    for (const QChar a : std::as_const(chars)) {
        for (const QChar b : std::as_const(chars)) {
            const QString x = QString(a) + decomposable;
            const QString y = QString(b) + decomposable;
            const QStringView shortX = QStringView(x).first(1);
            const QStringView shortY = QStringView(y).first(1);
            if (LocaleTextEqual(shortX, shortY) != LocaleTextEqual(x, y)
                || LocaleTextEqualIgnoringCase(shortX, shortY) != LocaleTextEqualIgnoringCase(x, y))
                QFAIL(qPrintable(u"%1 %2"_s.arg(a.unicode(), 0, 16).arg(b.unicode(), 0, 16)));
        }
    }
}

void TestLocaleText::plainSearchFindsWhatQtsSearchFinds()
{
    QString plain;
    for (char16_t c = 0x20; c <= 0x45F; ++c) {
        if (IsPlainLocaleText(QStringView(&c, 1)))
            plain += QChar(c);
    }
    // Every plain character with its case pairs next to it, then random texts over a few
    // letters of each script in both cases, so that matches overlap and repeat.
    for (const QChar c : std::as_const(plain)) {
        const QString text = QString(c) + c.toUpper() + c.toLower() + c.toCaseFolded();
        if (!IsPlainLocaleText(text))
            continue; // "ÿ", whose capital is not plain
        for (qsizetype from = 0; from < text.size(); ++from) {
            QCOMPARE(LastIndexOfPlainText(text, QString(c), from, Qt::CaseInsensitive),
                     QStringView(text).lastIndexOf(QString(c), from, Qt::CaseInsensitive));
        }
    }
    const QString letters = u"aAbBàÀÿþÞяЯѐЀ_ "_s;
    QRandomGenerator random(27);
    const auto randomText = [&](int longest) {
        QString text;
        for (int i = int(random.bounded(longest + 1)); i > 0; --i)
            text += letters[random.bounded(letters.size())];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(12);
        const QString what = randomText(3);
        if (what.isEmpty())
            continue;
        const qsizetype from = random.bounded(text.size() + 1);
        for (const Qt::CaseSensitivity cs : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
            const qsizetype expected = QStringView(text).lastIndexOf(what, from, cs);
            if (LastIndexOfPlainText(text, what, from, cs) != expected)
                QFAIL(qPrintable(u"\"%1\" in \"%2\" from %3"_s.arg(what, text).arg(from)));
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

void TestLocaleText::digitsAreDecimalDigitsOnly()
{
    // Decimal digits of any script count; superscripts, fractions and circled
    // numbers are other numbers, and no locale makes them digits.
    for (const char* locale : {"C", "en_US", "ja_JP"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        QVERIFY(IsLocaleDigit(QChar(0xFF12))); // full-width two
        for (const char16_t c : {u'\u00b2', u'\u00bd', u'\u2460', u'\u2162'}) {
            QVERIFY2(!IsLocaleDigit(QChar(c)), locale);
            QVERIFY2(!IsLocaleHexDigit(QChar(c)), locale);
        }
    }
}

void TestLocaleText::orderIsTheLocales()
{
    QCOMPARE(LocaleCompareText(u"ель", u"ёж"), 1); // ё sorts as е, so л and ж decide
    QCOMPARE(LocaleCompareText(u"b", u"a"), 1);
    QCOMPARE(LocaleCompareTextIgnoringCase(u"Б", u"а"), 1);
    // A full-width letter sorts with its plain one, before the next letter.
    QLocale::setDefault(QLocale(u"en_US"_s));
    QCOMPARE(LocaleCompareText(u"\uff21", u"B"), -1);
    QCOMPARE(LocaleCompareTextIgnoringCase(u"b", u"\uff21"), 1);
}

void TestLocaleText::sortKeysOrderAsTheComparison()
{
    const QString texts[] = {u"a"_s,       u"A"_s,      u"b"_s,       u"B1"_s,  u"ё"_s,      u"Е"_s,
                             u"е"_s,       u"é"_s,      u"e\u0301"_s, u"E"_s,   u"\uff21"_s, u"ǰ"_s,
                             u"J\u030C"_s, u"track2"_s, u"track10"_s, QString()};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            QCOMPARE(LocaleSortKey(a).compare(LocaleSortKey(b)), LocaleCompareTextIgnoringCase(a, b));
        }
    }
}

QTEST_GUILESS_MAIN(TestLocaleText)
#include "TestLocaleText.moc"
