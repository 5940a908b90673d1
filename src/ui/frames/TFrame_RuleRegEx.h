#pragma once

#include "rules/TRuleRegEx.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class TFrame_RuleRegEx final : public TFrame_RuleOf<TRuleRegEx>
{
    Q_OBJECT

public:
    explicit TFrame_RuleRegEx(QWidget* parent = nullptr);

protected:
    void write(const TRuleRegEx& rule) override;
    void read(TRuleRegEx& rule) const override;

private:
    QLineEdit* m_expression;
    QLineEdit* m_replace;
    CheckBoxFields<TRuleRegEx> m_checks;
};
