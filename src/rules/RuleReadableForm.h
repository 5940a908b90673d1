#pragma once

#include "rules/TRule.h"

#include <QString>

// A rule as a person types it: "TYPE:Key=value,Key=value". Keys are the type's
// Config keys in any letter case, and keys left out keep a new rule's defaults.
// Inside a value "\," is a comma, "\\" a backslash, and "\t", "\n", "\r" a tab,
// line feed and carriage return; a backslash before anything else stands for
// itself, so "(\d+)" reads as written. Booleans are yes/no, true/false, on/off or 1/0;
// enumerations take the names of their values or their numbers.

/// A new rule of the named type (any letter case) holding its defaults; raises
/// MorvaneError listing the known types.
std::unique_ptr<TRule> NewRuleOfType(QStringView type);

/// Raises MorvaneError for an unknown type or key, a missing or bad value, or a key
/// given twice, naming the key and listing the valid keys or values.
std::unique_ptr<TRule> RuleFromReadableForm(const QString& text);

/// The type and each key whose value differs from a new rule's; it holds no tab
/// or line break, and RuleFromReadableForm gives the same Config back.
QString ReadableForm(const TRule& rule);
