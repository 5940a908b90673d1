#pragma once

#include "rules/TRuleInsert.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class QCheckBox;
class QLineEdit;
class SpinEdit;

class TFrame_RuleInsert final : public TFrame_RuleOf<TRuleInsert>
{
    Q_OBJECT

public:
    explicit TFrame_RuleInsert(QWidget* parent = nullptr);

protected:
    void write(const TRuleInsert& rule) override;
    void read(TRuleInsert& rule) const override;

private:
    QLineEdit* m_text;
    RadioChoice<TRuleInsert::Place> m_where;
    QCheckBox* m_skipExtension;
    SpinEdit* m_position;
    QLineEdit* m_afterText;
    QLineEdit* m_beforeText;
};
