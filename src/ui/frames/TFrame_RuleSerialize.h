#pragma once

#include "rules/TRuleSerialize.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class SpinEdit;

class TFrame_RuleSerialize final : public TFrame_RuleOf<TRuleSerialize>
{
    Q_OBJECT

public:
    explicit TFrame_RuleSerialize(QWidget* parent = nullptr);

protected:
    void write(const TRuleSerialize& rule) override;
    void read(TRuleSerialize& rule) const override;

private:
    RadioChoice<TRuleSerialize::SerializeType> m_type;
    RadioChoice<TRuleSerialize::SerializeWhere> m_where;
    CheckBoxFields<TRuleSerialize> m_checks;
    QCheckBox* m_skipExtension;
    SpinEdit* m_index;
    SpinEdit* m_step;
    SpinEdit* m_length;
    SpinEdit* m_position;
    SpinEdit* m_padLength;
};
