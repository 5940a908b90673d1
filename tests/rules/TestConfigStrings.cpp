#include "rules/ConfigStrings.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestConfigStrings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void readString_data();
    void readString();
    void readIntAndBool_data();
    void readIntAndBool();
    void writeJoinsItems();
};

void TestConfigStrings::encode_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("letters and digits stay") << u"ab09XZ"_s << u"ab09XZ"_s;
    QTest::newRow("space is plus, others are hex") << u"a b-c"_s << u"a+b%2Dc"_s;
    QTest::newRow("item separator") << u"*|*"_s << u"%2A%7C%2A"_s;
    QTest::newRow("non-ASCII as UTF-8 bytes") << u"я"_s << u"%D1%8F"_s;
    QTest::newRow("plus and percent themselves") << u"+%"_s << u"%2B%25"_s;
    QTest::newRow("leading zero-width no-break space survives") << u"\uFEFFa"_s << u"%EF%BB%BFa"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestConfigStrings::encode()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QCOMPARE(EncodeConfigValue(value), encoded);
    QCOMPARE(DecodeConfigValue(encoded), value);
}

void TestConfigStrings::decode_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("value");

    QTest::newRow("bad escape gives a zero byte") << u"%zzA"_s << QString(QChar(0)) + u"A"_s;
    QTest::newRow("lower-case hex") << u"%2d"_s << u"-"_s;
    QTest::newRow("truncated escape at the end") << u"a%4"_s << u"a"_s + QChar(0);
    QTest::newRow("lone percent at the end") << u"a%"_s << u"a"_s + QChar(0);
    QTest::newRow("invalid UTF-8 empties the value") << u"ab%FF"_s << QString();
    QTest::newRow("truncated UTF-8 sequence empties the value") << u"a%D1"_s << QString();
    QTest::newRow("other characters give themselves") << u"a-b.c"_s << u"a-b.c"_s;
    QTest::newRow("hand-typed non-ASCII is kept") << u"ж+x"_s << u"ж x"_s;
}

void TestConfigStrings::decode()
{
    QFETCH(QString, encoded);
    QFETCH(QString, value);
    QCOMPARE(DecodeConfigValue(encoded), value);
}

void TestConfigStrings::readString_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("first item") << u"TEXT:abc;WHERE:1"_s << u"Text"_s << u"abc"_s;
    QTest::newRow("later item") << u"TEXT:abc;WHERE:12"_s << u"Where"_s << u"12"_s;
    QTest::newRow("occurrence not after ; is passed over") << u"MYTEXT:abc;TEXT:x"_s << u"Text"_s << u"x"_s;
    QTest::newRow("stored key must be upper case") << u"Text:abc"_s << u"Text"_s << QString();
    QTest::newRow("missing key") << u"TEXT:abc"_s << u"Where"_s << QString();
    QTest::newRow("no colon after the key") << u"TEXT"_s << u"Text"_s << QString();
    QTest::newRow("value after the next colon, wherever it is") << u"TEXT;WHERE:1"_s << u"Text"_s << u"1"_s;
    QTest::newRow("a longer key written first wins") << u"TEXTWHAT:a;TEXT:b"_s << u"Text"_s << u"a"_s;
    QTest::newRow("empty value") << u"TEXT:;WHERE:1"_s << u"Text"_s << QString();
    QTest::newRow("empty config") << QString() << u"Text"_s << QString();
    QTest::newRow("decoded") << u"TEXT:a+b%2Dc"_s << u"Text"_s << u"a b-c"_s;
}

void TestConfigStrings::readString()
{
    QFETCH(QString, config);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(ReadConfigString(config, key), value);
}

void TestConfigStrings::readIntAndBool_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");

    QTest::newRow("one") << u"1"_s << 1 << true;
    QTest::newRow("zero") << u"0"_s << 0 << false;
    QTest::newRow("negative") << u"%2D7"_s << -7 << false;
    QTest::newRow("true in any case") << u"TrUe"_s << 0 << true;
    QTest::newRow("false") << u"false"_s << 0 << false;
    QTest::newRow("not a number") << u"12a"_s << 0 << false;
    QTest::newRow("too large for 32 bits") << u"4294967296"_s << 0 << false;
    QTest::newRow("empty") << QString() << 0 << false;
}

void TestConfigStrings::readIntAndBool()
{
    QFETCH(QString, value);
    QFETCH(int, number);
    QFETCH(bool, flag);
    const QString config = u"A:x;KEY:"_s + value + u";B:y"_s;
    QCOMPARE(ReadConfigInt(config, u"Key"_s), number);
    QCOMPARE(ReadConfigBool(config, u"Key"_s), flag);
}

void TestConfigStrings::writeJoinsItems()
{
    QString config;
    WriteConfigString(config, u"Text"_s, u"a b"_s);
    WriteConfigInt(config, u"Where"_s, 1);
    WriteConfigInt(config, u"Position"_s, -3);
    WriteConfigBool(config, u"SkipExtension"_s, true);
    WriteConfigString(config, u"After"_s, QString());
    QCOMPARE(config, u"TEXT:a+b;WHERE:1;POSITION:%2D3;SKIPEXTENSION:1;AFTER:"_s);
    QCOMPARE(ReadConfigInt(config, u"Position"_s), -3);
}

QTEST_GUILESS_MAIN(TestConfigStrings)
#include "TestConfigStrings.moc"
