#include "rules/RuleRegistry.h"
#include "support/CliProcess.h"

#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A rule in the readable form and the same rule as a Config string with every key
/// that is not empty or 0 spelled out (keys missing from a Config string read so).
struct RoundTrip
{
    QString readable;
    QString config;
};

const QList<RoundTrip>& RoundTrips()
{
    static const QList<RoundTrip> trips = {
        {u"Insert:Text=:EXIF_Date: ,Where=prefix"_s, u"Insert:TEXT:%3AEXIF_Date%3A+;WHERE:1;POSITION:1"_s},
        {u"delete:from=Delimiter,FromDelimiter=-,Until=theend,RightToLeft=on"_s,
         u"Delete:FROM:2;UNTIL:2;FROMPOSITION:1;UNTILCOUNT:1;FROMDELIMITER:%2D;RIGHTTOLEFT:1;SKIPEXTENSION:1"_s},
        {u"Remove:Text=a*|*b,Which=First,CaseSensitive=yes"_s,
         u"Remove:TEXT:a%2A%7C%2Ab;WHICH:1;SKIPEXTENSION:1;CASESENSITIVE:1"_s},
        {u"Replace:TextWhat=a\\,b,TextWith=c\\\\d\\te,Which=2,SkipExtension=false"_s,
         u"Replace:TEXTWHAT:a%2Cb;TEXTWITH:c%5Cd%09e;WHICH:2;SKIPEXTENSION:0"_s},
        {u"Extension: Extension=jpeg, Append=TRUE"_s, u"Extension:EXTENSION:jpeg;APPEND:1"_s},
        {u"Strip:CheckDigits=1,CheckUserDefined=yes,TextUserDefined=_ "_s,
         u"Strip:CHECKDIGITS:1;CHECKUSERDEFINED:1;TEXTUSERDEFINED:%5F+;SKIPEXTENSION:1"_s},
        {u"Case:What=AllUpper,ExtensionAlwaysLowerCase=on"_s,
         u"Case:WHAT:2;SKIPEXTENSION:1;EXTENSIONALWAYSLOWERCASE:1"_s},
        {u"Serialize:Index=10,Step=-2,Where=SuffixBeforeExtension,PadToLength=yes,PadToLengthValue=3"_s,
         u"Serialize:TYPE:1;WHERE:3;POSITION:1;INDEX:10;STEP:%2D2;LENGTH:1;UNIQUE:1;PADTOLENGTH:1;PADTOLENGTHVALUE:3"_s},
        {u"Serialize"_s,
         u"Serialize:TYPE:1;WHERE:1;POSITION:1;INDEX:1;STEP:1;LENGTH:1;UNIQUE:1;PADTOLENGTH:0;PADTOLENGTHVALUE:1"_s},
        {u"CleanUp:SpacesDot=yes,SpacesFix=off"_s, u"CleanUp:SPACESDOT:1;SPACESFIX:0;SKIPEXTENSION:1"_s},
        {u"Translit:Alphabet=ж=zh\\r\\nш=sh,Direction=backward"_s,
         u"Translit:ALPHABET:%D0%B6%3Dzh%0D%0A%D1%88%3Dsh;DIRECTION:2;SKIPEXTENSION:1"_s},
        {u"RegEx:Expression=^(\\d+)_(.*)$,Replace=$2_$1"_s,
         u"RegEx:EXPRESSION:%5E%28%5Cd%2B%29%5F%28%2E%2A%29%24;REPLACE:%242%5F%241;SKIPEXTENSION:1"_s},
        {u"PascalScript:Source=begin FileName := 'x' + FileName; end."_s,
         u"PascalScript:SOURCE:begin+FileName+%3A%3D+%27x%27+%2B+FileName%3B+end%2E"_s},
        {u"UserInput:Input=one\\rtwo,LeaveOriginalExtension=yes"_s,
         u"UserInput:INPUT:one%0Dtwo;LEAVEORIGINALEXTENSION:1"_s},
    };
    return trips;
}

/// The fields of the one rule --show-rules prints: type, statement, Config, readable form.
QList<QByteArray> ShownRule(const QStringList& ruleOptions)
{
    const CliRun run = RunCli(ruleOptions + QStringList{u"--show-rules"_s});
    if (run.status != 0)
        qWarning() << run.err;
    return run.out.chopped(run.out.endsWith('\n') ? 1 : 0).split('\t');
}

} // namespace

class TestCliReadableRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesTheRuleOfItsConfig_data();
    void givesTheRuleOfItsConfig();
    void everyTypeIsCovered();
    void keepsCommandLineOrder();
    void badSettings_data();
    void badSettings();
};

void TestCliReadableRules::givesTheRuleOfItsConfig_data()
{
    QTest::addColumn<QString>("readable");
    QTest::addColumn<QString>("config");
    for (const RoundTrip& trip : RoundTrips())
        QTest::newRow(trip.readable.toUtf8().constData()) << trip.readable << trip.config;
}

void TestCliReadableRules::givesTheRuleOfItsConfig()
{
    QFETCH(QString, readable);
    QFETCH(QString, config);

    const QList<QByteArray> fromWith = ShownRule({u"--with"_s, readable});
    QCOMPARE(fromWith.size(), 4);
    QCOMPARE(fromWith, ShownRule({u"--rule"_s, config}));
    // What --show-rules prints as the readable form reads back as the same rule.
    QCOMPARE(ShownRule({u"--with"_s, QString::fromUtf8(fromWith[3])}), fromWith);
}

void TestCliReadableRules::everyTypeIsCovered()
{
    QSet<QString> types, covered;
    for (const auto& rule : RuleRegistry())
        types.insert(rule->Name);
    for (const RoundTrip& trip : RoundTrips())
        covered.insert(trip.config.section(u':', 0, 0));
    QCOMPARE(covered, types);
}

void TestCliReadableRules::keepsCommandLineOrder()
{
    const CliRun run = RunCli({u"--with"_s, u"Insert:Text=a"_s, u"--rule"_s, u"Insert:TEXT:b;WHERE:1"_s,
                               u"--with"_s, u"Insert:Text=c"_s, u"--names"_s, u"x"_s});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, "cbax\n");
}

void TestCliReadableRules::badSettings_data()
{
    QTest::addColumn<QString>("readable");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown type") << u"Nothing:Text=a"_s
                                  << u"unknown rule type \"Nothing\"; the types: Insert, Delete, Remove,"_s;
    QTest::newRow("unknown key")
        << u"Insert:Txt=a"_s
        << u"Insert has no key \"Txt\"; its keys: Text, Where, Position, InsertAfterText, InsertBeforeText"_s;
    QTest::newRow("enumeration name")
        << u"Insert:Where=front"_s
        << u"\"front\" is not a value of Where (Insert); valid: None (0), Prefix (1),"_s;
    QTest::newRow("enumeration number")
        << u"Translit:Direction=0"_s
        << u"\"0\" is not a value of Direction (Translit); valid: Forward (1), Backward (2)"_s;
    QTest::newRow("boolean")
        << u"Case:SkipExtension=maybe"_s
        << u"\"maybe\" is not a value of SkipExtension (Case); valid: yes, no, true, false, on, off, 1, 0"_s;
    QTest::newRow("integer") << u"Serialize:Index=ten"_s
                             << u"\"ten\" is not a value of Index (Serialize); valid: a whole number"_s;
    QTest::newRow("integer out of range")
        << u"Serialize:Index=99999999999"_s << u"is not a value of Index (Serialize)"_s;
    QTest::newRow("empty number") << u"Serialize:Step="_s << u"\"\" is not a value of Step (Serialize)"_s;
    QTest::newRow("missing value") << u"Insert:Where"_s
                                   << u"Where of Insert needs a value (Where=VALUE; valid: None (0),"_s;
    QTest::newRow("empty setting") << u"Insert:Text=a,,Where=1"_s << u"Insert has no key \"\""_s;
    QTest::newRow("twice") << u"Insert:Where=1,WHERE=2"_s << u"Where of Insert is given twice"_s;
}

void TestCliReadableRules::badSettings()
{
    QFETCH(QString, readable);
    QFETCH(QString, message);

    const CliRun run = RunCli({u"--with"_s, readable, u"--names"_s, u"x"_s});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

QTEST_GUILESS_MAIN(TestCliReadableRules)
#include "TestCliReadableRules.moc"
