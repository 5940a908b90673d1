#include "metatags/CaptureFields.h"

#include "metatags/ByteOrder.h"
#include "metatags/CaptureLibrary.h"
#include "metatags/JpegMarkers.h"
#include "metatags/TiffBlock.h"
#include "util/FileLookups.h"
#include "util/FileReader.h"
#include "util/Paths.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kDateTime = 0x0132;
constexpr quint16 kExifPointer = 0x8769;
constexpr quint16 kDateTimeOriginal = 0x9003;
constexpr quint16 kDateTimeDigitized = 0x9004;
constexpr quint16 kOffsetTimeOriginal = 0x9011;
constexpr quint16 kSubSecTimeOriginal = 0x9291;

void readTiffFields(TiffBlock block, CaptureFields& fields)
{
    const std::optional<TiffHeader> header = block.readHeader();
    if (!header)
        return;
    std::optional<quint32> exif;
    block.forEachEntry(header->FirstDirectory, [&](const TiffEntry& entry) {
        if (entry.Tag == kDateTime)
            fields.DateTime = block.ascii(entry);
        else if (entry.Tag == kExifPointer)
            exif = TiffBlock::pointer(entry);
    });
    // A sub-directory that points back at the first would be read twice, harmlessly.
    if (!exif)
        return;
    block.forEachEntry(*exif, [&](const TiffEntry& entry) {
        switch (entry.Tag) {
        case kDateTimeOriginal: fields.DateTimeOriginal = block.ascii(entry); break;
        case kDateTimeDigitized: fields.DateTimeDigitized = block.ascii(entry); break;
        case kSubSecTimeOriginal: fields.SubSecTimeOriginal = block.ascii(entry); break;
        case kOffsetTimeOriginal: fields.OffsetTimeOriginal = block.ascii(entry); break;
        default: break;
        }
    });
}

void readJpegFields(const FileReader& file, CaptureFields& fields)
{
    if (const std::optional<JpegExifBlock> block = FindJpegExifBlock(file, JpegGaps::FillBytes))
        readTiffFields(TiffBlock(file, block->tiffHeader, block->end), fields);
}

// Seconds from 1904-01-01, the movie clock's start, to 1970-01-01.
constexpr qint64 kMovieEpochToUnix = 2082844800;

struct Box
{
    QByteArray type;
    qint64 contents; // offset of the contents
    qint64 end;
};

std::optional<Box> readBox(const FileReader& file, qint64 at, qint64 limit)
{
    uchar header[16] = {};
    if (at + 8 > limit || file.readAt(at, reinterpret_cast<char*>(header), 8) != 8)
        return std::nullopt;
    quint64 size = ReadBigEndian32(header);
    qint64 contents = at + 8;
    if (size == 1) {
        if (file.readAt(at + 8, reinterpret_cast<char*>(header + 8), 8) != 8)
            return std::nullopt;
        size = ReadBigEndian64(header + 8);
        contents = at + 16;
    } else if (size == 0) {
        size = quint64(limit - at);
    }
    if (size < quint64(contents - at) || size > quint64(limit - at))
        return std::nullopt;
    return Box{QByteArray(reinterpret_cast<const char*>(header + 4), 4), contents, at + qint64(size)};
}

// The box of that type among those from `at` to `limit`.
std::optional<Box> findBox(const FileReader& file, qint64 at, qint64 limit, QByteArrayView type)
{
    for (int boxes = 0; boxes < 10000; ++boxes) {
        const std::optional<Box> box = readBox(file, at, limit);
        if (!box)
            return std::nullopt;
        if (box->type == type)
            return box;
        at = box->end;
    }
    return std::nullopt;
}

void readMovieFields(const FileReader& file, CaptureFields& fields)
{
    const qint64 size = file.openedSize();
    const std::optional<Box> movie = findBox(file, 0, size, "moov");
    if (!movie)
        return;
    const std::optional<Box> header = findBox(file, movie->contents, movie->end, "mvhd");
    if (!header)
        return;
    uchar bytes[12] = {};
    if (header->end - header->contents < 12
        || file.readAt(header->contents, reinterpret_cast<char*>(bytes), 12) != 12)
        return;
    // Version 1 keeps its times in 64 bits, version 0 in 32.
    const quint64 created = bytes[0] == 1 ? ReadBigEndian64(bytes + 4) : ReadBigEndian32(bytes + 4);
    // Zero is a muxer's "not set"; nothing real lies so far out either.
    if (created == 0 || created > quint64(1) << 40)
        return;
    fields.CreationTime = qint64(created) - kMovieEpochToUnix;
}

enum class Kind { Other, Jpeg, Tiff, Movie, LibraryImage, Xmp };

// ISO media files of still images (HEIF, HEIC, AVIF) and Canon's CR3 raws share their box
// structure with movies; the first box's brand tells them apart.
bool isImageBrand(QByteArrayView brand)
{
    static const QByteArrayView imageBrands[] = {"heic", "heix", "heim", "heis", "hevc",
                                                 "hevx", "mif1", "msf1", "avif", "crx "};
    return std::find(std::begin(imageBrands), std::end(imageBrands), brand) != std::end(imageBrands);
}

// Some programs write their sidecars as XML documents: a declaration, then the packet.
bool isXmlXmp(const FileReader& file, QByteArrayView head)
{
    if (!head.startsWith("<?xml"))
        return false;
    char start[512];
    const qint64 count = file.readAt(0, start, sizeof start);
    return count > 0 && QByteArrayView(start, count).contains("<x:xmpmeta");
}

Kind kindOf(const FileReader& file)
{
    char head[16] = {};
    const qint64 count = file.readAt(0, head, 16);
    if (count < 8)
        return Kind::Other;
    const QByteArrayView bytes(head, count);
    if (bytes.startsWith("\xFF\xD8"))
        return Kind::Jpeg;
    if (bytes.startsWith("II") || bytes.startsWith("MM"))
        return Kind::Tiff;
    if (bytes.startsWith("<?xpacket") || bytes.startsWith("<x:xmpmeta") || isXmlXmp(file, bytes))
        return Kind::Xmp;
    if (count >= 12 && bytes.sliced(4, 4) == "ftyp" && isImageBrand(bytes.sliced(8, 4)))
        return Kind::LibraryImage;
    static const QByteArrayView movieBoxes[] = {"ftyp", "moov", "mdat", "wide", "free", "skip", "pnot"};
    for (QByteArrayView box : movieBoxes) {
        if (bytes.sliced(4, 4) == box)
            return Kind::Movie;
    }
    return Kind::Other;
}

// Programs that keep their edits apart from a raw or a photo write "name.ext.xmp" or
// "name.xmp" beside it.
std::optional<QString> sidecarOf(const QString& filePath)
{
    const QString withoutExtension = WideChangeFileExt(filePath, QString());
    for (const QString& base : {filePath, withoutExtension}) {
        for (const QString& extension : {u".xmp"_s, u".XMP"_s}) {
            const QString sidecar = base + extension;
            if (sidecar != filePath && WideFileExists(sidecar))
                return sidecar;
        }
    }
    return std::nullopt;
}

void fillEmpty(CaptureFields& fields, const CaptureFields& more)
{
    for (auto [field, other] : {std::pair{&fields.DateTimeOriginal, &more.DateTimeOriginal},
                                {&fields.DateTimeDigitized, &more.DateTimeDigitized},
                                {&fields.SubSecTimeOriginal, &more.SubSecTimeOriginal},
                                {&fields.OffsetTimeOriginal, &more.OffsetTimeOriginal},
                                {&fields.DateTime, &more.DateTime}}) {
        if (field->isEmpty())
            *field = *other;
    }
}

} // namespace

CaptureFields ReadCaptureFields(const QString& filePath)
{
    CaptureFields fields;
    Kind kind = Kind::Other;
    {
        const FileReader file(filePath);
        if (!file.isOpen())
            return fields;
        kind = kindOf(file);
        switch (kind) {
        case Kind::Jpeg: readJpegFields(file, fields); break;
        case Kind::Tiff: readTiffFields(TiffBlock(file, 0, file.openedSize()), fields); break;
        case Kind::Movie: readMovieFields(file, fields); break;
        case Kind::LibraryImage:
            fields = ReadLibraryCaptureFields(filePath, CaptureLibraryFormat::MediaFile);
            break;
        case Kind::Xmp: fields = ReadLibraryCaptureFields(filePath, CaptureLibraryFormat::XmpPacket); break;
        case Kind::Other: break;
        }
    }
    // A sidecar adds what the file lacks; the file's own dates stand.
    if (fields.DateTimeOriginal.isEmpty() && kind != Kind::Xmp) {
        if (const std::optional<QString> sidecar = sidecarOf(filePath))
            fillEmpty(fields, ReadLibraryCaptureFields(*sidecar, CaptureLibraryFormat::XmpPacket));
    }
    return fields;
}
