#pragma once

#include "util/DateTime.h"

#include <QString>

#include <optional>
#include <vector>

// Looking items up by name without opening them. A symbolic link is an item of
// its own: nothing here follows one unless it says so.
//
// The lookups that scripts call by name (WideFileSize, WideFileExists, FileTimeCreated,
// FileTimeModified) also take a name part with "*" and "?": when no item has the name as
// written, they answer for the first entry of the folder, in name order, that it matches.

enum class ItemKind { File, Folder, Link, Other };

struct ItemStat
{
    ItemKind kind = ItemKind::Other;
    qint64 size = 0; // bytes of a regular file, 0 for everything else
    quint64 device = 0;
    quint64 inode = 0;
    TDateTime created = kUnknownTime; // birth time where the file system keeps it
    TDateTime accessed = kUnknownTime;
    TDateTime modified = kUnknownTime;
};

enum class StatTimes { Skip, Convert };

/// One statx of path; nothing when there is no item (or it cannot be looked up).
std::optional<ItemStat> StatItem(const QString& path, StatTimes times = StatTimes::Skip);
/// As StatItem for a name inside an open folder (cheaper than a whole path).
std::optional<ItemStat> StatItemAt(int folderFd, const char* name, StatTimes times = StatTimes::Skip);
/// Same device and inode: the same item under two spellings (or two links).
bool IsSameItem(const ItemStat& a, const ItemStat& b);
/// The folders that hold path, from its own folder up to the root, as the system
/// reaches them (links in the folder part followed); none when that folder cannot be
/// resolved.
std::vector<ItemStat> StatFoldersHolding(const QString& path);

/// 0 when not found; folders and other items count 0.
qint64 FileSizeOrZero(const QString& path);
/// -1 when nothing matches; folders count 0.
qint64 WideFileSize(const QString& fileName);
/// Local times; an unreadable time is kUnknownTime. False when not found.
bool GetFileTimes(const QString& path, TDateTime& created, TDateTime& accessed, TDateTime& modified);
/// Local times of the first match; 0 when nothing matches.
TDateTime FileTimeCreated(const QString& fileName);
TDateTime FileTimeModified(const QString& fileName);

/// Any kind of item, hidden ones and dangling links included.
bool ItemExists(const QString& path);
/// The first match is not a folder (a link to a folder counts as a file).
bool WideFileExists(const QString& fileName);
/// A regular file, or a link whose target, links followed, is one.
bool ReachesRegularFile(const QString& path);
bool WideDirectoryExists(const QString& dir);
/// A folder, or a link whose target, links followed, is one: a folder as a place to
/// create in, open or look in. Entry questions use WideDirectoryExists instead.
bool ReachesFolder(const QString& path);
/// There are no short names: the name part in upper case; empty when not found.
QString ShortFileName(const QString& path);
