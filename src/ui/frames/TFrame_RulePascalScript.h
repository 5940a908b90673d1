#pragma once

#include "rules/TRulePascalScript.h"
#include "ui/frames/TFrame_Rule.h"

class NamedTextMenu;
class ScriptEditor;

class TFrame_RulePascalScript final : public TFrame_RuleOf<TRulePascalScript>
{
    Q_OBJECT

public:
    explicit TFrame_RulePascalScript(QWidget* parent = nullptr);

protected:
    void write(const TRulePascalScript& rule) override;
    void read(TRulePascalScript& rule) const override;

private:
    /// Compiles the script without running it: a success is told, an error shown in its box
    /// with the caret on its place in the script.
    void compile();

    ScriptEditor* m_script;
    NamedTextMenu* m_scripts;
};
