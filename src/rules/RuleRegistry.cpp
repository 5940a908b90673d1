#include "rules/RuleRegistry.h"

#include "rules/TRuleCase.h"
#include "rules/TRuleCleanUp.h"
#include "rules/TRuleDelete.h"
#include "rules/TRuleExtension.h"
#include "rules/TRuleInsert.h"
#include "rules/TRulePascalScript.h"
#include "rules/TRuleRegEx.h"
#include "rules/TRuleRemove.h"
#include "rules/TRuleReplace.h"
#include "rules/TRuleSerialize.h"
#include "rules/TRuleStrip.h"
#include "rules/TRuleTranslit.h"
#include "rules/TRuleUserInput.h"

namespace {

bool equalIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x -= u'a' - u'A';
        if (y >= u'a' && y <= u'z')
            y -= u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

// The order is the order of the rule editor's list and must not change: one line
// per type, each in its place.
TRules makeRegistry()
{
    TRules registry;
    registry.push_back(std::make_unique<TRuleInsert>());
    registry.push_back(std::make_unique<TRuleDelete>());
    registry.push_back(std::make_unique<TRuleRemove>());
    registry.push_back(std::make_unique<TRuleReplace>());
    registry.push_back(std::make_unique<TRuleExtension>());
    registry.push_back(std::make_unique<TRuleStrip>());
    registry.push_back(std::make_unique<TRuleCase>());
    registry.push_back(std::make_unique<TRuleSerialize>());
    registry.push_back(std::make_unique<TRuleCleanUp>());
    registry.push_back(std::make_unique<TRuleTranslit>());
    registry.push_back(std::make_unique<TRuleRegEx>());
    registry.push_back(std::make_unique<TRulePascalScript>());
    registry.push_back(std::make_unique<TRuleUserInput>());
    return registry;
}

} // namespace

TRules& RuleRegistry()
{
    static TRules registry = makeRegistry();
    return registry;
}

TRule* FindRuleType(const TRules& rules, QStringView name)
{
    if (name.isEmpty())
        return nullptr;
    for (const auto& rule : rules) {
        if (equalIgnoringAsciiCase(rule->Name, name))
            return rule.get();
    }
    return nullptr;
}

std::unique_ptr<TRule> CloneRule(const TRule& rule)
{
    std::unique_ptr<TRule> clone = rule.Create();
    clone->SetConfig(rule.GetConfig());
    return clone;
}
