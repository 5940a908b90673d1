#pragma once

#include "rules/TRule.h"

#include "util/WideStrings.h"

/// Gives the marked files, in order, the names of a typed list.
class TRuleUserInput final : public TRuleOf<TRuleUserInput>
{
public:
    TRuleUserInput();

    QString GetStatement() override;
    QString GetConfig() const override;
    bool SetConfig(const QString& config) override;
    std::span<const ConfigField> ConfigFields() const override;
    bool Prepare() override;
    void Apply(QString& name, const QString& path) override;
    bool DependsOnListOrder() const override { return true; }

    // Settings; a new rule holds its frame's defaults.
    TStringsArray Items; // the new names, blank lines included; Config key "Input"
    bool LeaveOriginalExtension = false;

private:
    qsizetype m_currentIndex = 0; // the next item to hand out in this pass
};
