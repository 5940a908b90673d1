#include "app/Instance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

const QString InstanceName = u"Morvane [by Talrik] @ Valdrek"_s;

bool AnotherInstanceRunning = false;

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
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QFile::decodeName(folder) + u"/morvane-"_s + QLatin1StringView(digest) + suffix;
}

bool TestForAnotherInstance()
{
    static std::unique_ptr<QLockFile> lock;
    if (!lock) {
        const QString path = InstanceFilePath(InstanceName, u".lock"_s);
        if (path.isEmpty())
            return AnotherInstanceRunning = true;
        lock = std::make_unique<QLockFile>(path);
        // Only a dead holder makes a lock stale, however long a live one has held it.
        lock->setStaleLockTime(0);
    }
    if (!lock->isLocked())
        AnotherInstanceRunning = !lock->tryLock(0);
    return AnotherInstanceRunning;
}
