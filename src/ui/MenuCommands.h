#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QWidget;

/// One row of a menu's table: a command, a submenu (with rows of its own), or a separator
/// (a row with no name). The component name becomes the action's (or submenu's) object name.
struct MenuEntry
{
    QString name{};
    QString caption{};
    QList<QKeySequence> keys{};
    QString tip{};
    /// Asked each time the menu opens, from cheap facts (a selection, a row count); an
    /// entry without one is always enabled.
    std::function<bool()> enabledWhen{};
    /// The command; it runs through the command guard.
    std::function<void()> run{};
    /// A submenu's rows.
    std::vector<MenuEntry> items{};
    /// Where the built action is kept, for a button that shows it or a state set elsewhere.
    QAction** keep = nullptr;
};

/// Where a command object builds its menus: the window whose error box reports what the
/// commands raise, the object that owns their actions, and the control that owns their keys.
/// With a keys owner the keys work only while it (or a child of it) has the focus, so the
/// same key can mean different things in different controls; without one they work
/// anywhere in the window.
struct CommandPlace
{
    QWidget& window;
    QObject& owner;
    QWidget* keysOwner = nullptr;

    /// Adds the table's rows to the menu, in order. While the menu shows, each row's
    /// enabled state is its `enabledWhen`; when it closes every row is enabled again, so
    /// that the keys reach the commands, which check for themselves.
    void build(QMenu& menu, const std::vector<MenuEntry>& table) const;
};

/// A separator row.
inline MenuEntry menuSeparator() { return {}; }

/// Enter on the keypad and on the main block, with the modifiers; the keypad's comes first,
/// so that the menu names the key "Enter".
QList<QKeySequence> enterKeys(Qt::KeyboardModifiers modifiers = {});

/// A user's text (a file or preset name) as a menu caption: each "&" shows as itself
/// instead of marking an access key.
QString menuCaptionOf(const QString& text);

/// A submenu with its component name.
QMenu* addSubmenu(QMenu& menu, const QString& name, const QString& caption);
