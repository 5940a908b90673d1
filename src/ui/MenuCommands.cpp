#include "ui/MenuCommands.h"

#include "ui/CommandGuard.h"

#include <QAction>
#include <QMenu>

QAction* TCommandPlace::Add(QMenu& menu, const TCommandItem& item, std::function<void()> run) const
{
    auto* action = new QAction(item.caption, &menu);
    action->setObjectName(item.name);
    action->setShortcuts(item.keys);
    action->setStatusTip(item.tip);
    menu.addAction(action);
    if (keysOwner) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        keysOwner->addAction(action);
    }
    QWidget* guard = &window;
    QObject::connect(action, &QAction::triggered, &menu,
                     [guard, run = std::move(run)] { RunCommand(guard, run); });
    return action;
}

QList<QKeySequence> EnterKeys(Qt::KeyboardModifiers modifiers)
{
    return {QKeySequence(QKeyCombination(modifiers, Qt::Key_Enter)),
            QKeySequence(QKeyCombination(modifiers, Qt::Key_Return))};
}

QMenu* AddSubmenu(QMenu& menu, const QString& name, const QString& caption)
{
    auto* submenu = new QMenu(caption, &menu);
    submenu->setObjectName(name);
    menu.addMenu(submenu);
    return submenu;
}

void UpdateEnabledOnOpen(QMenu& menu, std::function<void()> update)
{
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, std::move(update));
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [&menu] {
        for (QAction* action : menu.actions())
            action->setEnabled(true);
    });
}
