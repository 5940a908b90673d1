#include "metatags/ImageHeaders.h"

#include "metatags/ByteOrder.h"
#include "metatags/JpegMarkers.h"
#include "util/FileReader.h"

#include <libdeflate.h>

#include <array>

namespace {

/// Bytes of the file at fixed places; a read past the end gives nothing.
class Bytes
{
public:
    explicit Bytes(const FileReader& file) : m_file(file) {}

    std::optional<QByteArray> at(qint64 offset, qint64 count) const
    {
        QByteArray bytes(count, Qt::Uninitialized);
        if (offset < 0 || m_file.readAt(offset, bytes.data(), count) != count)
            return std::nullopt;
        return bytes;
    }
    std::optional<quint8> byte(qint64 offset) const
    {
        char one = 0;
        if (offset < 0 || m_file.readAt(offset, &one, 1) != 1)
            return std::nullopt;
        return quint8(one);
    }

private:
    const FileReader& m_file;
};

std::optional<QSize> positive(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return std::nullopt;
    return QSize(int(width), int(height));
}

// JPEG: the frame header of a baseline, extended, progressive or arithmetic-coded image,
// in the markers before the first scan.
std::optional<QSize> jpegSize(const FileReader& file, const Bytes& bytes)
{
    JpegMarkers markers(file, JpegGaps::Skipped);
    if (!markers.startsImage())
        return std::nullopt;
    std::optional<QSize> frame;
    for (;;) {
        const std::optional<quint8> code = markers.next();
        if (!code)
            return std::nullopt;
        const qint64 pos = markers.position();
        if (*code == 0xDA) {
            // Decoders read the scan header up to its components before they report.
            const auto count = bytes.byte(pos + 2);
            return count && bytes.at(pos + 2 + 2 * *count, 1) ? frame : std::nullopt;
        }
        if (*code == 0xD8 || *code == 0xD9)
            return std::nullopt;
        if (*code == 0x01 || (*code >= 0xD0 && *code <= 0xD7))
            continue;
        const std::optional<quint16> length = markers.length();
        if (!length || *length < 2)
            return std::nullopt;
        const qint64 size = *length;
        const bool sof = *code == 0xC0 || *code == 0xC1 || *code == 0xC2 || *code == 0xC9 || *code == 0xCA;
        const bool unsupportedSof =
            (*code >= 0xC3 && *code <= 0xCF) && !sof && *code != 0xC4 && *code != 0xC8 && *code != 0xCC;
        if (unsupportedSof)
            return std::nullopt;
        if (sof) {
            const auto header = bytes.at(pos, size);
            if (frame || !header || size < 8)
                return std::nullopt;
            const int components = quint8(header->at(7));
            if (components == 0 || size != 8 + 3 * components)
                return std::nullopt;
            frame =
                positive(ReadBigEndian16(header->constData() + 5), ReadBigEndian16(header->constData() + 3));
            if (!frame)
                return std::nullopt;
        } else if (!bytes.at(pos + size - 1, 1)) {
            return std::nullopt;
        }
        markers.moveTo(pos + size);
    }
}

bool validPngDepth(quint8 colorType, quint8 depth)
{
    switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

// PNG: the IHDR chunk, which must come first, checked as a decoder checks it; what
// follows it need not be there.
std::optional<QSize> pngSize(const Bytes& bytes)
{
    const auto head = bytes.at(0, 33);
    if (!head || !head->startsWith("\x89PNG\r\n\x1A\n") || ReadBigEndian32(head->constData() + 8) != 13
        || head->sliced(12, 4) != "IHDR")
        return std::nullopt;
    const QByteArray ihdr = head->sliced(12, 17);
    if (libdeflate_crc32(0, ihdr.constData(), size_t(ihdr.size())) != ReadBigEndian32(head->constData() + 29))
        return std::nullopt;
    const quint8 depth = quint8(head->at(24));
    const quint8 colorType = quint8(head->at(25));
    if (!validPngDepth(colorType, depth) || head->at(26) != 0 || head->at(27) != 0
        || quint8(head->at(28)) > 1)
        return std::nullopt;
    return positive(ReadBigEndian32(head->constData() + 16), ReadBigEndian32(head->constData() + 20));
}

// GIF: the logical screen, once an image descriptor follows it.
std::optional<QSize> gifSize(const Bytes& bytes)
{
    const auto head = bytes.at(0, 13);
    if (!head || !(head->startsWith("GIF87a") || head->startsWith("GIF89a")))
        return std::nullopt;
    const quint8 flags = quint8(head->at(10));
    qint64 pos = 13 + ((flags & 0x80) ? 3 * (qint64(2) << (flags & 7)) : 0);
    for (;;) {
        const auto introducer = bytes.byte(pos);
        if (!introducer)
            return std::nullopt;
        if (*introducer == 0x2C)
            return bytes.at(pos, 10) ? positive(ReadLittleEndian16(head->constData() + 6),
                                                ReadLittleEndian16(head->constData() + 8))
                                     : std::nullopt;
        if (*introducer != 0x21)
            return std::nullopt;
        pos += 2; // the introducer and the label, then sub-blocks up to an empty one
        for (;;) {
            const auto blockSize = bytes.byte(pos);
            if (!blockSize)
                return std::nullopt;
            pos += 1 + *blockSize;
            if (*blockSize == 0)
                break;
        }
    }
}

// BMP: the file header and the Windows or OS/2 information header, for the depths and
// compressions a bitmap decoder draws (no JPEG or PNG inside).
std::optional<QSize> bmpSize(const Bytes& bytes)
{
    const auto head = bytes.at(0, 18);
    if (!head || !head->startsWith("BM"))
        return std::nullopt;
    const quint32 infoSize = ReadLittleEndian32(head->constData() + 14);
    if (infoSize == 12) {
        const auto info = bytes.at(14, 12);
        if (!info || ReadLittleEndian16(info->constData() + 8) != 1)
            return std::nullopt;
        const quint32 depth = ReadLittleEndian16(info->constData() + 10);
        if (depth != 1 && depth != 4 && depth != 8 && depth != 24)
            return std::nullopt;
        return positive(ReadLittleEndian16(info->constData() + 4), ReadLittleEndian16(info->constData() + 6));
    }
    static constexpr std::array<quint32, 4> kWindowsSizes = {40, 64, 108, 124};
    if (std::find(kWindowsSizes.begin(), kWindowsSizes.end(), infoSize) == kWindowsSizes.end())
        return std::nullopt;
    // Of the OS/2 header only its Windows fields are read.
    const auto info = bytes.at(14, infoSize == 64 ? 40 : infoSize);
    if (!info)
        return std::nullopt;
    const qint32 width = qint32(ReadLittleEndian32(info->constData() + 4));
    const qint32 height = qint32(ReadLittleEndian32(info->constData() + 8));
    const quint32 planes = ReadLittleEndian16(info->constData() + 12);
    const quint32 depth = ReadLittleEndian16(info->constData() + 14);
    const quint32 compression = ReadLittleEndian32(info->constData() + 16);
    const bool drawn =
        (compression == 0
         && (depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32))
        || (compression == 1 && depth == 8) || (compression == 2 && depth == 4)
        || (compression == 3 && (depth == 16 || depth == 32));
    // A height below 0 is a bitmap stored top-down; decoders refuse sizes beyond 16384².
    const qint64 rows = qAbs(qint64(height));
    if (planes != 1 || !drawn || qint64(width) * rows > qint64(16384) * 16384)
        return std::nullopt;
    return positive(width, rows);
}

// ICO: the directory entry of the first image, where 0 stands for 256.
std::optional<QSize> icoSize(const Bytes& bytes)
{
    const auto head = bytes.at(0, 22);
    if (!head || ReadLittleEndian16(head->constData()) != 0
        || (ReadLittleEndian16(head->constData() + 2) != 1 && ReadLittleEndian16(head->constData() + 2) != 2)
        || ReadLittleEndian16(head->constData() + 4) == 0)
        return std::nullopt;
    const quint8 width = quint8(head->at(6));
    const quint8 height = quint8(head->at(7));
    return QSize(width == 0 ? 256 : width, height == 0 ? 256 : height);
}

} // namespace

std::optional<QSize> ImageHeaderSize(const FileReader& file, ImageFormat format)
{
    const Bytes bytes(file);
    switch (format) {
    case ImageFormat::Jpeg: return jpegSize(file, bytes);
    case ImageFormat::Png: return pngSize(bytes);
    case ImageFormat::Gif: return gifSize(bytes);
    case ImageFormat::Bmp: return bmpSize(bytes);
    case ImageFormat::Ico: return icoSize(bytes);
    }
    return std::nullopt;
}
