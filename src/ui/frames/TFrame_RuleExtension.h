#pragma once

#include "rules/TRuleExtension.h"
#include "ui/frames/TFrame_Rule.h"

class QCheckBox;

class TFrame_RuleExtension final : public TFrame_RuleOf<TRuleExtension>
{
    Q_OBJECT

public:
    explicit TFrame_RuleExtension(QWidget* parent = nullptr);

protected:
    void write(const TRuleExtension& rule) override;
    void read(TRuleExtension& rule) const override;

private:
    QLineEdit* m_extension;
    QCheckBox* m_append;
};
