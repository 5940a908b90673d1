#pragma once

#include "rules/TRuleReplace.h"
#include "ui/frames/OccurrenceOptions.h"
#include "ui/frames/TFrame_Rule.h"

class TFrame_RuleReplace final : public TFrame_RuleOf<TRuleReplace>
{
    Q_OBJECT

public:
    explicit TFrame_RuleReplace(QWidget* parent = nullptr);

protected:
    void write(const TRuleReplace& rule) override;
    void read(TRuleReplace& rule) const override;

private:
    QLineEdit* m_what;
    QLineEdit* m_with;
    OccurrenceOptions m_options;
};
