#include "util/FileLookups.h"

#include "util/DirectoryStream.h"
#include "util/FileMask.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

ItemKind KindOf(unsigned mode)
{
    if (S_ISREG(mode))
        return ItemKind::File;
    if (S_ISDIR(mode))
        return ItemKind::Folder;
    if (S_ISLNK(mode))
        return ItemKind::Link;
    return ItemKind::Other;
}

TDateTime Convert(const statx_timestamp& t) { return DateTimeFromUnixTime(t.tv_sec, t.tv_nsec); }

// The file type of what path leads to, links followed; 0 when it leads nowhere.
mode_t FollowedType(const QString& path)
{
    struct stat info = {};
    const std::optional<QByteArray> name = SystemPath(path);
    if (path.isEmpty() || !name || stat(name->constData(), &info) != 0)
        return 0;
    return info.st_mode & S_IFMT;
}

// The item a script names: the item of that name when there is one; otherwise, when the
// name part holds "*" or "?", the first entry of its folder in name order that the name
// part matches as a mask, "[" being an ordinary character as it is in real names. A name
// that exists as written wins because here "*" and "?" may be part of one.
std::optional<ItemStat> FirstMatchingItem(const QString& fileName, StatTimes times)
{
    if (auto item = StatItem(fileName, times))
        return item;
    QString pattern = WideExtractFileName(fileName);
    if (!pattern.contains(u'*') && !pattern.contains(u'?'))
        return std::nullopt;
    pattern.replace(u'[', u"[[]"_s);
    std::optional<FileMask> mask;
    try {
        mask.emplace(pattern);
    } catch (const MorvaneError&) {
        return std::nullopt; // more "*" than a mask may hold: a lookup never raises
    }
    const QString folder = WideExtractFilePath(fileName);
    const std::optional<QByteArray> encodedFolder = folder.isEmpty() ? QByteArray(".") : SystemPath(folder);
    if (!encodedFolder)
        return std::nullopt;
    const DirectoryStream dir(opendir(encodedFolder->constData()));
    if (!dir)
        return std::nullopt;
    std::optional<ItemStat> first;
    QString firstName;
    while (const dirent* entry = readdir(dir.get())) {
        const QString name = DecodeFileName(entry->d_name);
        if (IsDotOrDotDot(entry->d_name) || !mask->matches(name)
            || (first && !NameOrderLess(name, firstName)))
            continue;
        if (auto item = StatItemAt(dirfd(dir.get()), entry->d_name, times)) {
            first = item;
            firstName = name;
        }
    }
    return first;
}

} // namespace

std::vector<ItemStat> StatFoldersHolding(const QString& path)
{
    std::vector<ItemStat> folders;
    const std::optional<QByteArray> folder = SystemPath(WideExtractFileDir(path));
    if (!folder || folder->isEmpty())
        return folders;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(folder->constData(), nullptr),
                                                               &std::free);
    if (!resolved)
        return folders;
    QByteArray prefix(resolved.get());
    for (;;) {
        if (auto item = StatItemAt(AT_FDCWD, prefix.constData()))
            folders.push_back(*item);
        if (prefix == "/")
            break;
        prefix.truncate(qMax<qsizetype>(prefix.lastIndexOf('/'), 1));
    }
    return folders;
}

std::optional<ItemStat> StatItem(const QString& path, StatTimes times)
{
    const std::optional<QByteArray> name = SystemPath(path);
    if (path.isEmpty() || !name)
        return std::nullopt;
    return StatItemAt(AT_FDCWD, name->constData(), times);
}

std::optional<ItemStat> StatItemAt(int folderFd, const char* name, StatTimes times)
{
    struct statx sx = {};
    const unsigned mask = STATX_TYPE | STATX_SIZE | STATX_INO
                          | (times == StatTimes::Convert ? STATX_ATIME | STATX_MTIME | STATX_BTIME : 0u);
    if (statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &sx) != 0)
        return std::nullopt;
    ItemStat result;
    result.kind = KindOf(sx.stx_mode);
    result.size = result.kind == ItemKind::File ? qint64(sx.stx_size) : 0;
    result.device = (quint64(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    result.inode = sx.stx_ino;
    if (times == StatTimes::Convert) {
        if (sx.stx_mask & STATX_BTIME)
            result.created = Convert(sx.stx_btime);
        if (sx.stx_mask & STATX_ATIME)
            result.accessed = Convert(sx.stx_atime);
        if (sx.stx_mask & STATX_MTIME)
            result.modified = Convert(sx.stx_mtime);
    }
    return result;
}

bool IsSameItem(const ItemStat& a, const ItemStat& b) { return a.device == b.device && a.inode == b.inode; }

qint64 FileSizeOrZero(const QString& path)
{
    const auto item = StatItem(path);
    return item ? item->size : 0;
}

qint64 WideFileSize(const QString& fileName)
{
    const auto item = FirstMatchingItem(fileName, StatTimes::Skip);
    return item ? item->size : -1;
}

bool GetFileTimes(const QString& path, TDateTime& created, TDateTime& accessed, TDateTime& modified)
{
    const auto item = StatItem(path, StatTimes::Convert);
    if (!item)
        return false;
    created = item->created;
    accessed = item->accessed;
    modified = item->modified;
    return true;
}

TDateTime FileTimeCreated(const QString& fileName)
{
    const auto item = FirstMatchingItem(fileName, StatTimes::Convert);
    return item ? item->created : 0;
}

TDateTime FileTimeModified(const QString& fileName)
{
    const auto item = FirstMatchingItem(fileName, StatTimes::Convert);
    return item ? item->modified : 0;
}

bool ItemExists(const QString& path) { return StatItem(path).has_value(); }

bool WideFileExists(const QString& fileName)
{
    const auto item = FirstMatchingItem(fileName, StatTimes::Skip);
    return item && item->kind != ItemKind::Folder;
}

bool ReachesRegularFile(const QString& path) { return FollowedType(path) == S_IFREG; }

bool WideDirectoryExists(const QString& dir)
{
    const auto item = StatItem(dir);
    return item && item->kind == ItemKind::Folder;
}

bool ReachesFolder(const QString& path) { return FollowedType(path) == S_IFDIR; }

QString ShortFileName(const QString& path)
{
    if (!ItemExists(path))
        return {};
    return WideUpperCase(WideExtractFileName(path));
}
