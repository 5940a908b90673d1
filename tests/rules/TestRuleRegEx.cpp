#include "rules/TRuleRegEx.h"

#include "support/RuleConfigChecks.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRuleRegEx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void apply_data();
    void apply();
    void settingsChangedBetweenPassesAreUsed();
    void statement_data();
    void statement();
    void config();
    void randomConfigs();
};

void TestRuleRegEx::defaults()
{
    TRuleRegEx rule;
    QCOMPARE(rule.Name, u"RegEx"_s);
    QCOMPARE(rule.GetConfig(), u"EXPRESSION:;REPLACE:;CASESENSITIVE:0;SKIPEXTENSION:1"_s);
}

void TestRuleRegEx::apply_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("groups swapped, extension kept")
        << u"(\\d+)-(\\d+)"_s << u"$2-$1"_s << false << true << u"track 01-02.mp3"_s << u"track 02-01.mp3"_s;
    QTest::newRow("extension untouched when skipped")
        << u"a"_s << QString() << false << true << u"banana.tga"_s << u"bnn.tga"_s;
    QTest::newRow("extension included when not skipped")
        << u"a"_s << QString() << false << false << u"banana.tga"_s << u"bnn.tg"_s;
    QTest::newRow("case ignored by default")
        << u"A"_s << QString() << false << false << u"banana"_s << u"bnn"_s;
    QTest::newRow("case-sensitive") << u"A"_s << QString() << true << false << u"banana"_s << u"banana"_s;
    QTest::newRow("\\w leaves Cyrillic alone")
        << u"\\w+"_s << u"x"_s << false << false << u"файл 1"_s << u"файл x"_s;
    QTest::newRow("invalid expression leaves the text")
        << u"["_s << u"x"_s << false << false << u"a[b.txt"_s << u"a[b.txt"_s;
    QTest::newRow("invalid expression still drops a folder part")
        << u"["_s << u"x"_s << false << true << u"sub/a[b.txt"_s << u"a[b.txt"_s;
    QTest::newRow("empty expression keeps even a folder part")
        << QString() << u"x"_s << false << true << u"sub/a.txt"_s << u"sub/a.txt"_s;
}

void TestRuleRegEx::apply()
{
    QFETCH(QString, expression);
    QFETCH(QString, replace);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, skipExtension);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleRegEx rule;
    rule.Expression = expression;
    rule.Replace = replace;
    rule.CaseSensitive = caseSensitive;
    rule.SkipExtension = skipExtension;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleRegEx::settingsChangedBetweenPassesAreUsed()
{
    TRuleRegEx rule;
    rule.Expression = u"a"_s;
    rule.Replace = u"b"_s;
    rule.Prepare();
    QString name = u"aA"_s;
    rule.Apply(name, QString());
    QCOMPARE(name, u"bb"_s);

    rule.CaseSensitive = true;
    rule.Replace = u"c"_s;
    rule.Prepare();
    name = u"aA"_s;
    rule.Apply(name, QString());
    QCOMPARE(name, u"cA"_s);
}

void TestRuleRegEx::statement_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << false << false << u"Replace pattern \"(a)\" with \"$1 b\""_s;
    QTest::newRow("case-sensitive, no brackets")
        << true << false << u"Replace pattern \"(a)\" with \"$1 b\" case-sensitive"_s;
    QTest::newRow("both") << true << true
                          << u"Replace pattern \"(a)\" with \"$1 b\" case-sensitive (skip extension)"_s;
}

void TestRuleRegEx::statement()
{
    QFETCH(bool, caseSensitive);
    QFETCH(bool, skipExtension);
    QFETCH(QString, expected);

    TRuleRegEx rule;
    rule.Expression = u"(a)"_s;
    rule.Replace = u"$1 b"_s;
    rule.CaseSensitive = caseSensitive;
    rule.SkipExtension = skipExtension;
    QCOMPARE(rule.GetStatement(), expected);
}

void TestRuleRegEx::config()
{
    TRuleRegEx rule;
    rule.Expression = u"(\\d+);x:"_s;
    rule.Replace = u"${1} й"_s;
    rule.CaseSensitive = true;
    rule.SkipExtension = false;
    QCOMPARE(rule.GetConfig(),
             u"EXPRESSION:%28%5Cd%2B%29%3Bx%3A;REPLACE:%24%7B1%7D+%D0%B9;CASESENSITIVE:1;SKIPEXTENSION:0"_s);
    QVERIFY(ConfigRoundTripHolds(rule));

    // Every setting is replaced, a missing key reading as its empty value.
    QVERIFY(rule.SetConfig(u"REPLACE:z"_s));
    QCOMPARE(rule.GetConfig(), u"EXPRESSION:;REPLACE:z;CASESENSITIVE:0;SKIPEXTENSION:0"_s);
}

void TestRuleRegEx::randomConfigs()
{
    TRuleRegEx rule;
    FeedRandomConfigs(rule, {u"Expression"_s, u"Replace"_s, u"CaseSensitive"_s, u"SkipExtension"_s});
}

QTEST_GUILESS_MAIN(TestRuleRegEx)
#include "TestRuleRegEx.moc"
