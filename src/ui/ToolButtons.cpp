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

QToolButton* MakeToolButton(QWidget* parent, const QString& name, QAction& action)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    ShowToolAction(*button, action);
    return button;
}

void ShowToolAction(QToolButton& button, QAction& action)
{
    button.setDefaultAction(&action);
    setUpStyle(button);
}

QAction* MakeToolAction(QObject* owner, const QString& caption, const QString& hint, Icon icon)
{
    auto* action = new QAction(IconOf(icon), caption, owner);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

QAction* MakeToolAction(QObject* owner, const QString& caption, const QString& hint, Icon icon,
                        QAction& command)
{
    QAction* action = MakeToolAction(owner, caption, hint, icon);
    QObject::connect(action, &QAction::triggered, &command, &QAction::trigger);
    return action;
}
