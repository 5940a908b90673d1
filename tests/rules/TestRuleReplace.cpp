#include "rules/TRuleReplace.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(TOccurrences)

class TestRuleReplace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void statement();
};

void TestRuleReplace::apply_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<TOccurrences>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all") << u"_"_s << u" "_s << TOccurrences::All << u"a_b_c.txt"_s << u"a b c.txt"_s;
    QTest::newRow("first") << u"_"_s << u" "_s << TOccurrences::First << u"a_b_c.txt"_s << u"a b_c.txt"_s;
    QTest::newRow("last") << u"_"_s << u" "_s << TOccurrences::Last << u"a_b_c.txt"_s << u"a_b c.txt"_s;
    QTest::newRow("missing replacement is empty")
        << u"a*|*b"_s << u"x"_s << TOccurrences::All << u"abab"_s << u"xx"_s;
    QTest::newRow("pairs in order") << u"a*|*b"_s << u"b*|*c"_s << TOccurrences::All << u"ab"_s << u"cc"_s;
    QTest::newRow("replacement whole without a find separator")
        << u"a"_s << u"b*|*c"_s << TOccurrences::All << u"xa"_s << u"xb*|*c"_s;
    QTest::newRow("leftward scan replaces what a change creates")
        << u"ab"_s << u"b"_s << TOccurrences::All << u"aab"_s << u"b"_s;
    QTest::newRow("collated text, leftward scan")
        << u"αβ"_s << u"β"_s << TOccurrences::All << u"ααβ"_s << u"β"_s;
    QTest::newRow("plain text, Greek replacement")
        << u"a"_s << u"α"_s << TOccurrences::All << u"aXa"_s << u"αXα"_s;
    QTest::newRow("longer replacement is not rescanned")
        << u"a"_s << u"aa"_s << TOccurrences::All << u"aXa"_s << u"aaXaa"_s;
    QTest::newRow("matching ignores case")
        << u"ABC"_s << u"-"_s << TOccurrences::All << u"xabcAbC"_s << u"x--"_s;
    QTest::newRow("empty find text") << QString() << u"x"_s << TOccurrences::All << u"abc"_s << u"abc"_s;
}

void TestRuleReplace::apply()
{
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(TOccurrences, which);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleReplace rule;
    rule.TextWhat = what;
    rule.TextWith = with;
    rule.Which = which;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleReplace::statement()
{
    TRuleReplace rule;
    rule.TextWhat = u"a*|*b*|*c"_s;
    rule.TextWith = u"x*|*y*|*z*|*w"_s;
    QCOMPARE(rule.GetStatement(),
             u"Replace all \"a\" with \"x\", \"b\" with \"y\", \"c\" with \"z\" (skip extension)"_s);
    rule.TextWhat = u"a"_s;
    rule.TextWith = u"b*|*c"_s;
    rule.Which = TOccurrences::Last;
    rule.CaseSensitive = true;
    QCOMPARE(rule.GetStatement(), u"Replace last \"a\" with \"b*|*c\" (skip extension) (case sensitive)"_s);
    QCOMPARE(rule.GetConfig(), u"TEXTWHAT:a;TEXTWITH:b%2A%7C%2Ac;WHICH:2;SKIPEXTENSION:1;CASESENSITIVE:1"_s);
}

QTEST_GUILESS_MAIN(TestRuleReplace)
#include "TestRuleReplace.moc"
