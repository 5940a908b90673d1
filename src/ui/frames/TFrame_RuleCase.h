#pragma once

#include "rules/TRuleCase.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class TFrame_RuleCase final : public TFrame_RuleOf<TRuleCase>
{
    Q_OBJECT

public:
    explicit TFrame_RuleCase(QWidget* parent = nullptr);

protected:
    void write(const TRuleCase& rule) override;
    void read(TRuleCase& rule) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RadioChoice<TRuleCase::Style> m_what;
    CheckBoxFields<TRuleCase> m_checks;
    QLineEdit* m_fragments;
};
