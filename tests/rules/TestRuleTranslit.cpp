#include "rules/TRuleTranslit.h"

#include "support/RuleConfigChecks.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Direction = TRuleTranslit::TranslitDirection;

Q_DECLARE_METATYPE(TRuleTranslit::TranslitDirection)

class TestRuleTranslit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void apply_data();
    void apply();
    void namesOfOnePassDoNotInfluenceEachOther();
    void statement_data();
    void statement();
    void config();
    void randomConfigs();
};

void TestRuleTranslit::defaults()
{
    TRuleTranslit rule;
    QCOMPARE(rule.Name, u"Translit"_s);
    QCOMPARE(rule.GetConfig(), u"ALPHABET:;DIRECTION:1;SKIPEXTENSION:1"_s);
}

void TestRuleTranslit::apply_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QString zhaba = u"ж=zh\r\nа=a\r\nб=b"_s;
    const QString zhuk = u"ж=zh\r\nу=u\r\nк=k"_s;
    QTest::newRow("capital keeps its case")
        << zhaba << Direction::Forward << false << u"Жаба"_s << u"Zhaba"_s;
    QTest::newRow("capitals before a capital")
        << zhaba << Direction::Forward << false << u"ЖАБА"_s << u"ZHABA"_s;
    // Hand-edited presets and other editors end lines differently; every break ends a pair.
    QTest::newRow("lines ended by LF")
        << u"ж=zh\nа=a\nб=b"_s << Direction::Forward << false << u"Жаба"_s << u"Zhaba"_s;
    QTest::newRow("lines ended by a lone CR")
        << u"ж=zh\rа=a\rб=b"_s << Direction::Forward << false << u"Жаба"_s << u"Zhaba"_s;
    QTest::newRow("letters not in the alphabet stay")
        << zhaba << Direction::Forward << false << u"жабы"_s << u"zhabы"_s;
    QTest::newRow("backward") << zhuk << Direction::Backward << false << u"zhuk"_s << u"жук"_s;
    QTest::newRow("backward with a capital") << zhuk << Direction::Backward << false << u"Zhuk"_s << u"Жук"_s;
    QTest::newRow("one-letter target of a capital is a capital")
        << u"х=h"_s << Direction::Forward << false << u"Хх"_s << u"Hh"_s;
    QTest::newRow("a non-letter counts as a capital")
        << u"1=one"_s << Direction::Forward << false << u"1a"_s << u"Onea"_s;
    QTest::newRow("deletion pair") << u"ъ="_s << Direction::Forward << false << u"подъЪезд"_s << u"подезд"_s;
    QTest::newRow("blank line hides the pairs after it")
        << u"а=a\r\n\r\nб=b"_s << Direction::Forward << false << u"аб"_s << u"aб"_s;
    QTest::newRow("line without = ends backward pairs")
        << u"q\r\nб=b"_s << Direction::Backward << false << u"b"_s << u"b"_s;
    QTest::newRow("line without = deletes forward")
        << u"q\r\nб=b"_s << Direction::Forward << false << u"qb"_s << u"b"_s;
    QTest::newRow("further = belong to the right side")
        << u"a=b=c"_s << Direction::Forward << false << u"a"_s << u"b=c"_s;
    QTest::newRow("blanks belong to the sides")
        << u" =_"_s << Direction::Forward << false << u"a b"_s << u"a_b"_s;
    QTest::newRow("shorter target rescans from its start, never before 1")
        << u"щ=sch\r\nи=i"_s << Direction::Backward << false << u"schi"_s << u"щи"_s;
    QTest::newRow("longer target is not rescanned")
        << u"a=aa"_s << Direction::Forward << false << u"aa"_s << u"aaaa"_s;
    QTest::newRow("first matching pair wins")
        << u"sh=ш\r\nshch=щ"_s << Direction::Forward << false << u"shch"_s << u"шch"_s;
    QTest::newRow("extension skipped") << u"ж=zh"_s << Direction::Forward << true << u"жж.ж"_s << u"zhzh.ж"_s;
    QTest::newRow("extension included")
        << u"ж=zh"_s << Direction::Forward << false << u"жж.ж"_s << u"zhzh.zh"_s;
    QTest::newRow("empty alphabet still splits off a folder part")
        << QString() << Direction::Forward << true << u"sub/a.txt"_s << u"a.txt"_s;
    QTest::newRow("empty alphabet, whole name")
        << QString() << Direction::Forward << false << u"sub/a"_s << u"sub/a"_s;
    QTest::newRow("unknown direction changes nothing")
        << u"a=b"_s << static_cast<Direction>(0) << true << u"sub/a.txt"_s << u"sub/a.txt"_s;
}

void TestRuleTranslit::apply()
{
    QFETCH(QString, alphabet);
    QFETCH(Direction, direction);
    QFETCH(bool, skipExtension);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleTranslit rule;
    rule.Alphabet = alphabet;
    rule.Direction = direction;
    rule.SkipExtension = skipExtension;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleTranslit::namesOfOnePassDoNotInfluenceEachOther()
{
    const QString alphabet = u"щ=shch\r\nш=sh\r\nс=s\r\nх=h\r\nа=a"_s;
    const QStringList names = {u"ash"_s, u"ashch"_s, u"ASH"_s, u"Ash"_s, u"ashc"_s, u"ash"_s, u"sHCH"_s};
    TRuleTranslit pass;
    pass.Alphabet = alphabet;
    pass.Direction = Direction::Backward;
    pass.Prepare();
    for (const QString& original : names) {
        TRuleTranslit fresh;
        fresh.Alphabet = alphabet;
        fresh.Direction = Direction::Backward;
        fresh.Prepare();
        QString expected = original;
        fresh.Apply(expected, QString());
        QString name = original;
        pass.Apply(name, QString());
        QCOMPARE(name, expected);
    }
}

void TestRuleTranslit::statement_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("skipExtension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing empty line earns a separator")
        << u"а=a\r\nб=b\r\n"_s << Direction::Forward << false << u"Transliterate а->a, б->b,  (2 parts)"_s;
    QTest::newRow("last line shown, skip extension")
        << u"а=a\r\nб=b"_s << Direction::Forward << true
        << u"Transliterate а->a, б->b (2 parts) (skip extension)"_s;
    QTest::newRow("backward") << u"ж=zh"_s << Direction::Backward << false
                              << u"Transliterate zh->ж (1 parts)"_s;
    QTest::newRow("pairs with an empty side are not shown")
        << u"ъ=\r\n=x\r\nа=a"_s << Direction::Forward << false << u"Transliterate а->a (1 parts)"_s;
    QTest::newRow("mixed line breaks") << u"а=a\nб=b\rв=v\r\n"_s << Direction::Forward << false
                                       << u"Transliterate а->a, б->b, в->v,  (3 parts)"_s;
    QTest::newRow("empty alphabet") << QString() << Direction::Forward << false
                                    << u"Transliterate  (0 parts)"_s;
}

void TestRuleTranslit::statement()
{
    QFETCH(QString, alphabet);
    QFETCH(Direction, direction);
    QFETCH(bool, skipExtension);
    QFETCH(QString, expected);

    TRuleTranslit rule;
    rule.Alphabet = alphabet;
    rule.Direction = direction;
    rule.SkipExtension = skipExtension;
    QCOMPARE(rule.GetStatement(), expected);
}

void TestRuleTranslit::config()
{
    TRuleTranslit rule;
    rule.Alphabet = u"а=a\r\nб=b"_s;
    rule.Direction = Direction::Backward;
    rule.SkipExtension = false;
    QCOMPARE(rule.GetConfig(), u"ALPHABET:%D0%B0%3Da%0D%0A%D0%B1%3Db;DIRECTION:2;SKIPEXTENSION:0"_s);
    QVERIFY(ConfigRoundTripHolds(rule));
}

void TestRuleTranslit::randomConfigs()
{
    TRuleTranslit rule;
    FeedRandomConfigs(rule, {u"Alphabet"_s, u"Direction"_s, u"SkipExtension"_s});
}

QTEST_GUILESS_MAIN(TestRuleTranslit)
#include "TestRuleTranslit.moc"
