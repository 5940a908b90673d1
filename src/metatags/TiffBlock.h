#pragma once

#include "metatags/ByteOrder.h"

#include <QString>

#include <optional>

class FileReader;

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

    /// Reads the byte order and returns the offset of the first directory.
    std::optional<quint32> readHeader();

    /// Calls take(tag, type, count, entryOffset) for each entry of the directory at `offset`.
    template <typename Take>
    void forEachEntry(quint32 offset, Take take) const
    {
        const std::optional<quint16> count = word(offset);
        if (!count || *count > kMaxEntries)
            return;
        for (quint32 i = 0; i < *count; ++i) {
            const quint32 entry = offset + 2 + i * 12;
            const std::optional<quint16> tag = word(entry);
            const std::optional<quint16> type = word(entry + 2);
            const std::optional<quint32> n = dword(entry + 4);
            if (!tag || !type || !n)
                return;
            take(*tag, *type, *n, entry);
        }
    }

    /// The text of an ASCII entry up to its first NUL, trimmed; empty for another type.
    QString ascii(quint16 type, quint32 count, quint32 entry) const;
    /// The offset a sub-directory entry points at.
    std::optional<quint32> pointer(quint16 type, quint32 count, quint32 entry) const;

private:
    // More entries than this in one directory means garbage, not a photo.
    static constexpr quint16 kMaxEntries = 4096;

    bool read(quint32 offset, char* buffer, qint64 count) const;
    std::optional<quint16> word(quint32 offset) const;
    std::optional<quint32> dword(quint32 offset) const;

    const FileReader& m_file;
    const qint64 m_base;
    const qint64 m_end;
    ByteOrder m_order = ByteOrder::LittleEndian;
};
