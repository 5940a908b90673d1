#include "util/JournalFile.h"

#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/Paths.h"
#include "util/WriteAll.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Header page: magic, move count; then the marks, one byte a move, from the second
// page; then the moves, each as two length-prefixed encoded paths.
constexpr char kMagic[8] = {'M', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr size_t kPage = 4096;
constexpr QLatin1StringView kSuffix(".journal");

size_t MarksSize(quint64 count) { return (size_t(count) + kPage - 1) / kPage * kPage; }

void AppendNumber(QByteArray& out, quint64 value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool TakeNumber(const QByteArray& in, qsizetype& at, quint64& value)
{
    if (at + qsizetype(sizeof value) > in.size())
        return false;
    std::memcpy(&value, in.constData() + at, sizeof value);
    at += sizeof value;
    return true;
}

bool TakePath(const QByteArray& in, qsizetype& at, QString& path)
{
    quint64 length = 0;
    if (!TakeNumber(in, at, length) || length > quint64(in.size() - at))
        return false;
    path = DecodeFileName(QByteArrayView(in.constData() + at, qsizetype(length)));
    at += qsizetype(length);
    return true;
}

} // namespace

JournalFile::JournalFile(QString path, UniqueFd fd) : m_path(std::move(path)), m_fd(std::move(fd)) {}

JournalFile::~JournalFile()
{
    if (m_marks)
        munmap(m_marks, m_mapped);
}

bool JournalFile::mapMarks(qsizetype count)
{
    m_mapped = MarksSize(quint64(count));
    if (m_mapped == 0)
        return true;
    void* map = mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd.get(), kPage);
    if (map == MAP_FAILED)
        return false;
    m_marks = static_cast<quint8*>(map);
    return true;
}

std::unique_ptr<JournalFile> JournalFile::Create(const QString& path, const std::vector<JournalMove>& moves)
{
    WideForceDirectories(WideExtractFileDir(path));
    const QString draft = path + u".new"_s;
    const std::optional<QByteArray> draftPath = SystemPath(draft);
    const std::optional<QByteArray> finalPath = SystemPath(path);
    if (!draftPath || !finalPath)
        return nullptr;
    UniqueFd fd(open(draftPath->constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd)
        return nullptr;
    flock(fd.get(), LOCK_EX | LOCK_NB);
    QByteArray out;
    out.reserve(qsizetype(kPage + MarksSize(moves.size()) + moves.size() * 128));
    out.append(kMagic, sizeof kMagic);
    AppendNumber(out, moves.size());
    out.resize(qsizetype(kPage + MarksSize(moves.size())), '\0');
    for (const JournalMove& move : moves) {
        AppendNumber(out, (quint64(move.aside) << 32) | move.item);
        for (const QString* end : {&move.from, &move.to}) {
            const qsizetype at = out.size();
            AppendNumber(out, 0);
            AppendEncodedFileName(out, *end);
            const quint64 length = quint64(out.size() - at) - sizeof(quint64);
            std::memcpy(out.data() + at, &length, sizeof length);
        }
    }
    // Published only whole and on disk: a journal that exists is always complete.
    const bool written = WriteAll(fd.get(), out.constData(), out.size()) && fdatasync(fd.get()) == 0
                         && rename(draftPath->constData(), finalPath->constData()) == 0;
    if (!written) {
        const int error = errno;
        unlink(draftPath->constData());
        errno = error;
        return nullptr;
    }
    SyncFolderOf(*finalPath);
    std::unique_ptr<JournalFile> journal(new JournalFile(path, std::move(fd)));
    if (!journal->mapMarks(qsizetype(moves.size()))) {
        journal->Remove();
        return nullptr;
    }
    return journal;
}

std::unique_ptr<JournalFile> JournalFile::OpenAbandoned(const QString& path)
{
    const std::optional<QByteArray> systemPath = SystemPath(path);
    UniqueFd fd(systemPath ? open(systemPath->constData(), O_RDWR | O_CLOEXEC) : -1);
    if (!fd || flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    const QByteArray content = FileReadContent(path);
    qsizetype at = sizeof kMagic;
    quint64 count = 0;
    if (!content.startsWith(QByteArrayView(kMagic, sizeof kMagic)) || !TakeNumber(content, at, count)
        || count > quint64(content.size()))
        return nullptr;
    std::unique_ptr<JournalFile> journal(new JournalFile(path, std::move(fd)));
    at = qsizetype(kPage + MarksSize(count));
    journal->m_moves.resize(size_t(count));
    for (JournalMove& move : journal->m_moves) {
        quint64 item = 0;
        if (!TakeNumber(content, at, item) || !TakePath(content, at, move.from)
            || !TakePath(content, at, move.to))
            return nullptr;
        move.item = quint32(item);
        move.aside = (item >> 32) != 0;
    }
    if (!journal->mapMarks(qsizetype(count)))
        return nullptr;
    return journal;
}

void JournalFile::Flush()
{
    if (m_marks)
        msync(m_marks, m_mapped, MS_SYNC);
}

void JournalFile::Remove()
{
    if (const std::optional<QByteArray> path = SystemPath(m_path)) {
        unlink(path->constData());
        SyncFolderOf(*path);
    }
}

QStringList AbandonedJournals(const QString& folder)
{
    QStringList journals;
    const QString base = WideIncludeTrailingPathDelimiter(folder);
    for (const QString& name : FileNamesInFolder(base)) {
        const bool draft = name.endsWith(kSuffix + u".new"_s);
        if (!draft && !name.endsWith(kSuffix))
            continue;
        // A running pass keeps its journal locked.
        const QString full = base + name;
        const std::optional<QByteArray> path = SystemPath(full);
        const UniqueFd fd(path ? open(path->constData(), O_RDONLY | O_CLOEXEC) : -1);
        if (!fd || flock(fd.get(), LOCK_SH | LOCK_NB) != 0)
            continue;
        // A draft that never became a journal was left before any move.
        if (draft)
            WideDeleteFile(full);
        else
            journals << full;
    }
    return journals;
}
