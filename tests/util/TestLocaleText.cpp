#include "util/LocaleText.h"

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
    void classes();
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
}

void TestLocaleText::classes()
{
    QVERIFY(IsLocaleLetter(u'я') && IsLocaleLetter(u'Q') && !IsLocaleLetter(u'1'));
    QVERIFY(IsLocaleDigit(u'7') && IsLocaleDigit(QChar(0x0663)) && !IsLocaleDigit(u'x'));
    QVERIFY(IsLocaleLetterOrDigit(u'5') && IsLocaleLetterOrDigit(u'Ё') && !IsLocaleLetterOrDigit(u'\''));
    QVERIFY(IsLocaleUpper(u'Ё') && !IsLocaleUpper(u'ё') && !IsLocaleUpper(u'1'));
    QVERIFY(IsLocaleLower(u'ё') && !IsLocaleLower(u'Ё'));
}

QTEST_GUILESS_MAIN(TestLocaleText)
#include "TestLocaleText.moc"
