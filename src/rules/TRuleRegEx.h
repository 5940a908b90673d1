#pragma once

#include "rules/ConfigKeys.h"
#include "rules/RegExDialect.h"

#include <optional>

/// Replaces every match of a regular expression in the name by a template.
class TRuleRegEx final : public TRuleWithConfigKeys<TRuleRegEx>
{
public:
    TRuleRegEx();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleRegEx>> ConfigKeys(); // in Config order
    bool Prepare() override;
    QString SettingsProblem() const override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys; a new rule holds its frame's defaults.
    QString Expression;
    QString Replace; // the replacement template
    bool CaseSensitive = false;
    bool SkipExtension = true;

private:
    RegExDialect compileExpression() const;

    // The expression and template compiled by Prepare; none for an empty expression.
    struct Compiled
    {
        RegExDialect regex;
        RegExTemplate replacement;
    };

    std::optional<Compiled> m_compiled;
};
