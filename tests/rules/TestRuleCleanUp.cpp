#include "rules/TRuleCleanUp.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRuleCleanUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void statement_data();
    void statement();

private:
    // Options by letter: r round, s square, c curly brackets; . , _ + w(%20)
    // separators; v skip versions; f fix spaces; x skip extension.
    static void setOptions(TRuleCleanUp& rule, const QString& options);
};

void TestRuleCleanUp::setOptions(TRuleCleanUp& rule, const QString& options)
{
    rule.BracketsRound = options.contains(u'r');
    rule.BracketsSquare = options.contains(u's');
    rule.BracketsCurvy = options.contains(u'c');
    rule.SpacesDot = options.contains(u'.');
    rule.SpacesComma = options.contains(u',');
    rule.SpacesUnderscore = options.contains(u'_');
    rule.SpacesPlus = options.contains(u'+');
    rule.SpacesWeb = options.contains(u'w');
    rule.SpacesSkipVersions = options.contains(u'v');
    rule.SpacesFix = options.contains(u'f');
    rule.SkipExtension = options.contains(u'x');
}

void TestRuleCleanUp::apply_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("brackets and fixed spaces") << u"rsfx"_s << u"Song (live) [HD].mp3"_s << u"Song.mp3"_s;
    QTest::newRow("nested brackets leave a remainder") << u"r"_s << u"a(b(c)d)e"_s << u"ad)e"_s;
    QTest::newRow("closing before opening") << u"r"_s << u"a)b(c"_s << u"a)b(c"_s;
    QTest::newRow("square before round") << u"rs"_s << u"a[(]b)c"_s << u"ab)c"_s;
    QTest::newRow("curly") << u"c"_s << u"a{b}c{d}"_s << u"ac"_s;
    QTest::newRow("separators, extension skipped")
        << u"._x"_s << u"my.file_name.txt"_s << u"my file name.txt"_s;
    QTest::newRow("separators, extension included")
        << u"._"_s << u"my.file_name.txt"_s << u"my file name txt"_s;
    QTest::newRow("versions are spared")
        << u"._vx"_s << u"Program v1.2.3_final.zip"_s << u"Program v1.2.3 final.zip"_s;
    QTest::newRow("a separator at the ends is not a version") << u".v"_s << u"1.2."_s << u"1.2 "_s;
    QTest::newRow("web spaces") << u"wx"_s << u"my%20file.txt"_s << u"my file.txt"_s;
    QTest::newRow("comma and plus") << u",+"_s << u"a,b+c"_s << u"a b c"_s;
    QTest::newRow("fix spaces") << u"fx"_s << u"  a   b  .txt"_s << u"a b.txt"_s;
    QTest::newRow("nothing chosen but the split") << u"x"_s << u"d/a  b.txt"_s << u"a  b.txt"_s;
    QTest::newRow("empty name") << u"rsc._fx"_s << QString() << QString();
}

void TestRuleCleanUp::apply()
{
    QFETCH(QString, options);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleCleanUp rule;
    setOptions(rule, options);
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleCleanUp::statement_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("statement");

    QTest::newRow("defaults") << u"fx"_s << u"Fix spaces (skip extension)"_s;
    QTest::newRow("everything")
        << u"rsc.,_+wvfx"_s
        << u"Strip out contents of brackets (..)  [..]  {..} , Replace with spaces  \".\"  \",\"  \"_\"  \"+\"  \"%20\"  (skip versions), Fix spaces (skip extension)"_s;
    QTest::newRow("skip versions only with separators") << u"v"_s << QString();
    QTest::newRow("separators first") << u"_v"_s << u"Replace with spaces  \"_\"  (skip versions)"_s;
}

void TestRuleCleanUp::statement()
{
    QFETCH(QString, options);
    QFETCH(QString, statement);
    TRuleCleanUp rule;
    setOptions(rule, options);
    QCOMPARE(rule.GetStatement(), statement);
}

QTEST_GUILESS_MAIN(TestRuleCleanUp)
#include "TestRuleCleanUp.moc"
