#include "ui/frames/TFrame_RulePascalScript.h"

#include "rules/ScriptsFolder.h"
#include "script/ScriptCompiler.h"
#include "ui/CommandGuard.h"
#include "ui/Prompts.h"
#include "ui/frames/FrameParts.h"
#include "ui/frames/HelpButton.h"
#include "ui/frames/NamedTextMenu.h"
#include "ui/frames/ScriptEditor.h"
#include "util/MorvaneError.h"

#include <QAction>
#include <QGridLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

TFrame_RulePascalScript::TFrame_RulePascalScript(QWidget* parent)
    : TFrame_RuleOf(parent), m_script(named<ScriptEditor>(u"Memo_Script"_s)),
      m_scripts(new NamedTextMenu(ScriptsFolder::forThisProgram(),
                                  {tr("Выбрать скрипт..."), tr("Сохранить скрипт..."),
                                   ScriptsFolder::SaveTitle(), ScriptsFolder::SavePrompt()},
                                  *m_script, u"PopupMenu_Scripts"_s))
{
    m_script->setPlainText(TRulePascalScript::kDefaultSource);
    m_script->setAccessibleName(tr("Скрипт"));
    auto* save = new QAction(ScriptsFolder::SaveTitle(), m_script);
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WidgetShortcut);
    connect(save, &QAction::triggered, m_scripts, &NamedTextMenu::save);
    m_script->addAction(save);

    auto* compile = named<QToolButton>(u"SpeedButton_CompileAndRun"_s);
    compile->setText(tr("Попробовать скомпилироваь"));
    connect(compile, &QToolButton::clicked, this, &TFrame_RulePascalScript::compile);
    auto* scripts = named<QToolButton>(u"SpeedButton_Scripts"_s);
    scripts->setText(tr("Скрипты"));
    connect(scripts, &QToolButton::clicked, this,
            [this, scripts] { m_scripts->popup(scripts->mapToGlobal(QPoint(0, 0))); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_script, 0, 0, 1, 4);
    grid->addWidget(compile, 1, 0);
    grid->addWidget(scripts, 1, 1);
    grid->addWidget(helpButton(*this, u"PascalScript.html"_s), 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 1);
}

void TFrame_RulePascalScript::write(const TRulePascalScript& rule) { m_script->setPlainText(rule.Source); }

void TFrame_RulePascalScript::read(TRulePascalScript& rule) const { rule.Source = memoText(*m_script); }

void TFrame_RulePascalScript::compile()
{
    runCommand(window(), [this] {
        TRulePascalScript trial;
        trial.Source = memoText(*m_script);
        try {
            // Prepare compiles and loads; nothing of the script runs here.
            if (trial.Prepare())
                Prompts::tell(window(), TMessageKind::Information, tr("Успешно выполнено"));
        } catch (const MorvaneError&) {
            if (!trial.CompilerMessages().empty()) {
                const script::CompilerMessage& first = trial.CompilerMessages().front();
                m_script->moveCaretTo(first.line, first.col);
            }
            throw;
        }
    });
}
