#pragma once

#include "rules/TRuleDelete.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class QCheckBox;
class QLineEdit;
class SpinEdit;

class TFrame_RuleDelete final : public TFrame_RuleOf<TRuleDelete>
{
    Q_OBJECT

public:
    explicit TFrame_RuleDelete(QWidget* parent = nullptr);

protected:
    void write(const TRuleDelete& rule) override;
    void read(TRuleDelete& rule) const override;

private:
    RadioChoice<TRuleDelete::Start> m_from;
    SpinEdit* m_fromPosition;
    QLineEdit* m_fromDelimiter;
    RadioChoice<TRuleDelete::End> m_until;
    SpinEdit* m_untilCount;
    QLineEdit* m_untilDelimiter;
    QCheckBox* m_rightToLeft;
    QCheckBox* m_skipExtension;
};
