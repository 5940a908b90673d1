#pragma once

#include "rules/TRule.h"

/// Replaces, removes or appends the extension of a name.
class TRuleExtension final : public TRule
{
public:
    TRuleExtension();

    std::unique_ptr<TRule> Create() const override;
    QString GetStatement() override;
    QString GetConfig() const override;
    bool SetConfig(const QString& config) override;
    bool Prepare() override { return true; }
    void Apply(QString& name, const QString& path) override;

    // Settings, named after their Config keys.
    QString Extension; // without the dot; typed text is used as it stands
    bool Append = false;
};
