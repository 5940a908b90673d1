#include "rules/TRuleInsert.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Place = TRuleInsert::Place;
Q_DECLARE_METATYPE(TRuleInsert::Place)

class TestRuleInsert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void statement_data();
    void statement();
    void defaults();
};

void TestRuleInsert::apply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Place>("where");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("anchor"); // the after/before text
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("prefix") << u"x "_s << Place::Prefix << 1 << QString() << u"a.txt"_s << u"x a.txt"_s;
    QTest::newRow("suffix after extension")
        << u"_x"_s << Place::SuffixAfterExtension << 1 << QString() << u"a.txt"_s << u"a.txt_x"_s;
    QTest::newRow("suffix before the last extension")
        << u"_x"_s << Place::SuffixBeforeExtension << 1 << QString() << u"archive.tar.gz"_s
        << u"archive.tar_x.gz"_s;
    QTest::newRow("suffix before extension without one")
        << u"_x"_s << Place::SuffixBeforeExtension << 1 << QString() << u"README"_s << u"README_x"_s;
    QTest::newRow("suffix before extension keeps a folder part")
        << u"_x"_s << Place::SuffixBeforeExtension << 1 << QString() << u"d.e/f.txt"_s << u"d.e/f_x.txt"_s;
    QTest::newRow("at a position") << u"X"_s << Place::AtPosition << 3 << QString() << u"abc.txt"_s
                                   << u"abXc.txt"_s;
    QTest::newRow("position past the end appends")
        << u"X"_s << Place::AtPosition << 20 << QString() << u"abc.txt"_s << u"abc.txtX"_s;
    QTest::newRow("position just past the end appends")
        << u"X"_s << Place::AtPosition << 8 << QString() << u"abc.txt"_s << u"abc.txtX"_s;
    QTest::newRow("position 0 does nothing")
        << u"X"_s << Place::AtPosition << 0 << QString() << u"abc.txt"_s << u"abc.txt"_s;
    QTest::newRow("after every occurrence")
        << u"-"_s << Place::AfterText << 1 << u"a"_s << u"banana"_s << u"ba-na-na-"_s;
    QTest::newRow("before every occurrence ignoring case")
        << u"-"_s << Place::BeforeText << 1 << u"A"_s << u"banana"_s << u"b-an-an-a"_s;
    QTest::newRow("occurrences do not overlap")
        << u"|"_s << Place::AfterText << 1 << u"aa"_s << u"aaaaa"_s << u"aa|aa|a"_s;
    QTest::newRow("inserted text is not searched")
        << u"a"_s << Place::AfterText << 1 << u"a"_s << u"aXa"_s << u"aaXaa"_s;
    QTest::newRow("Cyrillic case-blind anchor")
        << u"!"_s << Place::AfterText << 1 << u"Я"_s << u"яблоко"_s << u"я!блоко"_s;
    QTest::newRow("empty anchor does nothing")
        << u"-"_s << Place::AfterText << 1 << QString() << u"banana"_s << u"banana"_s;
    QTest::newRow("empty text does nothing")
        << QString() << Place::Prefix << 1 << QString() << u"a.txt"_s << u"a.txt"_s;
    QTest::newRow("no place chosen") << u"x"_s << Place::None << 1 << QString() << u"a.txt"_s << u"a.txt"_s;
}

void TestRuleInsert::apply()
{
    QFETCH(QString, text);
    QFETCH(Place, where);
    QFETCH(int, position);
    QFETCH(QString, anchor);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TRuleInsert rule;
    rule.Text = text;
    rule.Where = where;
    rule.Position = position;
    rule.InsertAfterText = anchor;
    rule.InsertBeforeText = anchor;
    rule.Prepare();
    rule.Apply(name, QString());
    QCOMPARE(name, expected);
}

void TestRuleInsert::statement_data()
{
    QTest::addColumn<Place>("where");
    QTest::addColumn<QString>("statement");

    QTest::newRow("prefix") << Place::Prefix << u"Insert \"x\" as Prefix"_s;
    QTest::newRow("suffix after") << Place::SuffixAfterExtension
                                  << u"Insert \"x\" as Suffix (after extension)"_s;
    QTest::newRow("suffix before") << Place::SuffixBeforeExtension
                                   << u"Insert \"x\" as Suffix (before extension)"_s;
    QTest::newRow("position") << Place::AtPosition << u"Insert \"x\" at Position 7"_s;
    QTest::newRow("after") << Place::AfterText << u"Insert \"x\" after \"a\""_s;
    QTest::newRow("before") << Place::BeforeText << u"Insert \"x\" before \"b\""_s;
    QTest::newRow("nowhere") << Place::None << u"Insert \"x\""_s;
}

void TestRuleInsert::statement()
{
    QFETCH(Place, where);
    QFETCH(QString, statement);
    TRuleInsert rule;
    rule.Text = u"x"_s;
    rule.Where = where;
    rule.Position = 7;
    rule.InsertAfterText = u"a"_s;
    rule.InsertBeforeText = u"b"_s;
    QCOMPARE(rule.GetStatement(), statement);
}

void TestRuleInsert::defaults()
{
    TRuleInsert rule;
    rule.Text = u"a b"_s;
    QCOMPARE(rule.GetConfig(), u"TEXT:a+b;WHERE:1;POSITION:1;INSERTAFTERTEXT:;INSERTBEFORETEXT:"_s);
}

QTEST_GUILESS_MAIN(TestRuleInsert)
#include "TestRuleInsert.moc"
