#include "util/FileMove.h"

#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MountRules.h"
#include "util/Paths.h"
#include "util/TemporaryName.h"
#include "util/UniqueFd.h"
#include "util/WriteAll.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

constexpr int kNoError = 0;

int LastError() { return errno ? errno : EIO; }

bool Lstat(const QByteArray& path, struct stat& st) { return lstat(path.constData(), &st) == 0; }

bool SameItem(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The target names the source item itself in another spelling (a case-only
// change on a case-insensitive mount): step through a unique temporary name.
int RenameThroughTemporary(const QByteArray& from, const QByteArray& to)
{
    QByteArray temporary;
    int error = SetAside(from, temporary);
    if (error != kNoError)
        return error;
    error = RenameNoReplace(temporary, to);
    if (error != kNoError)
        RenameNoReplace(temporary, from);
    return error;
}

int CopyData(int in, int out, qint64 size)
{
    qint64 left = size;
    // copy_file_range refuses some pairs of file systems; then copy by hand.
    while (left > 0) {
        const ssize_t n = copy_file_range(in, nullptr, out, nullptr, size_t(qMin<qint64>(left, 1 << 30)), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0)
            return kNoError;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return errno;
        break;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = read(in, buffer.data(), buffer.size());
        if (n == 0)
            return kNoError;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (!WriteAll(out, buffer.data(), n))
            return errno;
    }
}

// Extended attributes the target cannot hold, or may not be given by this user
// (trusted.*, some security.*), are left behind as a file manager's copy does.
int CopyExtendedAttributes(int in, int out)
{
    const ssize_t listSize = flistxattr(in, nullptr, 0);
    if (listSize <= 0)
        return listSize < 0 && errno != ENOTSUP ? errno : kNoError;
    std::vector<char> names(static_cast<size_t>(listSize));
    const ssize_t got = flistxattr(in, names.data(), names.size());
    if (got < 0)
        return errno;
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + got; name += strlen(name) + 1) {
        const ssize_t valueSize = fgetxattr(in, name, nullptr, 0);
        if (valueSize < 0)
            return errno;
        value.resize(size_t(valueSize));
        if (valueSize > 0 && fgetxattr(in, name, value.data(), value.size()) < 0)
            return errno;
        if (fsetxattr(out, name, value.data(), size_t(valueSize), 0) != 0 && errno != ENOTSUP
            && errno != EPERM)
            return errno;
    }
    return kNoError;
}

int CopyMetadata(int in, int out, const struct stat& source)
{
    // Owner first: changing it clears set-id bits that the mode then restores.
    if (fchown(out, source.st_uid, source.st_gid) != 0 && errno != EPERM)
        return errno;
    if (fchmod(out, source.st_mode & 07777) != 0)
        return errno;
    if (const int error = CopyExtendedAttributes(in, out))
        return error;
    const timespec times[2] = {source.st_atim, source.st_mtim};
    return futimens(out, times) == 0 ? kNoError : errno;
}

// A new file in the target folder that nobody sees until it is published:
// an unnamed O_TMPFILE where the file system has it, otherwise a hidden name.
struct HiddenCopy
{
    UniqueFd fd;
    QByteArray name; // empty for an unnamed file
};

int CreateHiddenCopy(const QByteArray& to, HiddenCopy& copy)
{
    copy.fd.reset(open(FolderOf(to).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (copy.fd)
        return kNoError;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    copy.fd = CreateHiddenTemporary(to, 0600, copy.name);
    if (copy.fd)
        return kNoError;
    copy.name.clear();
    return errno;
}

QByteArray ProcFdPath(const UniqueFd& fd) { return "/proc/self/fd/" + QByteArray::number(fd.get()); }

// Publishes the copy at the target, never replacing anything there.
int PublishNew(HiddenCopy& copy, const QByteArray& to)
{
    if (copy.name.isEmpty())
        return linkat(AT_FDCWD, ProcFdPath(copy.fd).constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW)
                       == 0
                   ? kNoError
                   : errno;
    const int error = RenameNoReplace(copy.name, to);
    if (error == kNoError)
        copy.name.clear();
    return error;
}

// Gives an unnamed copy a hidden name in the target folder (a named one has one).
int NameHiddenCopy(HiddenCopy& copy, const QByteArray& to)
{
    for (int attempt = 0; attempt < 10 && copy.name.isEmpty(); ++attempt) {
        const QByteArray name = HiddenTemporaryName(to);
        if (linkat(AT_FDCWD, ProcFdPath(copy.fd).constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW)
            == 0)
            copy.name = name;
        else if (errno != EEXIST)
            return errno;
    }
    return copy.name.isEmpty() ? EEXIST : kNoError;
}

// Puts the copy at the target. A file there that gives way waits under a hidden
// name (aside) until the source is gone: it is swapped with the copy in one step
// where the file system can exchange two names, otherwise set aside first.
int Publish(HiddenCopy& copy, const QByteArray& to, ExistingTarget existing, QByteArray& aside)
{
    struct stat target = {};
    if (existing == ExistingTarget::Keep || !Lstat(to, target))
        return PublishNew(copy, to);
    if (S_ISDIR(target.st_mode))
        return EEXIST;
    if (const int error = NameHiddenCopy(copy, to))
        return error;
    if (renameat2(AT_FDCWD, copy.name.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        aside = std::exchange(copy.name, {});
        return kNoError;
    }
    if (errno != EINVAL)
        return errno;
    if (const int error = SetAside(to, aside))
        return error;
    const int error = PublishNew(copy, to);
    if (error != kNoError)
        RenameNoReplace(std::exchange(aside, {}), to);
    return error;
}

// Takes a published copy off the target, where it is still the copy, and puts
// back the file that gave way.
void TakeBack(const HiddenCopy& copy, const QByteArray& to, const QByteArray& aside)
{
    struct stat ours = {};
    struct stat there = {};
    if (fstat(copy.fd.get(), &ours) == 0 && Lstat(to, there) && SameItem(ours, there))
        unlink(to.constData());
    if (!aside.isEmpty())
        RenameNoReplace(aside, to);
}

// Removes the source only while its path still names the file that was copied,
// as it was: an editor's save puts a new file in its place, a writer changes its
// size and time. The source is first claimed by a no-replace rename to a hidden
// name beside it, which only one mover can win: a second run moving the same file
// at the same time, or anyone who removed it meanwhile, leaves nothing to claim,
// and the copy must then be withdrawn rather than kept as a second one.
int RemoveSource(const QByteArray& from, const struct stat& copied)
{
    QByteArray claimed;
    if (const int error = SetAside(from, claimed))
        return error;
    struct stat now = {};
    int error = kNoError;
    if (!Lstat(claimed, now))
        error = LastError();
    else if (!SameItem(now, copied) || now.st_size != copied.st_size
             || now.st_mtim.tv_sec != copied.st_mtim.tv_sec || now.st_mtim.tv_nsec != copied.st_mtim.tv_nsec)
        error = EBUSY;
    else if (unlink(claimed.constData()) != 0)
        error = LastError();
    if (error != kNoError)
        RenameNoReplace(claimed, from);
    return error;
}

// A regular file copied, with its owner (where allowed), mode, extended attributes and
// times, and flushed.
int CopyFile(const UniqueFd& source, const struct stat& facts, const QByteArray& to, HiddenCopy& copy)
{
    const UniqueFd in(open(ProcFdPath(source).constData(), O_RDONLY | O_CLOEXEC));
    if (!in)
        return errno;
    int error = CreateHiddenCopy(to, copy);
    if (error == kNoError)
        error = CopyData(in.get(), copy.fd.get(), facts.st_size);
    if (error == kNoError)
        error = CopyMetadata(in.get(), copy.fd.get(), facts);
    if (error == kNoError && fsync(copy.fd.get()) != 0)
        error = errno;
    return error;
}

// A symbolic link made anew under a hidden name in the target folder, with the same
// text, owner (where allowed) and times; its descriptor pins the new link itself.
int CopyLink(const UniqueFd& source, const struct stat& facts, const QByteArray& to, HiddenCopy& copy)
{
    std::vector<char> text(PATH_MAX + 1);
    const ssize_t length = readlinkat(source.get(), "", text.data(), text.size());
    if (length < 0)
        return errno;
    if (size_t(length) >= text.size())
        return ENAMETOOLONG;
    text[size_t(length)] = '\0';
    for (int attempt = 0; attempt < 10 && copy.name.isEmpty(); ++attempt) {
        const QByteArray name = HiddenTemporaryName(to);
        if (symlink(text.data(), name.constData()) == 0)
            copy.name = name;
        else if (errno != EEXIST)
            return errno;
    }
    if (copy.name.isEmpty())
        return EEXIST;
    copy.fd.reset(open(copy.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!copy.fd)
        return errno;
    if (fchownat(AT_FDCWD, copy.name.constData(), facts.st_uid, facts.st_gid, AT_SYMLINK_NOFOLLOW) != 0
        && errno != EPERM)
        return errno;
    const timespec times[2] = {facts.st_atim, facts.st_mtim};
    return utimensat(AT_FDCWD, copy.name.constData(), times, AT_SYMLINK_NOFOLLOW) == 0 ? kNoError : errno;
}

// A copy, then the removal of the source. Every step that fails is undone, so that
// the source or a complete copy at the target remains and no hidden name is left:
// - the source is no regular file or symbolic link, or its folder would not let it go:
//   nothing done;
// - making, filling, flushing or publishing the copy fails: the copy is dropped
//   (an unnamed one vanishes with its descriptor);
// - the source changed while it was copied, or cannot be removed: the copy is taken
//   back off the target, the file that gave way there is put back, the source stays;
// - the source vanished (another mover won it, or it was removed): the copy is taken
//   back as well, and the move fails;
// - once the source is gone, the file that gave way at the target is removed.
// Only a system that refuses to undo a step it has just allowed (removing or
// renaming a name it made a moment ago) leaves a hidden name behind.
int MoveAcrossFileSystems(const QByteArray& from, const QByteArray& to, ExistingTarget existing)
{
    // The type is known before the file is opened for reading: opening a pipe waits
    // for a writer, and a device may act on an open. A path handle pins the item
    // that was looked at, so the read opens exactly that one.
    UniqueFd handle(open(from.constData(), O_PATH | O_CLOEXEC | O_NOFOLLOW));
    if (!handle)
        return errno;
    struct stat source = {};
    if (fstat(handle.get(), &source) != 0)
        return errno;
    const bool link = S_ISLNK(source.st_mode);
    if (!S_ISREG(source.st_mode) && !link)
        return EXDEV;
    // Copying is pointless when the source could not be removed afterwards.
    if (faccessat(AT_FDCWD, FolderOf(from).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return errno;

    HiddenCopy copy;
    QByteArray aside;
    int error = link ? CopyLink(handle, source, to, copy) : CopyFile(handle, source, to, copy);
    if (error == kNoError)
        error = Publish(copy, to, existing, aside);
    if (error != kNoError) {
        if (!copy.name.isEmpty())
            unlink(copy.name.constData());
        return error;
    }
    SyncFolderOf(to);
    if (const int removal = RemoveSource(from, source)) {
        TakeBack(copy, to, aside);
        return removal;
    }
    if (!aside.isEmpty())
        unlink(aside.constData());
    return kNoError;
}

// onePlace: the mount takes both paths for one name (a case-only change where it
// folds case), whatever inode numbers it gives each spelling; asked only when an item
// is at to.
template <typename OnePlace>
int Replace(const QByteArray& from, const QByteArray& to, const OnePlace& onePlace)
{
    struct stat source = {};
    struct stat target = {};
    if (!Lstat(from, source))
        return errno;
    if (!Lstat(to, target))
        return RenameNoReplace(from, to);
    if (SameItem(source, target) || onePlace())
        return RenameThroughTemporary(from, to);
    // Only a file gives way; a folder at the target, or a folder moving, never replaces.
    if (S_ISDIR(target.st_mode) || S_ISDIR(source.st_mode))
        return EEXIST;
    return rename(from.constData(), to.constData()) == 0 ? kNoError : errno;
}

} // namespace

// The kernel's no-replace flag where the file system takes it. Where it refuses
// the flag, a file is linked and unlinked (link never replaces) and a folder is
// checked right before a plain rename, which leaves a small race.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return kNoError;
    if (errno != EINVAL)
        return errno;
    struct stat source = {};
    if (!Lstat(from, source))
        return errno;
    if (!S_ISDIR(source.st_mode)) {
        if (linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0) == 0) {
            if (unlink(from.constData()) == 0)
                return kNoError;
            const int error = errno;
            unlink(to.constData());
            return error;
        }
        // Without hard links (some FUSE and network file systems) fall through
        // to the checked rename.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
            return errno;
    }
    struct stat existing = {};
    if (Lstat(to, existing))
        return EEXIST;
    return rename(from.constData(), to.constData()) == 0 ? kNoError : errno;
}

int SetAside(const QByteArray& path, QByteArray& aside)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 10 && error == EEXIST; ++attempt) {
        aside = HiddenTemporaryName(path);
        error = RenameNoReplace(path, aside);
    }
    if (error != kNoError)
        aside.clear();
    return error;
}

int MoveItem(const QString& from, const QString& to, ExistingTarget existing)
{
    PathKeys keys;
    return MoveItem(from, to, existing, keys);
}

int MoveItem(const QString& from, const QString& to, ExistingTarget existing, PathKeys& keys)
{
    const std::optional<QByteArray> sourceName = SystemPath(from);
    const std::optional<QByteArray> targetName = SystemPath(to);
    if (!sourceName || !targetName)
        return EINVAL;
    const QByteArray& source = *sourceName;
    const QByteArray& target = *targetName;
    if (source.isEmpty() || target.isEmpty())
        return ENOENT;
    const auto onePlace = [&] { return source != target && keys.Key(from) == keys.Key(to); };
    int error = existing == ExistingTarget::Replace ? Replace(source, target, onePlace)
                                                    : RenameNoReplace(source, target);
    if (error == EEXIST && existing == ExistingTarget::Keep) {
        struct stat a = {};
        struct stat b = {};
        if (Lstat(source, a) && Lstat(target, b) && source != target && (SameItem(a, b) || onePlace()))
            error = RenameThroughTemporary(source, target);
    }
    if (error == EXDEV)
        error = MoveAcrossFileSystems(source, target, existing);
    return error;
}

int MoveIntoFolders(const QString& from, const QString& to, ExistingTarget existing, QStringList& made,
                    PathKeys& keys)
{
    QStringList folders;
    // A name changed within its folder needs none, and no lookup of that folder.
    if (!InSameFolder(to, from))
        WideForceDirectories(WideExtractFileDir(to), &folders);
    const int error = MoveItem(from, to, existing, keys);
    if (error != kNoError)
        RemoveEmptyFolders(folders);
    else
        made += folders;
    return error;
}

bool CanReplace(const QString& from, const QString& to)
{
    const std::optional<QByteArray> source = SystemPath(from);
    const std::optional<QByteArray> target = SystemPath(to);
    struct stat a = {};
    struct stat b = {};
    if (!source || !target || !Lstat(*source, a) || !Lstat(*target, b))
        return false;
    if (SameItem(a, b) || S_ISDIR(a.st_mode) || S_ISDIR(b.st_mode) || IsSamePlace(from, to))
        return false;
    return a.st_dev == b.st_dev || S_ISREG(a.st_mode) || S_ISLNK(a.st_mode);
}

bool WideRenameFile(const QString& oldName, const QString& newName)
{
    return MoveItem(oldName, newName) == kNoError;
}
