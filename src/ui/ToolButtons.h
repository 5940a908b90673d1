#pragma once

#include "ui/Icons.h"

#include <QString>

class QToolButton;
class QWidget;

/// A flat button of a tool bar: its picture and caption side by side, its hint as tool tip
/// and status tip, and no keyboard focus of its own (the keys are the menus').
QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                            TIcon icon);
/// Gives a button made elsewhere (a subclass) the same set-up.
void SetUpToolButton(QToolButton& button, const QString& name, const QString& caption, const QString& hint,
                     TIcon icon);
