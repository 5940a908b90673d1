#include "util/Trash.h"

#include "util/FileMove.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"
#include "util/WriteAll.h"

#include <QDateTime>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room for ".trashinfo" and a counter within a name of at most 255 bytes.
constexpr qsizetype kMaxTrashNameBytes = 200;
constexpr int kMaxNameAttempts = 10000;

struct TrashFolder
{
    QByteArray path;
    QByteArray topdir; // empty for the user's own trash, whose Path entries are absolute
};

std::optional<struct stat> statOf(const QByteArray& path, bool followLink = true)
{
    struct stat info;
    if ((followLink ? stat(path.constData(), &info) : lstat(path.constData(), &info)) != 0)
        return std::nullopt;
    return info;
}

// A folder of ours that no link stands in for, made when missing.
bool privateFolder(const QByteArray& path)
{
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    const auto info = statOf(path, false);
    return info && S_ISDIR(info->st_mode) && info->st_uid == geteuid();
}

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? "/"_ba : path.left(slash);
}

QByteArray homeTrashParent()
{
    return EncodeFileName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// The top of the mount that holds path: the highest folder on the same device.
QByteArray mountTop(const QByteArray& path, dev_t device)
{
    QByteArray top = parentOf(path);
    while (top != "/") {
        const QByteArray parent = parentOf(top);
        const auto info = statOf(parent);
        if (!info || info->st_dev != device)
            break;
        top = parent;
    }
    return top;
}

std::optional<TrashFolder> trashFor(const QByteArray& path, dev_t device)
{
    const QByteArray data = homeTrashParent();
    if (!data.isEmpty()) {
        mkdir(data.constData(), 0700);
        const auto info = statOf(data);
        if (info && info->st_dev == device) {
            const QByteArray home = data + "/Trash";
            if (privateFolder(home))
                return TrashFolder{home, {}};
            return std::nullopt;
        }
    }

    const QByteArray top = mountTop(path, device);
    const QByteArray base = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(geteuid());
    // A shared .Trash counts only when it is a real folder with the sticky bit.
    const auto shared = statOf(base + "/.Trash", false);
    if (shared && S_ISDIR(shared->st_mode) && (shared->st_mode & S_ISVTX)
        && privateFolder(base + "/.Trash/" + uid))
        return TrashFolder{base + "/.Trash/" + uid, top};
    if (privateFolder(base + "/.Trash-" + uid))
        return TrashFolder{base + "/.Trash-" + uid, top};
    return std::nullopt;
}

QByteArray trashInfo(const QByteArray& pathEntry)
{
    const QString now = QDateTime::currentDateTime().toString(u"yyyy-MM-dd'T'HH:mm:ss"_s);
    return "[Trash Info]\nPath=" + pathEntry.toPercentEncoding("/") + "\nDeletionDate=" + now.toLatin1()
           + '\n';
}

// The item under its parent's real path, so the trash and its Path entry are those
// of the file system that holds it. The item itself stays unresolved: a link goes
// to the trash as a link.
std::optional<QByteArray> resolvedParentPath(const QByteArray& item)
{
    char resolved[PATH_MAX];
    if (!realpath(parentOf(item).constData(), resolved))
        return std::nullopt;
    QByteArray result(resolved);
    if (result != "/")
        result += '/';
    return result + item.mid(item.lastIndexOf('/') + 1);
}

} // namespace

bool DeleteToRecycleBin(const QString& path)
{
    const std::optional<QByteArray> systemPath =
        SystemPath(WideExcludeTrailingPathDelimiter(WideExpandFileName(path)));
    if (!systemPath)
        return false;
    const QByteArray& given = *systemPath;
    if (given == "/")
        return false;
    const std::optional<QByteArray> resolved = resolvedParentPath(given);
    const auto info = resolved ? statOf(*resolved, false) : std::nullopt;
    if (!info)
        return false;
    const QByteArray& item = *resolved;
    const std::optional<TrashFolder> trash = trashFor(item, info->st_dev);
    if (!trash || !privateFolder(trash->path + "/files") || !privateFolder(trash->path + "/info"))
        return false;

    const QByteArray pathEntry = trash->topdir.isEmpty() ? item
                                 : trash->topdir == "/"  ? item.mid(1)
                                                         : item.mid(trash->topdir.size() + 1);
    const QByteArray name = item.mid(item.lastIndexOf('/') + 1).left(kMaxTrashNameBytes);
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const QByteArray trashName = attempt == 1 ? name : name + '.' + QByteArray::number(attempt);
        const QByteArray infoFile = trash->path + "/info/" + trashName + ".trashinfo";
        const int fd = open(infoFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const QByteArray infoText = trashInfo(pathEntry);
        const bool written = WriteAll(fd, infoText.constData(), infoText.size());
        const bool closed = close(fd) == 0;
        const int moveError =
            written && closed ? RenameNoReplace(item, trash->path + "/files/" + trashName) : EIO;
        if (moveError == 0)
            return true;
        unlink(infoFile.constData());
        // A left-over item of that name in files/ without its info: take the next name.
        if (moveError != EEXIST)
            return false;
    }
    return false;
}
