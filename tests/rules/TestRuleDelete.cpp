#include "rules/TRuleDelete.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Start = TRuleDelete::Start;
using End = TRuleDelete::End;
Q_DECLARE_METATYPE(TRuleDelete::Start)
Q_DECLARE_METATYPE(TRuleDelete::End)

class TestRuleDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void statement();
};

void TestRuleDelete::apply_data()
{
    QTest::addColumn<Start>("from");
    QTest::addColumn<QString>("fromDelimiter"); // a number for Start::Position
    QTest::addColumn<End>("until");
    QTest::addColumn<QString>("untilDelimiter"); // a number for End::Count
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("position and count") << Start::Position << u"2"_s << End::Count << u"3"_s << false << true
                                        << u"abcdef.txt"_s << u"aef.txt"_s;
    QTest::newRow("right to left") << Start::Position << u"2"_s << End::Count << u"3"_s << true << true
                                   << u"abcdef.txt"_s << u"abf.txt"_s;
    QTest::newRow("count past the end") << Start::Position << u"5"_s << End::Count << u"9"_s << false << true
                                        << u"abcdef.txt"_s << u"abcd.txt"_s;
    QTest::newRow("start past the end")
        << Start::Position << u"9"_s << End::Count << u"1"_s << false << true << u"abc.txt"_s << u"abc.txt"_s;
    QTest::newRow("position 0 is no start")
        << Start::Position << u"0"_s << End::Count << u"2"_s << false << true << u"abc.txt"_s << u"abc.txt"_s;
    QTest::newRow("extension included")
        << Start::Position << u"3"_s << End::TheEnd << QString() << false << false << u"abc.txt"_s << u"ab"_s;
    QTest::newRow("delimiter to delimiter") << Start::Delimiter << u"["_s << End::Delimiter << u"]"_s << false
                                            << true << u"song [live].mp3"_s << u"song .mp3"_s;
    QTest::newRow("delimiter to the end") << Start::Delimiter << u"("_s << End::TheEnd << QString() << false
                                          << true << u"a (1).txt"_s << u"a .txt"_s;
    QTest::newRow("missing from-delimiter") << Start::Delimiter << u"("_s << End::TheEnd << QString() << false
                                            << true << u"a 1.txt"_s << u"a 1.txt"_s;
    QTest::newRow("only the first unit of the until-delimiter")
        << Start::Delimiter << u"(("_s << End::Delimiter << u"))"_s << false << false << u"a((b))c"_s
        << u"a)c"_s;
    QTest::newRow("delimiters ignore case")
        << Start::Delimiter << u"x"_s << End::Delimiter << u"y"_s << false << true << u"aXbYc"_s << u"ac"_s;
    QTest::newRow("missing until-delimiter")
        << Start::Delimiter << u"x"_s << End::Delimiter << u"y"_s << false << true << u"axb"_s << u"axb"_s;
    QTest::newRow("until-delimiter searched after the start")
        << Start::Position << u"2"_s << End::Delimiter << u"b"_s << false << true << u"bab.c"_s << u"b.c"_s;
    QTest::newRow("empty from-delimiter keeps the folder part")
        << Start::Delimiter << QString() << End::TheEnd << QString() << false << true << u"d/a.txt"_s
        << u"d/a.txt"_s;
    QTest::newRow("empty until-delimiter keeps the name")
        << Start::Position << u"1"_s << End::Delimiter << QString() << false << true << u"d/a.txt"_s
        << u"d/a.txt"_s;
    QTest::newRow("skip extension drops a folder part")
        << Start::Position << u"1"_s << End::Count << u"1"_s << false << true << u"d/ab.txt"_s << u"b.txt"_s;
    QTest::newRow("dot name has an empty base") << Start::Position << u"1"_s << End::Count << u"1"_s << false
                                                << true << u".htaccess"_s << u".htaccess"_s;
    QTest::newRow("empty name") << Start::Position << u"1"_s << End::Count << u"1"_s << false << false
                                << QString() << QString();
}

void TestRuleDelete::apply()
{
    QFETCH(Start, from);
    QFETCH(QString, fromDelimiter);
    QFETCH(End, until);
    QFETCH(QString, untilDelimiter);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, skipExtension);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleDelete rule;
    rule.From = from;
    rule.Until = until;
    if (from == Start::Position)
        rule.FromPosition = fromDelimiter.toInt();
    else
        rule.FromDelimiter = fromDelimiter;
    if (until == End::Count)
        rule.UntilCount = untilDelimiter.toInt();
    else
        rule.UntilDelimiter = untilDelimiter;
    rule.RightToLeft = rightToLeft;
    rule.SkipExtension = skipExtension;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleDelete::statement()
{
    TRuleDelete rule;
    QCOMPARE(rule.GetStatement(), u"Delete from Position 1 until Count reached 1 (skip extension)"_s);
    rule.From = Start::Delimiter;
    rule.FromDelimiter = u"["_s;
    rule.Until = End::Delimiter;
    rule.UntilDelimiter = u"]"_s;
    rule.RightToLeft = true;
    rule.SkipExtension = false;
    QCOMPARE(rule.GetStatement(),
             u"Delete from Delimiter \"[\" until Delimiter \"]\" (right-to-left) (do not skip extension)"_s);
    rule.Until = End::TheEnd;
    rule.From = Start::None;
    QCOMPARE(rule.GetStatement(), u"Delete until the End (right-to-left) (do not skip extension)"_s);
}

QTEST_GUILESS_MAIN(TestRuleDelete)
#include "TestRuleDelete.moc"
