#pragma once

#include "metatags/ByteOrder.h"
#include "metatags/FileSpan.h"

#include <QString>

#include <optional>

class FileReader;

/// The TIFF header: the mark after the byte order (42 in TIFF; some raw formats built on
/// it put their own there) and the offset of the first directory.
struct TiffHeader
{
    quint16 Mark;
    quint32 FirstDirectory;
};

/// One 12-byte directory entry; Value holds the data when they fit in four bytes, else their
/// offset.
struct TiffEntry
{
    quint16 Tag;
    quint16 Type;
    quint32 Count;
    quint32 Value;
    qint64 Offset; // of the entry, from the block's base
};

/// A TIFF structure inside a file (a TIFF file itself, a raw built on it, a JPEG's EXIF
/// block): its offsets count from `base`, and nothing at or past `end` is read. Every read
/// that falls outside gives nothing rather than raising.
class TiffBlock
{
public:
    static constexpr quint16 kAscii = 2;
    static constexpr quint16 kLong = 4;
    static constexpr quint16 kIfd = 13;

    TiffBlock(const FileReader& file, qint64 base, qint64 end) : m_file(file), m_base(base), m_end(end) {}
    TiffBlock(const FileReader& file, FileSpan span) : TiffBlock(file, span.begin, span.end) {}

    /// Reads the byte order, which the other reads follow from then on, and the header.
    std::optional<TiffHeader> readHeader();
    ByteOrder order() const { return m_order; }

    std::optional<quint16> entryCount(qint64 directory) const;
    std::optional<TiffEntry> entry(qint64 directory, quint16 index) const;
    /// The offset of the directory linked after this one; 0 ends the chain.
    std::optional<quint32> nextDirectory(qint64 directory) const;

    /// Calls take(entry) for each entry of the directory at `offset`, up to the first that
    /// cannot be read; a directory of more entries than a real one holds is skipped.
    template <typename Take>
    void forEachEntry(qint64 directory, Take take) const
    {
        const std::optional<quint16> count = entryCount(directory);
        if (!count || *count > kMaxEntries)
            return;
        for (quint16 i = 0; i < *count; ++i) {
            const std::optional<TiffEntry> found = entry(directory, i);
            if (!found)
                return;
            take(*found);
        }
    }

    /// The text of an ASCII entry up to its first NUL, trimmed; empty for another type.
    QString ascii(const TiffEntry& entry) const;
    /// The offset a sub-directory entry points at.
    static std::optional<quint32> pointer(const TiffEntry& entry);

private:
    static constexpr quint16 kMaxEntries = 4096;

    bool read(qint64 offset, char* buffer, qint64 count) const;
    std::optional<quint16> word(qint64 offset) const;
    std::optional<quint32> dword(qint64 offset) const;

    const FileReader& m_file;
    const qint64 m_base;
    const qint64 m_end;
    ByteOrder m_order = ByteOrder::LittleEndian;
};
