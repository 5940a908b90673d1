#pragma once

#include "ui/Icons.h"

#include <QString>

class QAction;
class QObject;
class QToolButton;
class QWidget;

/// A flat button of a tool bar that shows the action: its picture and caption side by side,
/// its hint as tool tip and status tip, and no keyboard focus of its own (the keys are the
/// menus').
QToolButton* makeToolButton(QWidget* parent, const QString& name, QAction& action);
/// Gives a button made elsewhere (a subclass) the action to show, with the same set-up.
void showToolAction(QToolButton& button, QAction& action);
/// An action for a tool button, with the button's caption, hint and picture.
QAction* makeToolAction(QObject* owner, const QString& caption, const QString& hint, Icon icon);
/// One that runs the command (a menu's action, whose caption and keys are the menu's).
QAction* makeToolAction(QObject* owner, const QString& caption, const QString& hint, Icon icon,
                        QAction& command);
