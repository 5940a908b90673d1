#include "rules/TRuleSerialize.h"

#include "support/RuleConfigChecks.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Type = TRuleSerialize::SerializeType;
using Where = TRuleSerialize::SerializeWhere;

Q_DECLARE_METATYPE(TRuleSerialize::SerializeWhere)

namespace {

// One pass over `paths`; the rule sees each name without its folder, as a preview does.
QStringList runPass(TRuleSerialize& rule, const QStringList& paths)
{
    rule.Prepare();
    QStringList names;
    for (const QString& path : paths) {
        QString name = path.mid(path.lastIndexOf(u'/') + 1);
        rule.Apply(name, path);
        names.append(name);
    }
    return names;
}

} // namespace

class TestRuleSerialize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void incremental_data();
    void incremental();
    void resetIfFolderChanges_data();
    void resetIfFolderChanges();
    void randomUniqueDigitsUntilAllAreUsed();
    void randomLengthAndPadding();
    void randomDiffersBetweenPasses();
    void hugeLengthsAreCapped();
    void statement_data();
    void statement();
    void config();
    void randomConfigs();
};

void TestRuleSerialize::defaults()
{
    TRuleSerialize rule;
    QCOMPARE(rule.Name, u"Serialize"_s);
    QCOMPARE(
        rule.GetConfig(),
        u"TYPE:1;WHERE:1;POSITION:1;INDEX:1;STEP:1;RESETIFFOLDERCHANGES:0;LENGTH:1;UNIQUE:1;PADTOLENGTH:0;PADTOLENGTHVALUE:1"_s);
}

void TestRuleSerialize::incremental_data()
{
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("padTo"); // 0: no padding
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc = {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s};
    QTest::newRow("counts up as prefix")
        << Where::Prefix << 1 << 1 << 1 << 0 << abc << QStringList{u"1a.txt"_s, u"2b.txt"_s, u"3c.txt"_s};
    QTest::newRow("padded with zeros") << Where::Prefix << 1 << 1 << 1 << 3 << abc
                                       << QStringList{u"001a.txt"_s, u"002b.txt"_s, u"003c.txt"_s};
    QTest::newRow("longer numbers are not cut")
        << Where::Prefix << 1 << 1234 << 1 << 3 << QStringList{u"a"_s} << QStringList{u"1234a"_s};
    QTest::newRow("counts down past zero, zeros before the minus")
        << Where::Prefix << 1 << 2 << -1 << 3 << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
        << QStringList{u"002a"_s, u"001b"_s, u"000c"_s, u"0-1d"_s};
    QTest::newRow("step 0 repeats the number")
        << Where::Prefix << 1 << 5 << 0 << 0 << QStringList{u"a"_s, u"b"_s} << QStringList{u"5a"_s, u"5b"_s};
    QTest::newRow("counter wraps around")
        << Where::Prefix << 1 << 2147483647 << 1 << 0 << QStringList{u"a"_s, u"b"_s}
        << QStringList{u"2147483647a"_s, u"-2147483648b"_s};
    QTest::newRow("suffix after the extension")
        << Where::Suffix << 1 << 7 << 1 << 0 << QStringList{u"song.mp3"_s} << QStringList{u"song.mp37"_s};
    QTest::newRow("suffix before the extension")
        << Where::SuffixBeforeExtension << 1 << 7 << 1 << 0 << QStringList{u"song.mp3"_s, u"README"_s}
        << QStringList{u"song7.mp3"_s, u"README8"_s};
    QTest::newRow("before the last extension only")
        << Where::SuffixBeforeExtension << 1 << 1 << 1 << 0 << QStringList{u"a.tar.gz"_s}
        << QStringList{u"a.tar1.gz"_s};
    QTest::newRow("at a position") << Where::AtPosition << 3 << 1 << 1 << 0 << QStringList{u"abcd"_s, u"ab"_s}
                                   << QStringList{u"ab1cd"_s, u"ab2"_s};
    QTest::newRow("position below 1 is the front")
        << Where::AtPosition << -4 << 1 << 1 << 0 << QStringList{u"ab"_s} << QStringList{u"1ab"_s};
    QTest::newRow("position past the end appends")
        << Where::AtPosition << 99 << 1 << 1 << 0 << QStringList{u"ab"_s} << QStringList{u"ab1"_s};
    QTest::newRow("nowhere changes nothing")
        << Where::Nowhere << 1 << 1 << 1 << 0 << QStringList{u"ab"_s} << QStringList{u"ab"_s};
}

void TestRuleSerialize::incremental()
{
    QFETCH(Where, where);
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(int, step);
    QFETCH(int, padTo);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    TRuleSerialize rule;
    rule.Where = where;
    rule.Position = position;
    rule.Index = index;
    rule.Step = step;
    rule.PadToLength = padTo > 0;
    rule.PadToLengthValue = padTo;
    QCOMPARE(runPass(rule, names), expected);
    QCOMPARE(runPass(rule, names), expected); // a new pass starts again
}

void TestRuleSerialize::resetIfFolderChanges_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");

    const QStringList xxyx = {u"/X/a"_s, u"/X/b"_s, u"/Y/c"_s, u"/X/d"_s};
    QTest::newRow("every change restarts") << true << xxyx << QStringList{u"1a"_s, u"2b"_s, u"1c"_s, u"1d"_s};
    QTest::newRow("off counts on") << false << xxyx << QStringList{u"1a"_s, u"2b"_s, u"3c"_s, u"4d"_s};
    QTest::newRow("folders differing in case differ")
        << true << QStringList{u"/x/a"_s, u"/X/b"_s} << QStringList{u"1a"_s, u"1b"_s};
    QTest::newRow("no path, no folder change")
        << true << QStringList{u"a"_s, u"b"_s} << QStringList{u"1a"_s, u"2b"_s};
}

void TestRuleSerialize::resetIfFolderChanges()
{
    QFETCH(bool, reset);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);

    TRuleSerialize rule;
    rule.ResetIfFolderChanges = reset;
    QCOMPARE(runPass(rule, paths), expected);
}

void TestRuleSerialize::randomUniqueDigitsUntilAllAreUsed()
{
    TRuleSerialize rule;
    rule.Type = Type::Random;
    rule.Where = Where::Suffix;
    const QStringList numbers = runPass(rule, QStringList(12, QString()));
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.begin() + 10).size(), 10);
    for (const QString& number : numbers)
        QVERIFY2(number.size() == 1 && number.at(0).isDigit(), qPrintable(number));
}

void TestRuleSerialize::randomLengthAndPadding()
{
    TRuleSerialize rule;
    rule.Type = Type::Random;
    rule.Where = Where::Suffix;
    rule.Length = 3;
    rule.PadToLength = true;
    rule.PadToLengthValue = 5;
    const QRegularExpression padded(u"^00\\d{3}$"_s);
    const QStringList numbers = runPass(rule, QStringList(50, QString()));
    for (const QString& number : numbers)
        QVERIFY2(padded.match(number).hasMatch(), qPrintable(number));
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 50);

    // A Config string with length 0 runs as length 1.
    QVERIFY(rule.SetConfig(u"TYPE:2;WHERE:2;LENGTH:0;UNIQUE:0"_s));
    for (const QString& number : runPass(rule, QStringList(5, QString())))
        QVERIFY2(number.size() == 1 && number.at(0).isDigit(), qPrintable(number));
}

void TestRuleSerialize::randomDiffersBetweenPasses()
{
    TRuleSerialize rule;
    rule.Type = Type::Random;
    rule.Length = 18;
    const QStringList first = runPass(rule, {u"a"_s});
    QVERIFY(first != runPass(rule, {u"a"_s}));
}

void TestRuleSerialize::hugeLengthsAreCapped()
{
    TRuleSerialize rule;
    QVERIFY(rule.SetConfig(u"TYPE:2;WHERE:2;LENGTH:2000000000;UNIQUE:1"_s));
    QCOMPARE(runPass(rule, {QString()}).at(0).size(), 260);
    QVERIFY(rule.SetConfig(u"TYPE:1;WHERE:2;PADTOLENGTH:1;PADTOLENGTHVALUE:2000000000"_s));
    QCOMPARE(runPass(rule, {QString()}).at(0), QString(260, u'0'));
}

void TestRuleSerialize::statement_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("expected");

    QTest::newRow("incremental as prefix")
        << u"TYPE:1;WHERE:1;INDEX:1;STEP:1"_s << u"Serialize Incremental from 1 step 1 as prefix"_s;
    QTest::newRow("negative step, reset, padding, suffix after")
        << u"TYPE:1;WHERE:2;INDEX:10;STEP:%2D2;RESETIFFOLDERCHANGES:1;PADTOLENGTH:1;PADTOLENGTHVALUE:4"_s
        << u"Serialize Incremental from 10 step -2 (reset index if folder changes) and pad to length 4 as suffix (after extension)"_s;
    QTest::newRow("random, unique, before the extension")
        << u"TYPE:2;WHERE:3;LENGTH:5;UNIQUE:1"_s
        << u"Serialize Random with length 5 (try unique) as suffix (before extension)"_s;
    QTest::newRow("random at a position")
        << u"TYPE:2;WHERE:4;POSITION:3;LENGTH:2"_s << u"Serialize Random with length 2 at position 3"_s;
    QTest::newRow("no type, nowhere")
        << u"TYPE:0;WHERE:0;PADTOLENGTH:1;PADTOLENGTHVALUE:2"_s << u" and pad to length 2"_s;
}

void TestRuleSerialize::statement()
{
    QFETCH(QString, config);
    QFETCH(QString, expected);

    TRuleSerialize rule;
    QVERIFY(rule.SetConfig(config));
    QCOMPARE(rule.GetStatement(), expected);
}

void TestRuleSerialize::config()
{
    TRuleSerialize rule;
    rule.Type = Type::Random;
    rule.Where = Where::AtPosition;
    rule.Position = -3;
    rule.Index = 1000;
    rule.Step = -7;
    rule.ResetIfFolderChanges = true;
    rule.Length = 9;
    rule.Unique = false;
    rule.PadToLength = true;
    rule.PadToLengthValue = 12;
    QCOMPARE(
        rule.GetConfig(),
        u"TYPE:2;WHERE:4;POSITION:%2D3;INDEX:1000;STEP:%2D7;RESETIFFOLDERCHANGES:1;LENGTH:9;UNIQUE:0;PADTOLENGTH:1;PADTOLENGTHVALUE:12"_s);
    QVERIFY(ConfigRoundTripHolds(rule));
}

void TestRuleSerialize::randomConfigs()
{
    TRuleSerialize rule;
    FeedRandomConfigs(rule,
                      {u"Type"_s, u"Where"_s, u"Position"_s, u"Index"_s, u"Step"_s, u"ResetIfFolderChanges"_s,
                       u"Length"_s, u"Unique"_s, u"PadToLength"_s, u"PadToLengthValue"_s});
}

QTEST_GUILESS_MAIN(TestRuleSerialize)
#include "TestRuleSerialize.moc"
