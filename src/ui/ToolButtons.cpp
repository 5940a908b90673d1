#include "ui/ToolButtons.h"

#include <QAction>
#include <QToolButton>

namespace {

void setUpStyle(QToolButton& button)
{
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.setAutoRaise(true);
    button.setFocusPolicy(Qt::NoFocus);
}

} // namespace

QToolButton* makeToolButton(QWidget* parent, const QString& name, QAction& action)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    showToolAction(*button, action);
    return button;
}

void showToolAction(QToolButton& button, QAction& action)
{
    button.setDefaultAction(&action);
    setUpStyle(button);
}

QAction* makeToolAction(QObject* owner, const QString& caption, const QString& hint, Icon icon)
{
    auto* action = new QAction(iconOf(icon), caption, owner);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

QAction* makeToolAction(QObject* owner, const QString& caption, const QString& hint, Icon icon,
                        QAction& command)
{
    QAction* action = makeToolAction(owner, caption, hint, icon);
    QObject::connect(action, &QAction::triggered, &command, &QAction::trigger);
    return action;
}
