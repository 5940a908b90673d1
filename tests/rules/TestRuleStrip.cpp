#include "rules/TRuleStrip.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRuleStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void apply_data();
    void apply();
    void statement();
};

void TestRuleStrip::initTestCase()
{
    // A locale whose collator takes full-width, superscript and circled digits for plain ones.
    QLocale::setDefault(QLocale(u"en_US"_s));
}

void TestRuleStrip::apply_data()
{
    QTest::addColumn<QString>("sets"); // d digits, s symbols, b brackets, u user set
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("digits, spaces untouched")
        << u"d"_s << QString() << true << u"Track 01 - 2006.mp3"_s << u"Track  - .mp3"_s;
    QTest::newRow("digits with the extension")
        << u"d"_s << QString() << false << u"file1.mp3"_s << u"file.mp"_s;
    QTest::newRow("digits are the ten")
        << u"d"_s << QString() << false << u"a\uff12b\u00b2c\u2460d3"_s << u"a\uff12b\u00b2c\u2460d"_s;
    QTest::newRow("full width is not case")
        << u"u"_s << u"a"_s << false << u"\uff21x\u00aayA"_s << u"\uff21x\u00aay"_s;
    QTest::newRow("user set ignores case") << u"u"_s << u"xY"_s << true << u"XxyYz"_s << u"z"_s;
    QTest::newRow("Cyrillic user set ignores case") << u"u"_s << u"ё"_s << true << u"ЁлЁё"_s << u"л"_s;
    QTest::newRow("symbols") << u"s"_s << QString() << true << u"a!b?c@#$%^&~`_+-=.,d.txt"_s << u"abcd.txt"_s;
    QTest::newRow("brackets") << u"b"_s << QString() << true << u"(a)[b]{c}.txt"_s << u"abc.txt"_s;
    QTest::newRow("user set ignored while unchecked") << QString() << u"a"_s << true << u"abc"_s << u"abc"_s;
    QTest::newRow("nothing chosen keeps the name")
        << QString() << QString() << false << u"d/a1.txt"_s << u"d/a1.txt"_s;
    QTest::newRow("skip extension drops a folder part")
        << u"d"_s << QString() << true << u"d1/a1.txt"_s << u"a.txt"_s;
    QTest::newRow("empty name") << u"d"_s << QString() << true << QString() << QString();
}

void TestRuleStrip::apply()
{
    QFETCH(QString, sets);
    QFETCH(QString, user);
    QFETCH(bool, skipExtension);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleStrip rule;
    rule.CheckDigits = sets.contains(u'd');
    rule.CheckSymbols = sets.contains(u's');
    rule.CheckBrackets = sets.contains(u'b');
    rule.CheckUserDefined = sets.contains(u'u');
    rule.TextUserDefined = user;
    rule.SkipExtension = skipExtension;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleStrip::statement()
{
    TRuleStrip rule;
    QCOMPARE(rule.GetStatement(), u"Strip characters \"\" (skip extension)"_s);
    rule.CheckDigits = true;
    rule.CheckBrackets = true;
    rule.CheckUserDefined = true;
    rule.TextUserDefined = u"ab"_s;
    rule.SkipExtension = false;
    QCOMPARE(rule.GetStatement(), u"Strip characters \"1234567890(){}[]ab\""_s);
}

QTEST_GUILESS_MAIN(TestRuleStrip)
#include "TestRuleStrip.moc"
