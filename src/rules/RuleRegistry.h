#pragma once

#include "rules/TRule.h"

#include <QStringView>

/// One prototype of every rule type, in the fixed order of the rule editor's list.
/// The editor edits the prototypes and the rule list loads rows into them, so they
/// hold the settings last given to them until the program ends.
TRules& RuleRegistry();

/// The first rule whose Name equals `name` ignoring ASCII case; null for an empty
/// name or an unknown one.
TRule* FindRuleType(const TRules& rules, QStringView name);

/// A new rule of the same type with the same settings.
std::unique_ptr<TRule> CloneRule(const TRule& rule);
