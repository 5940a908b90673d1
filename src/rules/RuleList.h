#pragma once

#include "rules/TRule.h"

#include <QObject>
#include <QString>

#include <vector>

/// One row of the user's rule list: a type name and a Config string, never a rule
/// object. The statement is the one the rule gave when the row was made.
struct RuleItem
{
    bool Enabled = true;
    QString Name;
    QString Statement;
    QString Config;

    bool operator==(const RuleItem&) const = default;
};

/// The user's ordered list of rules. Rule objects are made from the rows through
/// the registry's prototypes whenever they are needed.
class RuleList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    int Count() const { return int(m_items.size()); }
    const RuleItem& Item(int index) const { return m_items.at(size_t(index)); }

    /// Appends (index < 0 or past the end) or inserts a new enabled row for the
    /// rule; -1 for a null rule.
    int AddRuleItem(TRule* rule, int index = -1);
    /// The registry's shared prototype of the row's type, loaded with the row's
    /// Config; null outside the list or for a type that is not registered.
    TRule* GetRuleItem(int index);
    /// Fresh copies of the rows (only the enabled ones when asked); rows of
    /// unknown types are left out.
    TRules GetRules(bool onlyEnabled);
    /// Replaces all rows by one row per rule; the caller keeps its rules. A row is checked
    /// unless `enabled` holds false for it, and is so before anything hears of the change.
    void SetRules(const TRules& rules, const std::vector<bool>& enabled = {});
    void ClearRules();
    void RemoveRuleItem(int index);
    /// Moves row `from` so that it ends at `to` (clamped to the list).
    void MoveRuleItem(int from, int to);
    /// Ticking a row's box is not a change of the list: no RulesChanged.
    void SetRuleEnabled(int index, bool enabled);

Q_SIGNALS:
    /// After every change of the rows; the view renumbers and may preview.
    void RulesChanged();

private:
    static RuleItem makeItem(TRule& rule);

    std::vector<RuleItem> m_items;
};
