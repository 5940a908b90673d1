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
    // The editor's list: every type once, in this order, with its sentence.
    const QList<std::pair<QString, QString>> expected = {
        {u"Insert"_s, u"Use this rule to insert text into the filenames."_s},
        {u"Delete"_s, u"Use this rule to delete text from the filenames."_s},
        {u"Remove"_s, u"Use this rule to remove text from the filenames."_s},
        {u"Replace"_s, u"Use this rule to replace text in the filenames."_s},
        {u"Extension"_s, u"Use this rule to change extension of the filenames."_s},
        {u"Strip"_s, u"Use this rule to strip sets of charachters from the filenames."_s},
        {u"Case"_s, u"Use this rule to change the case of the filenames."_s},
        {u"Serialize"_s, u"Use this rule to serialize the filenames (add incremented numbers)."_s},
        {u"CleanUp"_s, u"Use this rule to clean up the filenames."_s},
        {u"Translit"_s,
         u"Use this rule to transliterate letters in the filenames from one language into another."_s},
        {u"RegEx"_s, u"Use this rule to replace text in the filenames using regular expressions."_s},
        {u"PascalScript"_s, u"Use this rule to script a user defined manipulations with filenames."_s},
        {u"UserInput"_s, u"Use this rule to assign names of files to the lines of text."_s},
    };
    QList<std::pair<QString, QString>> actual;
    for (const auto& rule : RuleRegistry())
        actual.append({rule->Name, rule->Description});
    QCOMPARE(actual, expected);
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
