#include "app/Instance.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

const QString InstanceName = u"Morvane [by Talrik] @ Valdrek"_s;

namespace {

// Other users must neither read our socket nor plant one of theirs in its place.
bool isPrivateFolder(const QByteArray& folder)
{
    struct stat info;
    return lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
           && (info.st_mode & 077) == 0;
}

QByteArray privateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return runtime;

    QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (!cache.startsWith('/')) {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/'))
            return {};
        cache = home + "/.cache";
    }
    mkdir(cache.constData(), 0700);
    const QByteArray folder = cache + "/morvane";
    mkdir(folder.constData(), 0700);
    return isPrivateFolder(folder) ? folder : QByteArray();
}

} // namespace

QString InstanceFilePath(const QString& name, const QString& suffix)
{
    const QByteArray folder = privateRuntimeFolder();
    if (folder.isEmpty())
        return {};
    // A short fixed-form name: socket paths are limited to about a hundred bytes.
    const QByteArray digest =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QFile::decodeName(folder) + u"/morvane-"_s + QLatin1StringView(digest) + suffix;
}

bool TestForAnotherInstance()
{
    // A kernel lock on the file, not its content, marks the running instance: the kernel lets
    // go of it when its holder ends in any way, so no crash, host name or reused process id
    // can leave it held. The file itself stays; removing it would let a later start lock a
    // new file beside a holder of the old one.
    static int lockFd = -1;
    static bool held = false;
    if (!held) {
        if (lockFd < 0) {
            const QString path = InstanceFilePath(InstanceName, u".lock"_s);
            if (!path.isEmpty())
                lockFd = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                              0600);
        }
        held = lockFd >= 0 && flock(lockFd, LOCK_EX | LOCK_NB) == 0;
    }
    return !held;
}
