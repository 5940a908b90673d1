#pragma once

#include "rules/ConfigKeys.h"

/// Replaces, removes or appends the extension of a name.
class TRuleExtension final : public TRuleWithConfigKeys<TRuleExtension>
{
public:
    TRuleExtension();

    QString GetStatement() override;
    static std::span<const ConfigKey<TRuleExtension>> ConfigKeys(); // in Config order
    bool Prepare() override { return true; }
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    QString Extension; // without the dot; typed text is used as it stands
    bool Append = false;
};
