#include "metatags/TiffBlock.h"

#include "metatags/ReaderText.h"
#include "util/FileReader.h"

#include <array>

namespace {

// Dates and their companions are short; a longer text is cut, not read whole.
constexpr quint32 kMaxText = 64;

constexpr qint64 kEntrySize = 12;

} // namespace

std::optional<TiffHeader> TiffBlock::readHeader()
{
    char order[2];
    if (!read(0, order, 2) || order[0] != order[1] || (order[0] != 'I' && order[0] != 'M'))
        return std::nullopt;
    m_order = order[0] == 'M' ? ByteOrder::BigEndian : ByteOrder::LittleEndian;
    const std::optional<quint16> mark = word(2);
    const std::optional<quint32> first = dword(4);
    if (!mark || !first)
        return std::nullopt;
    return TiffHeader{*mark, *first};
}

std::optional<quint16> TiffBlock::entryCount(qint64 directory) const { return word(directory); }

std::optional<TiffEntry> TiffBlock::entry(qint64 directory, quint16 index) const
{
    const qint64 at = directory + 2 + index * kEntrySize;
    char bytes[kEntrySize];
    if (!read(at, bytes, kEntrySize))
        return std::nullopt;
    return TiffEntry{ReadWord(bytes, m_order), ReadWord(bytes + 2, m_order), ReadLong(bytes + 4, m_order),
                     ReadLong(bytes + 8, m_order), at};
}

std::optional<quint32> TiffBlock::nextDirectory(qint64 directory) const
{
    const std::optional<quint16> count = entryCount(directory);
    if (!count)
        return std::nullopt;
    return dword(directory + 2 + *count * kEntrySize);
}

QString TiffBlock::ascii(const TiffEntry& entry) const
{
    if (entry.Type != kAscii || entry.Count == 0)
        return QString();
    // Up to four bytes stand in the entry itself.
    const qint64 at = entry.Count > 4 ? qint64(entry.Value) : entry.Offset + 8;
    std::array<char, kMaxText> bytes{};
    const quint32 length = std::min(entry.Count, kMaxText);
    if (!read(at, bytes.data(), length))
        return QString();
    return DecodeFileText(UntilNul(QByteArrayView(bytes.data(), length))).trimmed();
}

std::optional<quint32> TiffBlock::pointer(const TiffEntry& entry)
{
    if ((entry.Type != kLong && entry.Type != kIfd) || entry.Count != 1)
        return std::nullopt;
    return entry.Value;
}

bool TiffBlock::read(qint64 offset, char* buffer, qint64 count) const
{
    const qint64 at = m_base + offset;
    return offset >= 0 && at + count <= m_end && m_file.readAt(at, buffer, count) == count;
}

std::optional<quint16> TiffBlock::word(qint64 offset) const
{
    char bytes[2];
    if (!read(offset, bytes, 2))
        return std::nullopt;
    return ReadWord(bytes, m_order);
}

std::optional<quint32> TiffBlock::dword(qint64 offset) const
{
    char bytes[4];
    if (!read(offset, bytes, 4))
        return std::nullopt;
    return ReadLong(bytes, m_order);
}
