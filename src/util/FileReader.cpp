#include "util/FileReader.h"

#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kSmallFileBytes = 1 << 20;
constexpr qint64 kHeadBytes = 1 << 16;

} // namespace

FileReader::FileReader(const QString& path, ReadPattern pattern) { open(path, pattern); }

bool FileReader::open(const QString& path, ReadPattern pattern)
{
    close();
    m_path = path;
    // Not blocking, so that a named pipe, even one put in the file's place after the caller
    // looked, cannot hold the open until a writer comes; only a regular file is then kept.
    const std::optional<QByteArray> name = SystemPath(path);
    if (name)
        m_fd.reset(::open(name->constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st = {};
    if (!m_fd || fstat(m_fd.get(), &st) != 0) {
        m_error = errno;
        m_fd.reset();
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        m_error = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        m_fd.reset();
        return false;
    }
    // Some file systems honour the flag on files too; reads wait for their data as usual.
    fcntl(m_fd.get(), F_SETFL, 0);
    m_error = 0;
    m_openedSize = st.st_size;
    m_keepsHead = pattern == ReadPattern::Random;
    // Read-ahead advice pays only for a file of more than one read.
    if (pattern == ReadPattern::Sequential && st.st_size > kSmallFileBytes)
        posix_fadvise(m_fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

void FileReader::close()
{
    m_fd.reset();
    m_head.reset();
    m_pos = 0;
    m_error = 0;
}

QString FileReader::openErrorText() const
{
    return u"Cannot open file \"%1\". %2"_s.arg(m_path, SystemErrorText(m_error ? m_error : EBADF));
}

void FileReader::throwUnlessOpen() const
{
    if (!isOpen())
        throw MorvaneError(openErrorText());
}

qint64 FileReader::size() const
{
    struct stat st = {};
    if (!m_fd || fstat(m_fd.get(), &st) != 0)
        return -1;
    return st.st_size;
}

bool FileReader::seek(qint64 position)
{
    if (!m_fd || position < 0)
        return false;
    m_pos = position;
    return true;
}

qint64 FileReader::readAt(qint64 offset, char* buffer, qint64 count) const
{
    if (!m_fd) {
        m_error = EBADF;
        return -1;
    }
    if (!m_keepsHead || offset < 0 || count < 0 || offset + count > kHeadBytes)
        return readFromFile(offset, buffer, count);
    if (!m_head) {
        QByteArray head(kHeadBytes, Qt::Uninitialized);
        const qint64 n = readFromFile(0, head.data(), kHeadBytes);
        if (n < 0)
            return -1;
        head.truncate(n);
        m_head = std::move(head);
    }
    // A head shorter than asked for is the whole file.
    const qint64 n = std::clamp<qint64>(m_head->size() - offset, 0, count);
    std::copy_n(m_head->constData() + offset, n, buffer);
    return n;
}

qint64 FileReader::readFromFile(qint64 offset, char* buffer, qint64 count) const
{
    // Only regular files open: a read shorter than asked (and than the most one read
    // gives) is their end, and asking again would cost a call that gives nothing.
    constexpr qint64 kMostBytesPerRead = 0x7ffff000;
    qint64 done = 0;
    while (done < count) {
        const qint64 wanted = count - done;
        const ssize_t n = ::pread(m_fd.get(), buffer + done, size_t(wanted), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return -1;
        }
        done += n;
        if (n < std::min(wanted, kMostBytesPerRead))
            break;
    }
    return done;
}

qint64 FileReader::read(char* buffer, qint64 count)
{
    const qint64 n = readAt(m_pos, buffer, count);
    if (n > 0)
        m_pos += n;
    return n;
}

QByteArray FileReader::read(qint64 count)
{
    QByteArray data(qMax<qint64>(count, 0), Qt::Uninitialized);
    const qint64 n = read(data.data(), data.size());
    data.truncate(qMax<qint64>(n, 0));
    return data;
}

QByteArray FileReader::readAll()
{
    QByteArray data;
    const qint64 expected = size() - m_pos;
    if (expected > 0)
        data.reserve(expected);
    constexpr qint64 kBlock = 1 << 16;
    for (;;) {
        const qsizetype old = data.size();
        data.resize(old + kBlock);
        const qint64 n = read(data.data() + old, kBlock);
        data.truncate(old + qMax<qint64>(n, 0));
        if (n < kBlock)
            break;
    }
    return data;
}
