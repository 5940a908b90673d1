#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

/// One command of a menu: its component name, caption, keys and status tip.
struct TCommandItem
{
    QString name;
    QString caption;
    QList<QKeySequence> keys;
    QString tip;
};

/// Where commands go: the window whose error box reports what they raise, and the control
/// that owns their keys. With an owner the keys work only while it (or a child of it) has
/// the focus, so the same key can mean different things in different controls; without
/// one they work anywhere in the window.
struct TCommandPlace
{
    QWidget& window;
    QWidget* keysOwner = nullptr;

    /// Adds the command to the menu; `run` goes through the command guard.
    QAction* Add(QMenu& menu, const TCommandItem& item, std::function<void()> run) const;
};

/// Enter on the keypad and on the main block, with the modifiers; the keypad's comes first,
/// so that the menu names the key "Enter".
QList<QKeySequence> EnterKeys(Qt::KeyboardModifiers modifiers = {});

/// A submenu with its component name.
QMenu* AddSubmenu(QMenu& menu, const QString& name, const QString& caption);

/// Each time the menu opens, `update` sets its items' enabled states; when it closes they
/// are all enabled again, so their keys reach the commands, which check for themselves.
void UpdateEnabledOnOpen(QMenu& menu, std::function<void()> update);
