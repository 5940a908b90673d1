#include "util/FolderLookupConcurrency.h"

#include "util/FileNameCodec.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <optional>

bool FolderLookupsTakeTurns(const QString& folder)
{
    const std::optional<QByteArray> path = SystemPath(folder);
    struct statfs info = {};
    if (!path || statfs(path->constData(), &info) != 0)
        return false;
    return info.f_type == TMPFS_MAGIC || info.f_type == RAMFS_MAGIC;
}
