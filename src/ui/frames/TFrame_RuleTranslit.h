#pragma once

#include "rules/TRuleTranslit.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/TFrame_Rule.h"

class NamedTextMenu;

class TFrame_RuleTranslit final : public TFrame_RuleOf<TRuleTranslit>
{
    Q_OBJECT

public:
    explicit TFrame_RuleTranslit(QWidget* parent = nullptr);

protected:
    void write(const TRuleTranslit& rule) override;
    void read(TRuleTranslit& rule) const override;

private:
    QPlainTextEdit* m_alphabet;
    RadioChoice<TRuleTranslit::TranslitDirection> m_direction;
    QCheckBox* m_skipExtension;
    NamedTextMenu* m_alphabets;
};
