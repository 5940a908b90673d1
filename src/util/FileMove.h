#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Moving items without ever losing one. A move never replaces an existing item
// unless the caller asks for it (the user's "Yes" to overwrite), and then only a
// file, atomically. A case-only change of an item's own name goes through a
// temporary name (the same item by inode, or one name as the mount compares
// names). Across file systems only a regular file or a symbolic link moves: a file is
// copied to a hidden temporary in the target folder with its owner, mode, extended
// attributes and times, flushed and published (a link is made anew there with its
// text, owner and times), and only then is the source removed, if it is still the
// item that was copied; a file that gives way at the target is set aside until the
// source is gone.

class PathKeys;

enum class ExistingTarget {
    Keep,    // fail with EEXIST when anything is at the target
    Replace, // a file (or link) at the target is replaced in one step; a folder never
};

/// 0 on success, otherwise the errno of the failure; on failure both items are
/// as they were.
int MoveItem(const QString& from, const QString& to, ExistingTarget existing = ExistingTarget::Keep);
/// MoveItem comparing places through keys, which a pass keeps for all its moves.
int MoveItem(const QString& from, const QString& to, ExistingTarget existing, PathKeys& keys);

/// MoveItem with ExistingTarget::Replace would replace an item at to: there is one,
/// it is not the item at from, neither is a folder, and the move is within one file
/// system or of a regular file or symbolic link.
bool CanReplace(const QString& from, const QString& to);

/// MoveItem after making the missing folders of to. The folders it made are removed
/// again when the move fails, and otherwise appended to made (outermost first).
int MoveIntoFolders(const QString& from, const QString& to, ExistingTarget existing, QStringList& made,
                    PathKeys& keys);

/// MoveItem without replacing; true on success.
bool WideRenameFile(const QString& oldName, const QString& newName);

/// Renames encoded paths without ever replacing what is at to, also where the file
/// system refuses to be told so; 0 or the errno of the failure (EEXIST when taken).
int RenameNoReplace(const QByteArray& from, const QByteArray& to);

/// Moves the item at the encoded path to a fresh hidden name beside it, which aside
/// is set to; 0 or the errno of the failure (aside then empty).
int SetAside(const QByteArray& path, QByteArray& aside);
