#include "rules/ConfigKeys.h"
#include "rules/RuleRegistry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Settings
{
    enum class Small : quint8 { A = 1, B = 2 };
    enum class Wide : int { X = 0, Y = 300 };

    QString Text = u"a b;c"_s;
    int Number = -7;
    bool Flag = true;
    Small Byte = Small::B;
    Wide Large = Wide::Y;
};

constexpr ConfigEnumName kSmallNames[] = {{1, u"A"}, {2, u"B"}};
constexpr ConfigEnumName kWideNames[] = {{0, u"X"}, {300, u"Y"}};

constexpr ConfigKey<Settings> kKeys[] = {
    ConfigKeyOf<&Settings::Text>(u"Text"),
    ConfigKeyOf<&Settings::Number>(u"Number"),
    ConfigKeyOf<&Settings::Flag>(u"Flag"),
    ConfigKeyOf<&Settings::Byte>(u"Byte", kSmallNames),
    ConfigKeyOf<&Settings::Large>(u"Large", kWideNames),
};

} // namespace

class TestConfigKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesInTableOrder();
    void readsEveryKind();
    void byteSettingsOfTheRulesKeepTheLowByte_data();
    void byteSettingsOfTheRulesKeepTheLowByte();
};

void TestConfigKeys::writesInTableOrder()
{
    QCOMPARE(WriteConfigKeys(kKeys, Settings()), u"TEXT:a+b%3Bc;NUMBER:%2D7;FLAG:1;BYTE:2;LARGE:300"_s);
}

void TestConfigKeys::readsEveryKind()
{
    Settings settings;
    ReadConfigKeys(kKeys, u"LARGE:300;BYTE:258;FLAG:true;NUMBER:42;TEXT:x%2By"_s, settings);
    QCOMPARE(settings.Text, u"x+y"_s);
    QCOMPARE(settings.Number, 42);
    QCOMPARE(settings.Flag, true);
    QCOMPARE(settings.Byte, Settings::Small::B); // a byte keeps the low byte of 258
    QCOMPARE(settings.Large, Settings::Wide::Y);
    // A missing key never keeps the old value.
    ReadConfigKeys(kKeys, u"NUMBER:1x"_s, settings);
    QCOMPARE(WriteConfigKeys(kKeys, settings), u"TEXT:;NUMBER:0;FLAG:0;BYTE:0;LARGE:0"_s);
}

void TestConfigKeys::byteSettingsOfTheRulesKeepTheLowByte_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("stored"); // the item as GetConfig writes it back

    QTest::newRow("Insert's place") << u"Insert"_s << u"WHERE:257"_s << u"WHERE:1"_s;
    QTest::newRow("Delete's start") << u"Delete"_s << u"FROM:258"_s << u"FROM:2"_s;
    QTest::newRow("Delete's end") << u"Delete"_s << u"UNTIL:259"_s << u"UNTIL:3"_s;
    QTest::newRow("Remove's occurrence") << u"Remove"_s << u"WHICH:513"_s << u"WHICH:1"_s;
    QTest::newRow("Replace's occurrence, negative") << u"Replace"_s << u"WHICH:-254"_s << u"WHICH:2"_s;
    QTest::newRow("Case's choice") << u"Case"_s << u"WHAT:260"_s << u"WHAT:4"_s;
}

void TestConfigKeys::byteSettingsOfTheRulesKeepTheLowByte()
{
    QFETCH(QString, type);
    QFETCH(QString, config);
    QFETCH(QString, stored);

    const TRule* prototype = FindRuleType(RuleRegistry(), type);
    QVERIFY(prototype);
    const std::unique_ptr<TRule> rule = prototype->Create();
    QVERIFY(rule->SetConfig(config));
    QVERIFY2(rule->GetConfig().split(u';').contains(stored), qPrintable(rule->GetConfig()));
}

QTEST_GUILESS_MAIN(TestConfigKeys)
#include "TestConfigKeys.moc"
