#pragma once

#include <QObject>

class QAction;
class QBoxLayout;
class QMenu;
class QWidget;
class RuleList;
class RulesListView;
class WindowDialogs;

/// The rules list's pop-up menu, its tool bar and its commands over the rule list. Its keys
/// work while the rules list has the focus; its tool buttons go at the start of `toolBar`.
class RulesCommands : public QObject
{
    Q_OBJECT

public:
    RulesCommands(QMenu& menu, QBoxLayout& toolBar, RuleList& rules, RulesListView& view,
                  WindowDialogs& dialogs, QWidget& window);

    /// For the window's own ways in: a click on the hint, a double click on the list.
    QAction& addCommand() const { return *m_add; }
    QAction& editCommand() const { return *m_edit; }

    void addRule();
    void editRule();
    void duplicateRule();
    void deleteRule();
    void moveRule(int by);

private:
    void buildMenu(QMenu& menu);
    void buildToolBar(QBoxLayout& toolBar);

    RuleList& m_rules;
    RulesListView& m_view;
    WindowDialogs& m_dialogs;
    QWidget& m_window;
    QAction* m_add = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_up = nullptr;
    QAction* m_down = nullptr;
};
