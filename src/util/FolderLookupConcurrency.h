#pragma once

#include <QString>

/// Whether lookups of names inside one folder of the file system holding folder take
/// turns, so that threads looking up in that one folder only wait for each other: true
/// for the memory file systems (tmpfs, ramfs), where a lookup is little more than the
/// folder's lock. False when the folder cannot be asked.
bool FolderLookupsTakeTurns(const QString& folder);
