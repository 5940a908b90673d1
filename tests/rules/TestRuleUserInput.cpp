#include "rules/TRuleUserInput.h"

#include "support/RuleConfigChecks.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList runPass(TRule& rule, QStringList names)
{
    rule.Prepare();
    for (QString& name : names)
        rule.Apply(name, QString());
    return names;
}

} // namespace

class TestRuleUserInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void apply_data();
    void apply();
    void statement_data();
    void statement();
    void config();
    void emptyListComesBackAsOneEmptyName();
    void linesEndAtEveryLineBreak_data();
    void linesEndAtEveryLineBreak();
    void randomConfigs();
};

void TestRuleUserInput::defaults()
{
    TRuleUserInput rule;
    QCOMPARE(rule.Name, u"UserInput"_s);
    QCOMPARE(rule.GetConfig(), u"INPUT:;LEAVEORIGINALEXTENSION:0"_s);
}

void TestRuleUserInput::apply_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("leaveExtension");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    const QStringList jpgs = {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s};
    QTest::newRow("extra files keep their names")
        << QStringList{u"one"_s, u"two"_s} << false << jpgs << QStringList{u"one"_s, u"two"_s, u"c.jpg"_s};
    QTest::newRow("original extension appended") << QStringList{u"one"_s, u"two"_s} << true << jpgs
                                                 << QStringList{u"one.jpg"_s, u"two.jpg"_s, u"c.jpg"_s};
    QTest::newRow("blank line gives an empty name") << QStringList{u"one"_s, QString(), u"three"_s} << false
                                                    << jpgs << QStringList{u"one"_s, QString(), u"three"_s};
    QTest::newRow("blank line keeps only the extension")
        << QStringList{QString()} << true << QStringList{u"a.jpg"_s} << QStringList{u".jpg"_s};
    QTest::newRow("items used as they stand")
        << QStringList{u" sub/x "_s} << false << QStringList{u"a"_s} << QStringList{u" sub/x "_s};
    QTest::newRow("extra names unused")
        << QStringList{u"one"_s, u"two"_s} << false << QStringList{u"a"_s} << QStringList{u"one"_s};
}

void TestRuleUserInput::apply()
{
    QFETCH(QStringList, items);
    QFETCH(bool, leaveExtension);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    TRuleUserInput rule;
    rule.Items = items;
    rule.LeaveOriginalExtension = leaveExtension;
    QCOMPARE(runPass(rule, names), expected);
    QCOMPARE(runPass(rule, names), expected); // each pass starts at the first item
}

void TestRuleUserInput::statement_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("leaveExtension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no items") << QStringList() << true << u"(new names are not defined)"_s;
    QTest::newRow("one item") << QStringList{u"x"_s} << false << u"Set names of 1 file(s) to: \"x\""_s;
    QTest::newRow("five items, extension")
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, QString()} << true
        << u"Set names of 5 file(s) to: \"1\", \"2\", \"3\", \"4\", \"\" (leave original extension)"_s;
    QTest::newRow("more than five") << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}
                                    << false
                                    << u"Set names of 7 file(s) to: \"1\", \"2\", \"3\", \"4\", \"5\", ..."_s;
}

void TestRuleUserInput::statement()
{
    QFETCH(QStringList, items);
    QFETCH(bool, leaveExtension);
    QFETCH(QString, expected);

    TRuleUserInput rule;
    rule.Items = items;
    rule.LeaveOriginalExtension = leaveExtension;
    QCOMPARE(rule.GetStatement(), expected);
}

void TestRuleUserInput::config()
{
    TRuleUserInput rule;
    rule.Items = {u"Имя 1"_s, QString(), u"b;c"_s};
    rule.LeaveOriginalExtension = true;
    QCOMPARE(rule.GetConfig(), u"INPUT:%D0%98%D0%BC%D1%8F+1%0D%0Db%3Bc;LEAVEORIGINALEXTENSION:1"_s);
    QVERIFY(ConfigRoundTripHolds(rule));
}

void TestRuleUserInput::emptyListComesBackAsOneEmptyName()
{
    TRuleUserInput rule;
    const std::unique_ptr<TRule> clone = rule.Create();
    QVERIFY(clone->SetConfig(rule.GetConfig()));
    QCOMPARE(clone->GetStatement(), u"Set names of 1 file(s) to: \"\""_s);
    QCOMPARE(runPass(*clone, {u"a.jpg"_s, u"b.jpg"_s}), (QStringList{QString(), u"b.jpg"_s}));
}

void TestRuleUserInput::linesEndAtEveryLineBreak_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("CR") << u"a%0Db"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF, as lists are written here") << u"a%0Ab"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR LF is one break") << u"a%0D%0Ab"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF CR is two") << u"a%0A%0Db"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("a final break leaves an empty last name") << u"a%0A"_s << QStringList{u"a"_s, QString()};
}

void TestRuleUserInput::linesEndAtEveryLineBreak()
{
    QFETCH(QString, input);
    QFETCH(QStringList, items);

    TRuleUserInput rule;
    QVERIFY(rule.SetConfig(u"INPUT:"_s + input + u";LEAVEORIGINALEXTENSION:0"_s));
    QCOMPARE(rule.Items, items);
}

void TestRuleUserInput::randomConfigs()
{
    TRuleUserInput rule;
    FeedRandomConfigs(rule, {u"Input"_s, u"LeaveOriginalExtension"_s});
}

QTEST_GUILESS_MAIN(TestRuleUserInput)
#include "TestRuleUserInput.moc"
