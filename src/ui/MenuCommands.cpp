#include "ui/MenuCommands.h"

#include "ui/CommandGuard.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace {

using EnabledRules = std::vector<std::pair<QAction*, std::function<bool()>>>;

void updateEnabledOnOpen(QMenu& menu, EnabledRules rules)
{
    if (rules.empty())
        return;
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [rules] {
        for (const auto& [action, enabledWhen] : rules)
            action->setEnabled(enabledWhen());
    });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [rules] {
        for (const auto& rule : rules)
            rule.first->setEnabled(true);
    });
}

} // namespace

void CommandPlace::build(QMenu& menu, const std::vector<MenuEntry>& table) const
{
    EnabledRules enabled;
    for (const MenuEntry& entry : table) {
        QAction* action = nullptr;
        if (entry.name.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        if (!entry.items.empty()) {
            QMenu* submenu = addSubmenu(menu, entry.name, entry.caption);
            build(*submenu, entry.items);
            action = submenu->menuAction();
        } else {
            action = new QAction(entry.caption, &owner);
            action->setObjectName(entry.name);
            action->setShortcuts(entry.keys);
            action->setStatusTip(entry.tip);
            menu.addAction(action);
            if (keysOwner) {
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                keysOwner->addAction(action);
            }
            QObject::connect(action, &QAction::triggered, &owner,
                             [guard = &window, run = entry.run] { runCommand(guard, run); });
        }
        if (entry.enabledWhen)
            enabled.emplace_back(action, entry.enabledWhen);
        if (entry.keep)
            *entry.keep = action;
    }
    updateEnabledOnOpen(menu, std::move(enabled));
}

QList<QKeySequence> enterKeys(Qt::KeyboardModifiers modifiers)
{
    return {QKeySequence(QKeyCombination(modifiers, Qt::Key_Enter)),
            QKeySequence(QKeyCombination(modifiers, Qt::Key_Return))};
}

QString menuCaptionOf(const QString& text)
{
    QString caption = text;
    return caption.replace(u'&', QLatin1StringView("&&"));
}

QMenu* addSubmenu(QMenu& menu, const QString& name, const QString& caption)
{
    auto* submenu = new QMenu(caption, &menu);
    submenu->setObjectName(name);
    menu.addMenu(submenu);
    return submenu;
}
