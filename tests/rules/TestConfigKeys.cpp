#include "rules/ConfigKeys.h"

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

QTEST_GUILESS_MAIN(TestConfigKeys)
#include "TestConfigKeys.moc"
