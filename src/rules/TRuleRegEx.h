#pragma once

#include "rules/RegExDialect.h"
#include "rules/ConfigKeys.h"

#include <optional>

/// Replaces every match of a regular expression in the name by a template.
class TRuleRegEx final : public TRuleWithConfigKeys<TRuleRegEx>
{
public:
    TRuleRegEx();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleRegEx>> ConfigKeys(); // in Config order
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys; a new rule holds its frame's defaults.
    QString Expression;
    QString Replace; // the replacement template
    bool CaseSensitive = false;
    bool SkipExtension = true;

private:
    // The expression and template compiled once for the settings they were made from.
    struct Compiled
    {
        QString expression;
        QString replace;
        bool caseSensitive = false;
        RegExDialect regex;
        RegExTemplate replacement;
    };
    const Compiled& compiledForSettings();

    std::optional<Compiled> m_compiled;
};
