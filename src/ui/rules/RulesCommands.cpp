#include "ui/rules/RulesCommands.h"

#include "rules/RuleList.h"
#include "ui/MenuCommands.h"
#include "ui/TForm_Main.h"
#include "ui/ToolButtons.h"
#include "ui/WindowDialogs.h"
#include "ui/dialogs/TForm_AddRule.h"
#include "ui/rules/RulesListView.h"

#include <QBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

RulesCommands::RulesCommands(TForm_Main& window, WindowDialogs& dialogs, QBoxLayout& toolBar)
    : QObject(&window), m_window(window), m_dialogs(dialogs)
{
    buildMenu(*window.PopupMenu_Rules());
    buildToolBar(toolBar);
    connect(&window, &TForm_Main::AddRuleRequested, m_add, &QAction::trigger);
    connect(&window, &TForm_Main::EditRuleRequested, m_edit, &QAction::trigger);
}

void RulesCommands::buildMenu(QMenu& menu)
{
    const TCommandPlace place{m_window, &m_window.RulesView()};
    m_add = place.Add(menu,
                      {u"MenuItem_AddRule"_s,
                       tr("Добавить правило"),
                       {QKeySequence(Qt::Key_Insert)},
                       tr("Добавить новое правило")},
                      [this] { AddRule(); });
    m_edit = place.Add(
        menu, {u"MenuItem_EditRule"_s, tr("Изменить правило"), EnterKeys(), tr("Изменить выбранное правило")},
        [this] { EditRule(); });
    QAction* duplicate = place.Add(menu,
                                   {u"MenuItem_DuplicateRule"_s,
                                    tr("Дублировать правило"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                                    tr("Добавить копию выбранного правила")},
                                   [this] { DuplicateRule(); });
    m_delete = place.Add(menu,
                         {u"MenuItem_DeleteRule"_s,
                          tr("Удалить правило"),
                          {QKeySequence(Qt::Key_Delete)},
                          tr("Удалить выбранное правило")},
                         [this] { DeleteRule(); });
    m_clear = place.Add(menu,
                        {u"MenuItem_ClearRules"_s,
                         tr("Удалить все правила"),
                         {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                         tr("Удалить все правила из списка")},
                        [this] { m_window.Rules().ClearRules(); });
    menu.addSeparator();
    m_up = place.Add(menu,
                     {u"MenuItem_RuleUp"_s,
                      tr("Переместить вверх"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Up)},
                      tr("Переместить выбранное правило вверх")},
                     [this] { MoveRule(-1); });
    m_down = place.Add(menu,
                       {u"MenuItem_RuleDown"_s,
                        tr("Переместить вниз"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Down)},
                        tr("Переместить выбранное правило вниз")},
                       [this] { MoveRule(1); });
    m_whenSelected = {m_edit, duplicate, m_delete, m_up, m_down};
    UpdateEnabledOnOpen(menu, [this] {
        const bool selected = m_window.RulesView().SelectedRule() >= 0;
        for (QAction* action : m_whenSelected)
            action->setEnabled(selected);
        m_clear->setEnabled(m_window.Rules().Count() > 0);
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
        TIcon icon;
        QAction* command;
    };
    const Button buttons[] = {
        {u"SpeedButton_AddRule"_s, tr("Добавить"), tr("Добавить новое правило (Ins)"), TIcon::AddRule, m_add},
        {u"SpeedButton_RemoveRule"_s, tr("Удалить"), tr("Удалить выбранное правило (Del)"), TIcon::RemoveRule,
         m_delete},
        {u"SpeedButton_OrderUp"_s, tr("Вверх"), tr("Переместить выбранное правило вверх (Ctrl+Up)"),
         TIcon::RuleUp, m_up},
        {u"SpeedButton_OrderDown"_s, tr("Вниз"), tr("Переместить выбранное правило вниз (Ctrl+Down)"),
         TIcon::RuleDown, m_down},
    };
    int at = 0;
    for (const Button& button : buttons) {
        QAction* action = MakeToolAction(this, button.caption, button.hint, button.icon);
        connect(action, &QAction::triggered, button.command, &QAction::trigger);
        toolBar.insertWidget(at++, MakeToolButton(toolBar.parentWidget(), button.name, *action));
    }
}

void RulesCommands::AddRule()
{
    TForm_AddRule& editor = m_dialogs.RuleEditor();
    if (!editor.AddRule())
        return;
    const int row = m_window.Rules().AddRuleItem(editor.CurrentRule());
    m_window.RulesView().SelectRule(row);
    m_window.RulesView().setFocus();
}

void RulesCommands::EditRule()
{
    RuleList& rules = m_window.Rules();
    const int row = m_window.RulesView().SelectedRule();
    if (row < 0 || !rules.GetRuleItem(row))
        return;
    const RuleItem item = rules.Item(row);
    TForm_AddRule& editor = m_dialogs.RuleEditor();
    if (!editor.EditRule(item.Name, item.Config))
        return;
    {
        // One change of the list, so one preview: the new row replaces the old one.
        const QSignalBlocker quiet(rules);
        rules.RemoveRuleItem(row);
    }
    rules.AddRuleItem(editor.CurrentRule(), row);
    m_window.RulesView().SelectRule(row);
    m_window.RulesView().setFocus();
}

void RulesCommands::DuplicateRule()
{
    RuleList& rules = m_window.Rules();
    const int row = m_window.RulesView().SelectedRule();
    if (TRule* rule = row >= 0 ? rules.GetRuleItem(row) : nullptr)
        m_window.RulesView().SelectRule(rules.AddRuleItem(rule, row));
}

void RulesCommands::DeleteRule()
{
    const int row = m_window.RulesView().SelectedRule();
    if (row >= 0)
        m_window.Rules().RemoveRuleItem(row);
}

void RulesCommands::MoveRule(int by)
{
    RuleList& rules = m_window.Rules();
    const int row = m_window.RulesView().SelectedRule();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= rules.Count())
        return;
    rules.MoveRuleItem(row, to);
    m_window.RulesView().SelectRule(to);
}
