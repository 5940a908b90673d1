#pragma once

#include "rules/TRuleRemove.h"
#include "ui/frames/OccurrenceOptions.h"
#include "ui/frames/TFrame_Rule.h"

class TFrame_RuleRemove final : public TFrame_RuleOf<TRuleRemove>
{
    Q_OBJECT

public:
    explicit TFrame_RuleRemove(QWidget* parent = nullptr);

protected:
    void write(const TRuleRemove& rule) override;
    void read(TRuleRemove& rule) const override;

private:
    QLineEdit* m_text;
    OccurrenceOptions m_options;
};
