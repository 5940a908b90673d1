#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Shows every dialog of the program in each of its states (each settings page, the rule
/// editor on each rule type, its tag picker, the folder dialog, the presets dialogs, the
/// analyzer, each page of the about box) and hands each to `visit` while it shows, with a
/// name for messages.
void VisitEveryDialog(const std::function<void(QWidget& dialog, const QString& where)>& visit);
