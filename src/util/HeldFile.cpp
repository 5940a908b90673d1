#include "util/HeldFile.h"

#include "util/FileMove.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/SystemError.h"
#include "util/TemporaryName.h"
#include "util/WriteAll.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

int ErrnoOr(int fallback) { return errno ? errno : fallback; }

} // namespace

HeldFile::HeldFile(const QString& fileName, const QByteArray& content)
{
    const auto fail = [&](int error) {
        throw MorvaneError(u"Cannot create file \"%1\". %2"_s.arg(fileName, SystemErrorText(error)));
    };
    const std::optional<QByteArray> folder = SystemPath(WideExtractFileDir(fileName));
    const std::optional<QByteArray> name = SystemPath(WideExtractFileName(fileName));
    if (!folder || !name || name->isEmpty())
        fail(EINVAL);
    m_folder.reset(open(folder->isEmpty() ? "." : folder->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_folder)
        fail(errno);
    m_name = *name;
    const QByteArray target = inFolder(m_name);
    QByteArray temporary;
    m_file = CreateHiddenTemporary(target, 0666, temporary);
    if (!m_file)
        fail(errno);
    int error = 0;
    if (!WriteAll(m_file.get(), content.constData(), content.size()) || fsync(m_file.get()) != 0)
        error = ErrnoOr(EIO);
    if (error == 0)
        error = RenameNoReplace(temporary, target);
    if (error != 0) {
        unlink(temporary.constData());
        fail(error);
    }
    fsync(m_folder.get());
}

QByteArray HeldFile::inFolder(const QByteArray& name) const
{
    return "/proc/self/fd/" + QByteArray::number(m_folder.get()) + '/' + name;
}

bool HeldFile::isTheFile(const QByteArray& path) const
{
    struct stat there = {};
    struct stat ours = {};
    return lstat(path.constData(), &there) == 0 && fstat(m_file.get(), &ours) == 0
           && there.st_dev == ours.st_dev && there.st_ino == ours.st_ino;
}

int HeldFile::Rewrite(const QByteArray& content)
{
    const QByteArray target = inFolder(m_name);
    QByteArray temporary;
    UniqueFd fresh = CreateHiddenTemporary(target, 0666, temporary);
    if (!fresh)
        return ErrnoOr(EIO);
    struct stat ours = {};
    int error = 0;
    if (fstat(m_file.get(), &ours) != 0 || fchmod(fresh.get(), ours.st_mode & 07777) != 0
        || !WriteAll(fresh.get(), content.constData(), content.size()) || fsync(fresh.get()) != 0)
        error = ErrnoOr(EIO);
    else if (!isTheFile(target))
        error = ESTALE;
    else
        error = publish(temporary, target);
    // The name left over holds the new version after a failure, the old one after success.
    if (!temporary.isEmpty())
        unlink(temporary.constData());
    if (error != 0)
        return error;
    m_file = std::move(fresh);
    fsync(m_folder.get());
    return 0;
}

int HeldFile::publish(QByteArray& temporary, const QByteArray& target) const
{
    if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
        if (isTheFile(temporary))
            return 0;
        // Something took the name between the look and the exchange: it goes back,
        // or, where it cannot, stays under the hidden name rather than be lost.
        if (renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0)
            temporary.clear();
        return ESTALE;
    }
    if (errno != EINVAL)
        return errno;
    // No exchange on this file system: the old version steps aside, is checked there,
    // and the new one takes the free name.
    QByteArray aside;
    if (const int error = SetAside(target, aside))
        return error;
    const int error = isTheFile(aside) ? RenameNoReplace(temporary, target) : ESTALE;
    if (error != 0) {
        RenameNoReplace(aside, target);
        return error;
    }
    temporary = aside;
    return 0;
}

QString HeldFile::CurrentPath() const
{
    char folder[PATH_MAX];
    const ssize_t size = readlink(inFolder({}).chopped(1).constData(), folder, sizeof folder);
    if (size <= 0)
        return DecodeFileName(m_name);
    return WideIncludeTrailingPathDelimiter(DecodeFileName(QByteArrayView(folder, size)))
           + DecodeFileName(m_name);
}
