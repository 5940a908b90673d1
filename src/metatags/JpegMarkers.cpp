#include "metatags/JpegMarkers.h"

#include "metatags/ByteOrder.h"
#include "util/FileReader.h"

namespace {

constexpr quint8 kMarker = 0xFF;
constexpr quint8 kStuffed = 0x00;
constexpr quint8 kStartOfScan = 0xDA;
constexpr quint8 kEndOfImage = 0xD9;
constexpr quint8 kApp1 = 0xE1;

} // namespace

bool JpegMarkers::startsImage() const
{
    char head[2] = {};
    return m_file.readAt(0, head, 2) == 2 && quint8(head[0]) == kMarker && quint8(head[1]) == 0xD8;
}

std::optional<quint8> JpegMarkers::byteAt(qint64 offset) const
{
    char byte = 0;
    if (offset < 0 || m_file.readAt(offset, &byte, 1) != 1)
        return std::nullopt;
    return quint8(byte);
}

std::optional<quint8> JpegMarkers::next()
{
    for (;;) {
        const std::optional<quint8> byte = byteAt(m_position++);
        if (!byte)
            return std::nullopt;
        if (*byte != kMarker) {
            if (m_gaps != JpegGaps::Skipped)
                return std::nullopt;
            continue;
        }
        std::optional<quint8> code = byteAt(m_position++);
        if (m_gaps != JpegGaps::Refused) {
            while (code && *code == kMarker)
                code = byteAt(m_position++);
        }
        if (!code)
            return std::nullopt;
        if (m_gaps == JpegGaps::Skipped && *code == kStuffed)
            continue;
        return code;
    }
}

std::optional<quint16> JpegMarkers::length() const
{
    char bytes[2] = {};
    if (m_position < 0 || m_file.readAt(m_position, bytes, 2) != 2)
        return std::nullopt;
    return ReadBigEndian16(bytes);
}

std::optional<JpegExifBlock> FindJpegExifBlock(const FileReader& file, JpegGaps gaps)
{
    JpegMarkers markers(file, gaps);
    if (!markers.startsImage())
        return std::nullopt;
    for (;;) {
        const std::optional<quint8> marker = markers.next();
        if (!marker || *marker == kEndOfImage || *marker == kStartOfScan)
            return std::nullopt;
        const std::optional<quint16> length = markers.length();
        if (!length || *length < 2)
            return std::nullopt;
        const qint64 segment = markers.position();
        char header[6] = {};
        if (*marker == kApp1 && file.readAt(segment + 2, header, 6) == 6
            && QByteArrayView(header, 6) == QByteArrayView("Exif\0\0", 6))
            return JpegExifBlock{segment + 8, segment + *length};
        markers.moveTo(segment + *length);
    }
}
