#include "ui/rules/RulesCommands.h"

#include "rules/RuleList.h"
#include "ui/MenuCommands.h"
#include "ui/ToolButtons.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/rules/RulesListView.h"

#include <QBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

RulesCommands::RulesCommands(QMenu& menu, QBoxLayout& toolBar, RuleList& rules, RulesListView& view,
                             WindowDialogs& dialogs, QWidget& window)
    : QObject(&window), m_rules(rules), m_view(view), m_dialogs(dialogs), m_window(window)
{
    buildMenu(menu);
    buildToolBar(toolBar);
}

void RulesCommands::buildMenu(QMenu& menu)
{
    const auto selected = [this] { return m_view.selectedRule() >= 0; };
    CommandPlace{m_window, *this, &m_view}.build(menu,
                                                 {
                                                     {.name = u"MenuItem_AddRule"_s,
                                                      .caption = tr("Добавить правило"),
                                                      .keys = {QKeySequence(Qt::Key_Insert)},
                                                      .tip = tr("Добавить новое правило"),
                                                      .run = [this] { addRule(); },
                                                      .keep = &m_add},
                                                     {.name = u"MenuItem_EditRule"_s,
                                                      .caption = tr("Изменить правило"),
                                                      .keys = enterKeys(),
                                                      .tip = tr("Изменить выбранное правило"),
                                                      .enabledWhen = selected,
                                                      .run = [this] { editRule(); },
                                                      .keep = &m_edit},
                                                     {.name = u"MenuItem_DuplicateRule"_s,
                                                      .caption = tr("Дублировать правило"),
                                                      .keys = {QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                                                      .tip = tr("Добавить копию выбранного правила"),
                                                      .enabledWhen = selected,
                                                      .run = [this] { duplicateRule(); }},
                                                     {.name = u"MenuItem_DeleteRule"_s,
                                                      .caption = tr("Удалить правило"),
                                                      .keys = {QKeySequence(Qt::Key_Delete)},
                                                      .tip = tr("Удалить выбранное правило"),
                                                      .enabledWhen = selected,
                                                      .run = [this] { deleteRule(); },
                                                      .keep = &m_delete},
                                                     {.name = u"MenuItem_ClearRules"_s,
                                                      .caption = tr("Удалить все правила"),
                                                      .keys = {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                                                      .tip = tr("Удалить все правила из списка"),
                                                      .enabledWhen = [this] { return m_rules.Count() > 0; },
                                                      .run = [this] { m_rules.ClearRules(); }},
                                                     menuSeparator(),
                                                     {.name = u"MenuItem_RuleUp"_s,
                                                      .caption = tr("Переместить вверх"),
                                                      .keys = {QKeySequence(Qt::CTRL | Qt::Key_Up)},
                                                      .tip = tr("Переместить выбранное правило вверх"),
                                                      .enabledWhen = selected,
                                                      .run = [this] { moveRule(-1); },
                                                      .keep = &m_up},
                                                     {.name = u"MenuItem_RuleDown"_s,
                                                      .caption = tr("Переместить вниз"),
                                                      .keys = {QKeySequence(Qt::CTRL | Qt::Key_Down)},
                                                      .tip = tr("Переместить выбранное правило вниз"),
                                                      .enabledWhen = selected,
                                                      .run = [this] { moveRule(1); },
                                                      .keep = &m_down},
                                                 });
}

void RulesCommands::buildToolBar(QBoxLayout& toolBar)
{
    // The buttons have short captions of their own and no keys (the menu's work on the list),
    // and they stay enabled while the menu's items are set for its showing.
    struct Button
    {
        QString name;
        QString caption;
        QString hint;
        Icon icon;
        QAction* command;
    };
    const Button buttons[] = {
        {u"SpeedButton_AddRule"_s, tr("Добавить"), tr("Добавить новое правило (Ins)"), Icon::AddRule, m_add},
        {u"SpeedButton_RemoveRule"_s, tr("Удалить"), tr("Удалить выбранное правило (Del)"), Icon::RemoveRule,
         m_delete},
        {u"SpeedButton_OrderUp"_s, tr("Вверх"), tr("Переместить выбранное правило вверх (Ctrl+Up)"),
         Icon::RuleUp, m_up},
        {u"SpeedButton_OrderDown"_s, tr("Вниз"), tr("Переместить выбранное правило вниз (Ctrl+Down)"),
         Icon::RuleDown, m_down},
    };
    int at = 0;
    for (const Button& button : buttons) {
        QAction* action = makeToolAction(this, button.caption, button.hint, button.icon, *button.command);
        toolBar.insertWidget(at++, makeToolButton(toolBar.parentWidget(), button.name, *action));
    }
}

void RulesCommands::addRule()
{
    TForm_AddRule& editor = m_dialogs.ruleEditor();
    if (!editor.addRule())
        return;
    const int row = m_rules.AddRuleItem(editor.currentRule());
    m_view.selectRule(row);
    m_view.setFocus();
}

void RulesCommands::editRule()
{
    const int row = m_view.selectedRule();
    if (row < 0 || !m_rules.GetRuleItem(row))
        return;
    const RuleItem item = m_rules.Item(row);
    TForm_AddRule& editor = m_dialogs.ruleEditor();
    if (!editor.editRule(item.Name, item.Config))
        return;
    {
        // One change of the list, so one preview: the new row replaces the old one.
        const QSignalBlocker quiet(m_rules);
        m_rules.RemoveRuleItem(row);
    }
    m_rules.AddRuleItem(editor.currentRule(), row);
    m_view.selectRule(row);
    m_view.setFocus();
}

void RulesCommands::duplicateRule()
{
    const int row = m_view.selectedRule();
    if (TRule* rule = row >= 0 ? m_rules.GetRuleItem(row) : nullptr)
        m_view.selectRule(m_rules.AddRuleItem(rule, row));
}

void RulesCommands::deleteRule()
{
    const int row = m_view.selectedRule();
    if (row >= 0)
        m_rules.RemoveRuleItem(row);
}

void RulesCommands::moveRule(int by)
{
    const int row = m_view.selectedRule();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_rules.Count())
        return;
    m_rules.MoveRuleItem(row, to);
    m_view.selectRule(to);
}
