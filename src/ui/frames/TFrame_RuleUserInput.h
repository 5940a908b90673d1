#pragma once

#include "rules/TRuleUserInput.h"
#include "ui/frames/TFrame_Rule.h"

class QCheckBox;
class QMenu;
class QPlainTextEdit;

class TFrame_RuleUserInput final : public TFrame_RuleOf<TRuleUserInput>
{
    Q_OBJECT

public:
    explicit TFrame_RuleUserInput(QWidget* parent = nullptr);

protected:
    void write(const TRuleUserInput& rule) override;
    void read(TRuleUserInput& rule) const override;

private:
    void loadFromFile();
    void pasteFromClipboard();

    QPlainTextEdit* m_input;
    QCheckBox* m_leaveOriginalExtension;
    QMenu* m_options;
};
