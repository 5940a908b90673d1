#pragma once

#include <QString>

/// Moves a file or folder (a link as itself) into the trash of its file system as desktops
/// share it: the user's own trash when the item is on the same file system, otherwise the
/// trash folder at the top of the item's mount. The item is never copied: false when no
/// trash on its file system can be had, or when any step fails, and then nothing is left
/// behind.
bool DeleteToRecycleBin(const QString& path);
