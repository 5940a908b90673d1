#include "rules/RuleList.h"

#include "rules/RuleRegistry.h"
#include "rules/TRuleExtension.h"
#include "rules/TRuleInsert.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A type the registry does not know, as a preset from a newer version may hold.
class UnknownRule final : public TRule
{
public:
    UnknownRule() : TRule(u"Unknown"_s, u"Not registered."_s) {}
    std::unique_ptr<TRule> Create() const override { return std::make_unique<UnknownRule>(); }
    QString GetStatement() override { return u"?"_s; }
    QString GetConfig() const override { return {}; }
    bool SetConfig(const QString&) override { return true; }
    std::span<const ConfigField> ConfigFields() const override { return {}; }
    bool Prepare() override { return true; }
    void Apply(QString&, const QString&) override {}
};

void addInsert(RuleList& list, const QString& text, int index = -1)
{
    TRuleInsert rule;
    rule.Text = text;
    list.AddRuleItem(&rule, index);
}

QStringList statements(const RuleList& list)
{
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result << list.Item(i).Statement;
    return result;
}

} // namespace

class TestRuleList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addKeepsNameStatementAndConfig();
    void duplicateGoesAboveTheOriginal();
    void moveClampsAtTheEnds();
    void getRulesSkipsDisabledAndUnknownRows();
    void setAndClearReplaceEveryRow();
    void aHeldRowRunsNowhereUntilTicked();
};

void TestRuleList::addKeepsNameStatementAndConfig()
{
    RuleList list;
    QSignalSpy changed(&list, &RuleList::RulesChanged);
    QCOMPARE(list.AddRuleItem(nullptr), -1);
    QCOMPARE(changed.count(), 0);

    TRuleExtension rule;
    rule.Extension = u"jpg"_s;
    QCOMPARE(list.AddRuleItem(&rule), 0);
    addInsert(list, u"a"_s, 0);
    addInsert(list, u"b"_s, 99);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(statements(list), QStringList({u"Insert \"a\" as Prefix"_s, u"Change extension to \"jpg\""_s,
                                            u"Insert \"b\" as Prefix"_s}));
    QCOMPARE(list.Item(1).Name, u"Extension"_s);
    QCOMPARE(list.Item(1).Config, u"EXTENSION:jpg;APPEND:0"_s);
    QVERIFY(list.Item(1).Enabled);

    list.SetRuleEnabled(1, false);
    QCOMPARE(changed.count(), 3);
    QVERIFY(!list.Item(1).Enabled);
}

void TestRuleList::duplicateGoesAboveTheOriginal()
{
    RuleList list;
    addInsert(list, u"1"_s);
    addInsert(list, u"2"_s);
    addInsert(list, u"3"_s);
    TRule* rule = list.GetRuleItem(1);
    QCOMPARE(rule, FindRuleType(RuleRegistry(), u"Insert")); // the shared prototype
    list.AddRuleItem(rule, 1);
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Item(1), list.Item(2));
    QCOMPARE(list.Item(1).Statement, u"Insert \"2\" as Prefix"_s);
    QCOMPARE(list.GetRuleItem(4), nullptr);
    QCOMPARE(list.GetRuleItem(-1), nullptr);
}

void TestRuleList::moveClampsAtTheEnds()
{
    RuleList list;
    addInsert(list, u"1"_s);
    addInsert(list, u"2"_s);
    addInsert(list, u"3"_s);
    const QStringList original = statements(list);
    QSignalSpy changed(&list, &RuleList::RulesChanged);

    list.MoveRuleItem(0, -1);
    list.MoveRuleItem(2, 3);
    list.MoveRuleItem(1, 1);
    QCOMPARE(statements(list), original);
    QCOMPARE(changed.count(), 0);

    list.SetRuleEnabled(0, false);
    list.MoveRuleItem(0, 2);
    QCOMPARE(statements(list), QStringList({original[1], original[2], original[0]}));
    QVERIFY(!list.Item(2).Enabled); // the row moves with its check box
    list.MoveRuleItem(2, 0);
    QCOMPARE(statements(list), original);
    QCOMPARE(changed.count(), 2);
}

void TestRuleList::getRulesSkipsDisabledAndUnknownRows()
{
    RuleList list;
    addInsert(list, u"1"_s);
    UnknownRule unknown;
    list.AddRuleItem(&unknown);
    addInsert(list, u"3"_s);
    list.SetRuleEnabled(0, false);

    const TRules all = list.GetRules(false);
    QCOMPARE(all.size(), size_t(2));
    QCOMPARE(all[0]->GetStatement(), u"Insert \"1\" as Prefix"_s);
    QCOMPARE(all[1]->GetStatement(), u"Insert \"3\" as Prefix"_s);
    QVERIFY(all[0].get() != FindRuleType(RuleRegistry(), u"Insert")); // copies, not the prototype

    const TRules enabled = list.GetRules(true);
    QCOMPARE(enabled.size(), size_t(1));
    QCOMPARE(enabled[0]->GetStatement(), u"Insert \"3\" as Prefix"_s);
}

void TestRuleList::setAndClearReplaceEveryRow()
{
    RuleList list;
    addInsert(list, u"old"_s);
    list.SetRuleEnabled(0, false);
    QSignalSpy changed(&list, &RuleList::RulesChanged);

    TRules rules;
    rules.push_back(std::make_unique<TRuleExtension>());
    rules.push_back(std::make_unique<TRuleInsert>());
    list.SetRules(rules);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Item(0).Name, u"Extension"_s);
    QVERIFY(list.Item(0).Enabled && list.Item(1).Enabled);

    list.ClearRules();
    QCOMPARE(list.Count(), 0);
    QCOMPARE(changed.count(), 2);
}

void TestRuleList::aHeldRowRunsNowhereUntilTicked()
{
    RuleList list;
    TRules rules;
    rules.push_back(std::make_unique<TRuleInsert>());
    rules.push_back(std::make_unique<TRuleExtension>());
    int changes = 0;
    bool uncheckedWhenTold = false;
    const auto told = connect(&list, &RuleList::RulesChanged, this, [&] {
        ++changes;
        uncheckedWhenTold = !list.Item(1).Enabled;
    });
    list.SetRules(rules, {false, true});
    disconnect(told);
    QCOMPARE(changes, 1);
    QVERIFY(uncheckedWhenTold);
    QVERIFY(list.Item(0).Enabled && !list.Item(0).Held);
    QVERIFY(!list.Item(1).Enabled && list.Item(1).Held);
    QCOMPARE(list.GetRules(false).size(), size_t(1)); // neither analysed nor saved

    list.MoveRuleItem(1, 0);
    list.SetRuleEnabled(0, false);
    QVERIFY(list.Item(0).Held);
    list.SetRuleEnabled(0, true);
    QVERIFY(!list.Item(0).Held);
    QCOMPARE(list.GetRules(true).size(), size_t(2));
}

QTEST_GUILESS_MAIN(TestRuleList)
#include "TestRuleList.moc"
