#include "util/FileOperations.h"

#include "util/DirectoryStream.h"
#include "util/FileLookups.h"
#include "util/FileMove.h"
#include "util/FileNameCodec.h"
#include "util/FileReader.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/SystemError.h"
#include "util/TemporaryName.h"
#include "util/UniqueFd.h"
#include "util/WideStrings.h"
#include "util/WriteAll.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kLineBufferSize = 16384;

// Calls onLine(number, bytes) for each line until it returns false.
template <typename OnLine>
void ForEachLine(const QString& fileName, OnLine onLine)
{
    FileReader reader(fileName, ReadPattern::Sequential);
    reader.throwUnlessOpen();
    char buffer[kLineBufferSize];
    QByteArray line;
    qint64 number = 0;
    bool pending = false;
    for (;;) {
        const qint64 n = reader.read(buffer, kLineBufferSize);
        if (n <= 0)
            break;
        for (qint64 i = 0; i < n; ++i) {
            const char c = buffer[i];
            pending = true;
            if (c == '\n') {
                if (!onLine(++number, line))
                    return;
                line.clear();
                pending = false;
            } else if (c != '\r') {
                line.append(c);
            }
        }
    }
    if (pending)
        onLine(++number, line);
}

// A link counts by its target; only entries without a type, or links, need a lookup.
bool IsRegularFileEntry(DIR* dir, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return false;
    struct stat st = {};
    return fstatat(dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

} // namespace

QByteArray FileReadContent(const QString& fileName, ReadFailure onReadFailure)
{
    FileReader reader(fileName, ReadPattern::Sequential);
    reader.throwUnlessOpen();
    QByteArray content = reader.readAll();
    if (!reader.error())
        return content;
    if (onReadFailure == ReadFailure::Raise)
        throw MorvaneError(u"Cannot read file \"%1\". %2"_s.arg(fileName, SystemErrorText(reader.error())));
    return {};
}

void FileWriteContent(const QString& fileName, const QByteArray& content)
{
    const std::optional<QByteArray> name = SystemPath(fileName);
    UniqueFd fd(name ? ::open(name->constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666) : -1);
    if (!fd || !WriteAll(fd.get(), content.constData(), content.size()))
        throw MorvaneError(u"Cannot create file \"%1\". %2"_s.arg(fileName, SystemErrorText(errno)));
}

namespace {

/// How a complete new version, written beside the target, takes the target's name.
enum class Publish { Replace, NoReplace };

// Writes content to a hidden file beside target (with the given mode, otherwise the
// one a new file gets), flushes it and publishes it; on failure nothing new is left
// and errno tells why.
bool WriteBesideAndPublish(const QByteArray& target, std::optional<mode_t> mode, const QByteArray& content,
                           Publish publish)
{
    QByteArray temporary;
    UniqueFd fd = CreateHiddenTemporary(target, 0666, temporary);
    if (!fd)
        return false;
    int error = 0;
    if ((mode && fchmod(fd.get(), *mode) != 0) || !WriteAll(fd.get(), content.constData(), content.size())
        || fsync(fd.get()) != 0)
        error = errno ? errno : EIO;
    fd.reset();
    if (error == 0) {
        if (publish == Publish::Replace)
            error = rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
        else
            error = RenameNoReplace(temporary, target);
    }
    if (error != 0) {
        unlink(temporary.constData());
        errno = error;
        return false;
    }
    return true;
}

} // namespace

void SyncFolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    UniqueFd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        fsync(fd.get());
}

bool FileReplaceContent(const QString& fileName, const QByteArray& content)
{
    const std::optional<QByteArray> name = SystemPath(fileName);
    if (!name)
        return false;
    QByteArray target = *name;
    char resolved[PATH_MAX];
    if (realpath(target.constData(), resolved))
        target = resolved;
    struct stat old = {};
    std::optional<mode_t> mode;
    if (stat(target.constData(), &old) == 0)
        mode = old.st_mode & 07777;
    return WriteBesideAndPublish(target, mode, content, Publish::Replace);
}

void FileCreateContent(const QString& fileName, const QByteArray& content)
{
    const QByteArray target = EncodeFileName(fileName);
    if (!WriteBesideAndPublish(target, std::nullopt, content, Publish::NoReplace))
        throw MorvaneError(u"Cannot create file \"%1\". %2"_s.arg(fileName, SystemErrorText(errno)));
    SyncFolderOf(target);
}

QByteArray FileReadLine(const QString& fileName, qint64 lineNum)
{
    QByteArray result;
    if (lineNum < 1)
        return result;
    ForEachLine(fileName, [&](qint64 number, const QByteArray& line) {
        if (number < lineNum)
            return true;
        result = line;
        return false;
    });
    return result;
}

qint64 FileCountLines(const QString& fileName)
{
    qint64 count = 0;
    ForEachLine(fileName, [&](qint64 number, const QByteArray&) {
        count = number;
        return true;
    });
    return count;
}

QStringList FileNamesInFolder(const QString& folder)
{
    QStringList names;
    const std::optional<QByteArray> name = SystemPath(folder);
    const DirectoryStream dir(name ? opendir(name->constData()) : nullptr);
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get())) {
        if (IsRegularFileEntry(dir.get(), entry))
            names.append(DecodeFileName(entry->d_name));
    }
    SortByName(names);
    return names;
}

bool WideDeleteFile(const QString& fileName)
{
    const std::optional<QByteArray> name = SystemPath(fileName);
    return name && unlink(name->constData()) == 0;
}

bool ForceDeleteFile(const QString& path)
{
    // unlink itself fails for a missing item: no lookup first.
    return WideDeleteFile(path);
}

bool WideCreateDir(const QString& dir)
{
    const std::optional<QByteArray> name = SystemPath(dir);
    return name && mkdir(name->constData(), 0777) == 0;
}

bool WideForceDirectories(const QString& dir, QStringList* made)
{
    const QString folder = WideExcludeTrailingPathDelimiter(dir);
    if (folder.isEmpty() || ReachesFolder(folder))
        return !folder.isEmpty() || IsAbsolutePath(dir);
    const QString parent = WideExtractFileDir(folder);
    if (!parent.isEmpty() && parent != folder && !WideForceDirectories(parent, made))
        return false;
    if (WideCreateDir(folder)) {
        if (made)
            made->append(folder);
        return true;
    }
    return errno == EEXIST && ReachesFolder(folder);
}

void RemoveEmptyFolders(const QStringList& folders)
{
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
        if (const std::optional<QByteArray> name = SystemPath(*folder))
            rmdir(name->constData());
}
