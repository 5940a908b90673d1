#pragma once

#include "util/FileReader.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <limits>

/// A read-only view of a file through a window of 1024 bytes: a byte is read from the
/// window and the window moves only when a byte outside it is asked for.
class TmdFileStream
{
public:
    static constexpr int BufferSize = 1024;

    /// Opens the file and loads the window at offset 0; raises when it cannot be opened.
    explicit TmdFileStream(const QString& fileName);
    virtual ~TmdFileStream() = default;

    virtual void SetPosition(qint64 value) { m_position = value; }
    qint64 Position() const { return m_position; }

    /// The byte at `index`; raises "Out of bounds" when it lies past the end of the file or
    /// at or past the end set by SetEnd().
    quint8 ReadByteAt(qint64 index);
    quint8 ReadByte() { return ReadByteAt(m_position); }
    /// Two or four bytes in the current byte order.
    quint16 ReadWord();
    quint32 ReadLong();
    /// Up to `count` bytes; fewer only when the end of the file or the set end is reached.
    QByteArray ReadString(qint64 count);
    /// The last window load found no bytes.
    bool AtEnd() const { return m_bufferCount == 0; }
    /// The file itself, for reads that need no window.
    const FileReader& File() const { return m_file; }

    bool BigEndian = true;

protected:
    /// Bytes from `end` on are not read, as if the file ended there.
    void SetEnd(qint64 end) { m_end = end; }

private:
    void load(qint64 start);

    FileReader m_file;
    std::array<char, BufferSize> m_buffer{};
    qint64 m_bufferStart = 0;
    qint64 m_bufferCount = 0;
    qint64 m_position = 0;
    qint64 m_end = std::numeric_limits<qint64>::max();
};

/// The stream of an EXIF block: every offset is counted from the TIFF header at ExifBase,
/// and a JPEG segment holds at most 65535 bytes, so a position further out is refused and
/// no byte further out is read.
class TmdExifStream final : public TmdFileStream
{
public:
    using TmdFileStream::TmdFileStream;

    /// Raises "Exif section out of bounds" for a position more than 65535 bytes past ExifBase.
    void SetPosition(qint64 value) override;

    qint64 ExifBase() const { return m_exifBase; }
    /// Sets the TIFF header's offset; from now on reads stop 65535 bytes past it.
    void SetExifBase(qint64 base);

    static constexpr qint64 MaxExifOffset = 65535;

private:
    qint64 m_exifBase = 0;
};
