#pragma once

#include "rules/ConfigFields.h"
#include "rules/TListPlace.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class StopToken;

/// A rule turns one name into another. Settings are plain fields of each rule type
/// and travel as its Config string; a rule knows nothing of widgets.
class TRule
{
public:
    TRule(QString name, QString description) : Name(std::move(name)), Description(std::move(description)) {}
    virtual ~TRule() = default;

    TRule(const TRule&) = delete;
    TRule& operator=(const TRule&) = delete;

    /// A new rule of the same type holding that type's defaults.
    virtual std::unique_ptr<TRule> Create() const = 0;
    /// One English line that says what the rule does with its present settings.
    /// Not const: several types run their per-pass preparation first, and Case keeps
    /// the tidied fragments it makes there as its settings.
    virtual QString GetStatement() = 0;
    virtual QString GetConfig() const = 0;
    /// False when taking the settings failed; the rule keeps what it set before.
    virtual bool SetConfig(const QString& config) = 0;
    /// Every key the Config string holds, in Config order.
    virtual std::span<const ConfigField> ConfigFields() const = 0;
    /// Called once before the first name of a pass; resets per-pass state.
    virtual bool Prepare() = 0;
    /// What in the settings can never work, naming the key it lies in; empty when
    /// nothing. The window keeps such a rule, silent; the command line refuses it.
    virtual QString SettingsProblem() const { return {}; }
    /// `name` is the name being built; `path` the entry's full path, or empty for plain text.
    virtual void Apply(QString& name, const QString& path) = 0;
    /// True when a name depends on the entries before it in the pass (a counter, a
    /// script's globals, the user's list): such a chain runs on one thread, in order,
    /// unless each such rule SeeksPlaces.
    virtual bool DependsOnListOrder() const { return false; }
    /// True when the entries before only count through the entry's TListPlace: a pass
    /// may then start the rule at any entry, having told it that entry's place.
    virtual bool SeeksPlaces() const { return false; }
    virtual void SeekTo(const TListPlace&) {}
    /// For a rule whose own loops may never end (a script): it polls `stop` while it runs and
    /// calls `poll` now and then on its thread, so that a host running it on the UI thread can
    /// look at its cancel button there. Other rules end on their own and ignore both.
    virtual void watchStop(const StopToken* /*stop*/, std::function<void()> /*poll*/ = {}) {}

    const QString Name;        // the type name, the registry key
    const QString Description; // one English sentence shown by the rule editor
};

/// Base of every rule type: gives `Create` from the type itself.
template <class Rule>
class TRuleOf : public TRule
{
public:
    using TRule::TRule;

    std::unique_ptr<TRule> Create() const final { return std::make_unique<Rule>(); }
};

/// An owning, ordered array of rules.
using TRules = std::vector<std::unique_ptr<TRule>>;
