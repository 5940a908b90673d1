#include "rules/TRuleRemove.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(TOccurrences)

class TestRuleRemove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void apply_data();
    void apply();
    void statement();
};

void TestRuleRemove::initTestCase()
{
    // A locale whose collator takes full-width and ordinal forms for plain letters.
    QLocale::setDefault(QLocale(u"ja_JP"_s));
}

void TestRuleRemove::apply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TOccurrences>("which");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first") << u"-"_s << TOccurrences::First << false << true << u"a-b-c"_s << u"ab-c"_s;
    QTest::newRow("last") << u"-"_s << TOccurrences::Last << false << true << u"a-b-c"_s << u"a-bc"_s;
    QTest::newRow("all") << u"-"_s << TOccurrences::All << false << true << u"a-b-c"_s << u"abc"_s;
    QTest::newRow("ignoring case") << u"a"_s << TOccurrences::All << false << true << u"Aardvark"_s
                                   << u"rdvrk"_s;
    QTest::newRow("case sensitive") << u"a"_s << TOccurrences::All << true << true << u"Aardvark"_s
                                    << u"Ardvrk"_s;
    QTest::newRow("Cyrillic ignoring case")
        << u"ё"_s << TOccurrences::All << false << true << u"ЁлкаЁё"_s << u"лка"_s;
    // Greek takes the full comparison, not plain search.
    QTest::newRow("collated first") << u"σ"_s << TOccurrences::First << false << true << u"αΣβσ"_s
                                    << u"αβσ"_s;
    QTest::newRow("collated last") << u"σ"_s << TOccurrences::Last << false << true << u"αΣβσ"_s << u"αΣβ"_s;
    QTest::newRow("collated all") << u"σ"_s << TOccurrences::All << false << true << u"αΣβσ"_s << u"αβ"_s;
    QTest::newRow("collated joins") << u"αβ"_s << TOccurrences::All << false << true << u"ααββ"_s
                                    << QString();
    QTest::newRow("collated case sensitive")
        << u"σ"_s << TOccurrences::All << true << true << u"αΣβσ"_s << u"αΣβ"_s;
    QTest::newRow("full width is not case") << u"A"_s << TOccurrences::All << false << true
                                            << u"a\uff21x\u00aay\uff41"_s << u"\uff21x\u00aay\uff41"_s;
    QTest::newRow("full width case sensitive")
        << u"A"_s << TOccurrences::All << true << true << u"\uff21xA"_s << u"\uff21x"_s;
    QTest::newRow("several items in turn")
        << u"a*|*b"_s << TOccurrences::All << false << true << u"abcab.txt"_s << u"c.txt"_s;
    QTest::newRow("empty items are skipped")
        << u"*|*b*|*"_s << TOccurrences::All << false << true << u"abc.txt"_s << u"ac.txt"_s;
    QTest::newRow("extension skipped")
        << u"."_s << TOccurrences::All << false << true << u"a.b.txt"_s << u"ab.txt"_s;
    QTest::newRow("extension included")
        << u"."_s << TOccurrences::All << false << false << u"a.b.txt"_s << u"abtxt"_s;
    QTest::newRow("joins left of a change are found")
        << u"ab"_s << TOccurrences::All << false << true << u"aabb"_s << QString();
    QTest::newRow("item longer than the name")
        << u"abcdef"_s << TOccurrences::All << false << true << u"abc"_s << u"abc"_s;
    QTest::newRow("empty text only drops the folder part")
        << QString() << TOccurrences::All << false << true << u"d/a.txt"_s << u"a.txt"_s;
    QTest::newRow("nothing chosen") << u"a"_s << TOccurrences::None << false << true << u"aaa"_s << u"aaa"_s;
}

void TestRuleRemove::apply()
{
    QFETCH(QString, text);
    QFETCH(TOccurrences, which);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, skipExtension);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleRemove rule;
    rule.Text = text;
    rule.Which = which;
    rule.CaseSensitive = caseSensitive;
    rule.SkipExtension = skipExtension;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleRemove::statement()
{
    TRuleRemove rule;
    rule.Text = u"a*|*b"_s;
    QCOMPARE(rule.GetStatement(), u"Remove all \"a\", \"b\" (skip extension)"_s);
    rule.Text = u"x"_s;
    rule.Which = TOccurrences::First;
    rule.SkipExtension = false;
    rule.CaseSensitive = true;
    QCOMPARE(rule.GetStatement(), u"Remove first \"x\" (case sensitive)"_s);
    QCOMPARE(rule.GetConfig(), u"TEXT:x;WHICH:1;SKIPEXTENSION:0;CASESENSITIVE:1"_s);
}

QTEST_GUILESS_MAIN(TestRuleRemove)
#include "TestRuleRemove.moc"
