#include "rules/RuleList.h"

#include "rules/RuleRegistry.h"

#include <algorithm>

RuleItem RuleList::makeItem(TRule& rule)
{
    // The statement comes first: a rule may tidy its settings while stating them.
    RuleItem item;
    item.Name = rule.Name;
    item.Statement = rule.GetStatement();
    item.Config = rule.GetConfig();
    return item;
}

int RuleList::AddRuleItem(TRule* rule, int index)
{
    if (!rule)
        return -1;
    if (index < 0 || index > Count())
        index = Count();
    m_items.insert(m_items.begin() + index, makeItem(*rule));
    Q_EMIT RulesChanged();
    return index;
}

TRule* RuleList::GetRuleItem(int index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    const RuleItem& item = m_items[size_t(index)];
    TRule* prototype = FindRuleType(RuleRegistry(), item.Name);
    if (prototype)
        prototype->SetConfig(item.Config);
    return prototype;
}

TRules RuleList::GetRules(bool onlyEnabled)
{
    TRules rules;
    for (int i = 0; i < Count(); ++i) {
        if (onlyEnabled && !m_items[size_t(i)].Enabled)
            continue;
        if (TRule* prototype = GetRuleItem(i))
            rules.push_back(CloneRule(*prototype));
    }
    return rules;
}

void RuleList::SetRules(const TRules& rules, const std::vector<bool>& enabled)
{
    m_items.clear();
    for (size_t i = 0; i < rules.size(); ++i) {
        m_items.push_back(makeItem(*rules[i]));
        m_items.back().Enabled = i >= enabled.size() || enabled[i];
    }
    Q_EMIT RulesChanged();
}

void RuleList::ClearRules()
{
    m_items.clear();
    Q_EMIT RulesChanged();
}

void RuleList::RemoveRuleItem(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_items.erase(m_items.begin() + index);
    Q_EMIT RulesChanged();
}

void RuleList::MoveRuleItem(int from, int to)
{
    if (from == to || from < 0 || from >= Count())
        return;
    to = std::clamp(to, 0, Count() - 1);
    if (from == to)
        return;
    RuleItem item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
    Q_EMIT RulesChanged();
}

void RuleList::SetRuleEnabled(int index, bool enabled)
{
    if (index >= 0 && index < Count())
        m_items[size_t(index)].Enabled = enabled;
}
