#pragma once

#include "util/UniqueFd.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class ReadPattern { Random, Sequential };

/// A file opened for reading by its wide path: streaming in large blocks
/// (hashes) or seeking to small pieces (format readers). Only a regular file
/// (or a link to one) opens: a folder fails with EISDIR, and a pipe, device or
/// socket, which could block a read or feed it for ever, with ENXIO.
class FileReader
{
public:
    FileReader() = default;
    /// Opens at once; check isOpen() and openErrorText().
    explicit FileReader(const QString& path, ReadPattern pattern = ReadPattern::Random);

    bool open(const QString& path, ReadPattern pattern = ReadPattern::Random);
    void close();
    bool isOpen() const { return bool(m_fd); }
    /// errno of the last failed open or read; 0 after success.
    int error() const { return m_error; }
    /// "Cannot open file "path". reason", the text the file operations raise.
    QString openErrorText() const;
    /// Raises openErrorText() unless the file is open.
    void throwUnlessOpen() const;

    /// Size at the time of the call; -1 on failure.
    qint64 size() const;
    /// Size when the file was opened, looked up then; -1 when not open.
    qint64 openedSize() const { return m_fd ? m_openedSize : -1; }
    qint64 pos() const { return m_pos; }
    /// Moves the position (beyond the end is allowed: reads then give nothing).
    bool seek(qint64 position);

    /// Reads up to count bytes at the position, fewer only at the end of the
    /// file; -1 on a read error.
    qint64 read(char* buffer, qint64 count);
    /// As read() into a new array; empty at the end or on error.
    QByteArray read(qint64 count);
    /// Reads at offset without moving the position. With ReadPattern::Random, reads
    /// within the file's head come from one read of it, so a format reader's many small
    /// reads of its header cost one call.
    qint64 readAt(qint64 offset, char* buffer, qint64 count) const;
    /// The rest of the file from the position.
    QByteArray readAll();

private:
    qint64 readFromFile(qint64 offset, char* buffer, qint64 count) const;

    UniqueFd m_fd;
    bool m_keepsHead = false;
    mutable std::optional<QByteArray> m_head; // read on the first read inside it
    QString m_path;
    qint64 m_pos = 0;
    qint64 m_openedSize = -1;
    mutable int m_error = 0;
};
