#include "rules/TRuleCase.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Style = TRuleCase::Style;
Q_DECLARE_METATYPE(TRuleCase::Style)

class TestRuleCase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void statement_data();
    void statement();
    void statementTidiesFragments();
};

void TestRuleCase::apply_data()
{
    QTest::addColumn<Style>("what");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<bool>("extensionLower");
    QTest::addColumn<QString>("fragments"); // force case when not empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("capitalize skipping the extension")
        << Style::CapitalizeEveryWord << true << false << QString() << u"hello world.TXT"_s
        << u"Hello World.TXT"_s;
    QTest::newRow("capitalize, extension lower") << Style::CapitalizeEveryWord << true << true << QString()
                                                 << u"hello world.TXT"_s << u"Hello World.txt"_s;
    QTest::newRow("apostrophe inside a word")
        << Style::CapitalizeEveryWord << true << false << QString() << u"don't stop"_s << u"Don't Stop"_s;
    QTest::newRow("apostrophes around a word") << Style::CapitalizeEveryWord << true << false << QString()
                                               << u"rock 'n' roll"_s << u"Rock 'N' Roll"_s;
    QTest::newRow("digits belong to words")
        << Style::CapitalizeEveryWord << true << false << QString() << u"1st place"_s << u"1st Place"_s;
    QTest::newRow("punctuation starts words")
        << Style::CapitalizeEveryWord << true << false << QString() << u"a-b_c(d)"_s << u"A-B_C(D)"_s;
    QTest::newRow("Cyrillic words") << Style::CapitalizeEveryWord << true << false << QString()
                                    << u"ПРИВЕТ мир"_s << u"Привет Мир"_s;
    QTest::newRow("capitalize the extension too")
        << Style::CapitalizeEveryWord << false << false << QString() << u"a.txt"_s << u"A.Txt"_s;
    QTest::newRow("first letter capital")
        << Style::FirstLetterCapital << true << false << QString() << u"123abc DEF"_s << u"123Abc def"_s;
    QTest::newRow("invert") << Style::InvertCase << true << false << QString() << u"Hello 1"_s
                            << u"hELLO 1"_s;
    QTest::newRow("all lower") << Style::AllLower << true << false << QString() << u"ÀB.TXT"_s << u"àb.TXT"_s;
    QTest::newRow("all upper") << Style::AllUpper << false << false << QString() << u"ёж.txt"_s
                               << u"ЁЖ.TXT"_s;
    QTest::newRow("fragments after capitalizing") << Style::CapitalizeEveryWord << true << false
                                                  << u"CD DVD"_s << u"my cd and dvd"_s << u"My CD And DVD"_s;
    QTest::newRow("only the first occurrence, inside a word")
        << Style::AllLower << true << false << u"DJ"_s << u"adjust dj"_s << u"aDJust dj"_s;
    QTest::newRow("double space gives an empty fragment")
        << Style::None << true << false << u"X  Y"_s << u"x y"_s << u"X Y"_s;
    QTest::newRow("no style, extension lower")
        << Style::None << true << true << QString() << u"Photo.JPG"_s << u"Photo.jpg"_s;
    QTest::newRow("dot name keeps its extension")
        << Style::CapitalizeEveryWord << true << false << QString() << u".bashrc"_s << u".bashrc"_s;
    QTest::newRow("skip extension drops a folder part")
        << Style::AllUpper << true << false << QString() << u"d/a.b"_s << u"A.b"_s;
    QTest::newRow("empty name") << Style::AllUpper << true << true << QString() << QString() << QString();
}

void TestRuleCase::apply()
{
    QFETCH(Style, what);
    QFETCH(bool, skipExtension);
    QFETCH(bool, extensionLower);
    QFETCH(QString, fragments);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleCase rule;
    rule.What = what;
    rule.SkipExtension = skipExtension;
    rule.ExtensionAlwaysLowerCase = extensionLower;
    rule.ForceCase = !fragments.isEmpty();
    rule.FragmentsText = fragments;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleCase::statement_data()
{
    QTest::addColumn<Style>("what");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<bool>("extensionLower");
    QTest::addColumn<QString>("fragments");
    QTest::addColumn<QString>("statement");

    QTest::newRow("default") << Style::CapitalizeEveryWord << true << false << QString()
                             << u"Capitalize every word (skip extension)"_s;
    QTest::newRow("every part")
        << Style::InvertCase << true << true << u"CD DVD"_s
        << u"Invert case (skip extension), Extension lower case, Force case fragments \"CD\" \"DVD\""_s;
    QTest::newRow("no style: no skip note")
        << Style::None << true << true << QString() << u"Extension lower case"_s;
    QTest::newRow("fragments alone") << Style::None << false << false << u"a  b"_s
                                     << u"Force case fragments \"a\" \"\" \"b\""_s;
    QTest::newRow("lower, upper, first")
        << Style::AllLower << false << false << QString() << u"All lower case"_s;
    QTest::newRow("upper") << Style::AllUpper << false << false << QString() << u"All upper case"_s;
    QTest::newRow("first letter") << Style::FirstLetterCapital << false << false << QString()
                                  << u"First letter capital"_s;
}

void TestRuleCase::statement()
{
    QFETCH(Style, what);
    QFETCH(bool, skipExtension);
    QFETCH(bool, extensionLower);
    QFETCH(QString, fragments);
    QFETCH(QString, statement);

    TRuleCase rule;
    rule.What = what;
    rule.SkipExtension = skipExtension;
    rule.ExtensionAlwaysLowerCase = extensionLower;
    rule.ForceCase = !fragments.isEmpty();
    rule.FragmentsText = fragments;
    QCOMPARE(rule.GetStatement(), statement);
}

void TestRuleCase::statementTidiesFragments()
{
    TRuleCase rule;
    rule.ForceCase = true;
    rule.FragmentsText = u"   "_s;
    QCOMPARE(rule.GetStatement(), u"Capitalize every word (skip extension)"_s);
    QCOMPARE(rule.GetConfig(),
             u"WHAT:3;SKIPEXTENSION:1;EXTENSIONALWAYSLOWERCASE:0;FORCECASE:0;FRAGMENTSTEXT:"_s);

    rule.ForceCase = true;
    rule.FragmentsText = u"  CD \t"_s;
    rule.GetStatement();
    QCOMPARE(rule.FragmentsText, u"CD"_s);
    QVERIFY(rule.ForceCase);
}

QTEST_GUILESS_MAIN(TestRuleCase)
#include "TestRuleCase.moc"
