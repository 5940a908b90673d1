#include "rules/RuleRegistry.h"

#include "rules/TRuleInsert.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRuleRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheEditorOrder();
    void findRuleType();
    void cloneCopiesSettingsIntoANewRule();
    void newRulesHoldDefaults();
};

void TestRuleRegistry::keepsTheEditorOrder()
{
    // Types not built yet are absent; those present keep their relative order.
    const QStringList order = {u"Insert"_s, u"Delete"_s, u"Remove"_s, u"Replace"_s, u"Extension"_s,
                               u"Strip"_s, u"Case"_s, u"Serialize"_s, u"CleanUp"_s, u"Translit"_s,
                               u"RegEx"_s, u"PascalScript"_s, u"UserInput"_s};
    qsizetype last = -1;
    for (const auto& rule : RuleRegistry()) {
        const qsizetype at = order.indexOf(rule->Name);
        QVERIFY2(at > last, qPrintable(rule->Name));
        last = at;
        QVERIFY(!rule->Description.isEmpty());
    }
    QVERIFY(RuleRegistry().size() >= 8);
}

void TestRuleRegistry::findRuleType()
{
    const TRules& registry = RuleRegistry();
    QCOMPARE(FindRuleType(registry, u"insert")->Name, u"Insert"_s);
    QCOMPARE(FindRuleType(registry, u"CLEANUP")->Name, u"CleanUp"_s);
    QCOMPARE(FindRuleType(registry, u"Insert2"), nullptr);
    QCOMPARE(FindRuleType(registry, u""), nullptr);
    QCOMPARE(FindRuleType(TRules(), u"Insert"), nullptr);
}

void TestRuleRegistry::cloneCopiesSettingsIntoANewRule()
{
    TRuleInsert rule;
    rule.Text = u"x y"_s;
    rule.Where = TRuleInsert::Place::AtPosition;
    rule.Position = 4;
    const std::unique_ptr<TRule> clone = CloneRule(rule);
    QVERIFY(clone.get() != &rule);
    QCOMPARE(clone->Name, rule.Name);
    QCOMPARE(clone->GetConfig(), rule.GetConfig());
    QCOMPARE(clone->GetStatement(), u"Insert \"x y\" at Position 4"_s);
}

void TestRuleRegistry::newRulesHoldDefaults()
{
    TRule* prototype = FindRuleType(RuleRegistry(), u"Insert");
    const QString defaults = prototype->Create()->GetConfig();
    prototype->SetConfig(u"TEXT:z;WHERE:2"_s);
    // A new rule of a type starts from the defaults, not from the edited prototype.
    QCOMPARE(prototype->Create()->GetConfig(), defaults);
    QCOMPARE(CloneRule(*prototype)->GetConfig(), prototype->GetConfig());
}

QTEST_GUILESS_MAIN(TestRuleRegistry)
#include "TestRuleRegistry.moc"
