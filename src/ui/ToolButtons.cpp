#include "ui/ToolButtons.h"

#include <QToolButton>

QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                            TIcon icon)
{
    auto* button = new QToolButton(parent);
    SetUpToolButton(*button, name, caption, hint, icon);
    return button;
}

void SetUpToolButton(QToolButton& button, const QString& name, const QString& caption, const QString& hint,
                     TIcon icon)
{
    button.setObjectName(name);
    button.setText(caption);
    button.setToolTip(hint);
    button.setStatusTip(hint);
    button.setIcon(IconOf(icon));
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.setAutoRaise(true);
    button.setFocusPolicy(Qt::NoFocus);
}
