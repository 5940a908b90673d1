#pragma once

#include "rules/TRuleStrip.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class TFrame_RuleStrip final : public TFrame_RuleOf<TRuleStrip>
{
    Q_OBJECT

public:
    explicit TFrame_RuleStrip(QWidget* parent = nullptr);

protected:
    void write(const TRuleStrip& rule) override;
    void read(TRuleStrip& rule) const override;

private:
    CheckBoxFields<TRuleStrip> m_checks;
    QLineEdit* m_userDefinedText;
};
