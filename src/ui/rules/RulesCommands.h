#pragma once

#include <QObject>

#include <vector>

class QAction;
class QBoxLayout;
class QMenu;
class TForm_Main;
class WindowDialogs;

/// The rules list's pop-up menu, its tool bar and its commands over the rule list. Its keys
/// work while the rules list has the focus; its tool buttons go at the start of `toolBar`.
class RulesCommands : public QObject
{
    Q_OBJECT

public:
    RulesCommands(TForm_Main& window, WindowDialogs& dialogs, QBoxLayout& toolBar);

    void AddRule();
    void EditRule();
    void DuplicateRule();
    void DeleteRule();
    void MoveRule(int by);

private:
    void buildMenu(QMenu& menu);
    void buildToolBar(QBoxLayout& toolBar);

    TForm_Main& m_window;
    WindowDialogs& m_dialogs;
    QAction* m_add = nullptr;
    QAction* m_edit = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_up = nullptr;
    QAction* m_down = nullptr;
    std::vector<QAction*> m_whenSelected;
    QAction* m_clear = nullptr;
};
