#pragma once

#include "rules/TRuleCleanUp.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class TFrame_RuleCleanUp final : public TFrame_RuleOf<TRuleCleanUp>
{
    Q_OBJECT

public:
    explicit TFrame_RuleCleanUp(QWidget* parent = nullptr);

protected:
    void write(const TRuleCleanUp& rule) override { m_checks.write(rule); }
    void read(TRuleCleanUp& rule) const override { m_checks.read(rule); }

private:
    CheckBoxFields<TRuleCleanUp> m_checks;
};
