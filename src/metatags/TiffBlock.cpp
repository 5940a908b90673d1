#include "metatags/TiffBlock.h"

#include "metatags/ReaderText.h"
#include "util/FileReader.h"

#include <array>

namespace {

// Dates and their companions are short; a longer text is cut, not read whole.
constexpr quint32 kMaxText = 64;

} // namespace

std::optional<quint32> TiffBlock::readHeader()
{
    char order[2];
    if (!read(0, order, 2) || order[0] != order[1] || (order[0] != 'I' && order[0] != 'M'))
        return std::nullopt;
    m_order = order[0] == 'M' ? ByteOrder::BigEndian : ByteOrder::LittleEndian;
    // 42 in TIFF; some raw formats built on it put their own mark here.
    if (!word(2))
        return std::nullopt;
    return dword(4);
}

QString TiffBlock::ascii(quint16 type, quint32 count, quint32 entry) const
{
    if (type != kAscii || count == 0)
        return QString();
    quint32 at = entry + 8;
    if (count > 4) {
        const std::optional<quint32> pointer = dword(entry + 8);
        if (!pointer)
            return QString();
        at = *pointer;
    }
    std::array<char, kMaxText> bytes{};
    const quint32 length = std::min(count, kMaxText);
    if (!read(at, bytes.data(), length))
        return QString();
    return DecodeFileText(UntilNul(QByteArrayView(bytes.data(), length))).trimmed();
}

std::optional<quint32> TiffBlock::pointer(quint16 type, quint32 count, quint32 entry) const
{
    if ((type != kLong && type != kIfd) || count != 1)
        return std::nullopt;
    return dword(entry + 8);
}

bool TiffBlock::read(quint32 offset, char* buffer, qint64 count) const
{
    const qint64 at = m_base + qint64(offset);
    return at + count <= m_end && m_file.readAt(at, buffer, count) == count;
}

std::optional<quint16> TiffBlock::word(quint32 offset) const
{
    char bytes[2];
    if (!read(offset, bytes, 2))
        return std::nullopt;
    return ReadWord(bytes, m_order);
}

std::optional<quint32> TiffBlock::dword(quint32 offset) const
{
    char bytes[4];
    if (!read(offset, bytes, 4))
        return std::nullopt;
    return ReadLong(bytes, m_order);
}
