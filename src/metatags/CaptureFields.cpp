#include "metatags/CaptureFields.h"

#include "metatags/ByteOrder.h"
#include "metatags/CanonRawExif.h"
#include "metatags/HeifMetadata.h"
#include "metatags/IsoBoxes.h"
#include "metatags/JpegMarkers.h"
#include "metatags/TiffBlock.h"
#include "metatags/XmpDates.h"
#include "util/FileReader.h"
#include "util/Paths.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kDateTime = 0x0132;
constexpr quint16 kExifPointer = 0x8769;
constexpr quint16 kDateTimeOriginal = 0x9003;
constexpr quint16 kDateTimeDigitized = 0x9004;
constexpr quint16 kOffsetTimeOriginal = 0x9011;
constexpr quint16 kSubSecTimeOriginal = 0x9291;

// DateTime of a first directory, and where its Exif sub-directory stands.
std::optional<quint32> readFirstDirectory(const TiffBlock& block, quint32 directory, CaptureFields& fields)
{
    std::optional<quint32> exif;
    block.forEachEntry(directory, [&](const TiffEntry& entry) {
        if (entry.Tag == kDateTime)
            fields.DateTime = block.ascii(entry);
        else if (entry.Tag == kExifPointer)
            exif = TiffBlock::pointer(entry);
    });
    return exif;
}

void readExifDirectory(const TiffBlock& block, quint32 directory, CaptureFields& fields)
{
    block.forEachEntry(directory, [&](const TiffEntry& entry) {
        switch (entry.Tag) {
        case kDateTimeOriginal: fields.DateTimeOriginal = block.ascii(entry); break;
        case kDateTimeDigitized: fields.DateTimeDigitized = block.ascii(entry); break;
        case kSubSecTimeOriginal: fields.SubSecTimeOriginal = block.ascii(entry); break;
        case kOffsetTimeOriginal: fields.OffsetTimeOriginal = block.ascii(entry); break;
        default: break;
        }
    });
}

void readTiffFields(TiffBlock block, CaptureFields& fields)
{
    const std::optional<TiffHeader> header = block.readHeader();
    if (!header)
        return;
    // A sub-directory that points back at the first would be read twice, harmlessly.
    if (const std::optional<quint32> exif = readFirstDirectory(block, header->FirstDirectory, fields))
        readExifDirectory(block, *exif, fields);
}

// A CR3 raw keeps each directory as the first of a TIFF structure of its own.
void readCanonRawFields(const FileReader& file, CaptureFields& fields)
{
    const CanonRawExif found = FindCanonRawExif(file);
    if (found.firstDirectory)
        readTiffFields(TiffBlock(file, *found.firstDirectory), fields);
    if (found.exifDirectory) {
        TiffBlock block(file, *found.exifDirectory);
        if (const std::optional<TiffHeader> header = block.readHeader())
            readExifDirectory(block, header->FirstDirectory, fields);
    }
}

// XMP packets are small; a bigger one is read no further than this.
constexpr qint64 kMaxXmpSize = 16 << 20;

CaptureFields readXmpFields(const FileReader& file, FileSpan span)
{
    QByteArray packet(std::min(span.end - span.begin, kMaxXmpSize), Qt::Uninitialized);
    packet.truncate(std::max<qint64>(file.readAt(span.begin, packet.data(), packet.size()), 0));
    return ReadXmpCaptureFields(packet);
}

CaptureFields readXmpFile(const FileReader& file)
{
    return readXmpFields(file, FileSpan{0, file.openedSize()});
}

void readJpegFields(const FileReader& file, CaptureFields& fields)
{
    if (const std::optional<JpegExifBlock> block = FindJpegExifBlock(file, JpegGaps::FillBytes))
        readTiffFields(TiffBlock(file, block->tiffHeader, block->end), fields);
}

// Seconds from 1904-01-01, the movie clock's start, to 1970-01-01.
constexpr qint64 kMovieEpochToUnix = 2082844800;

void readMovieFields(const FileReader& file, CaptureFields& fields)
{
    const qint64 size = file.openedSize();
    const std::optional<IsoBox> movie = FindIsoBox(file, 0, size, "moov");
    if (!movie)
        return;
    const std::optional<IsoBox> header = FindIsoBox(file, movie->contents, movie->end, "mvhd");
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

enum class Kind { Other, Jpeg, Tiff, Movie, HeifImage, CanonRaw, Xmp };

// ISO media files of still images (HEIF, HEIC, AVIF) and CR3 raws share their box structure
// with movies; the first box's brand tells them apart.
bool isHeifBrand(QByteArrayView brand)
{
    static const QByteArrayView heifBrands[] = {"heic", "heix", "heim", "heis", "hevc",
                                                "hevx", "mif1", "msf1", "avif"};
    return std::find(std::begin(heifBrands), std::end(heifBrands), brand) != std::end(heifBrands);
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
    if (count >= 12 && bytes.sliced(4, 4) == "ftyp" && isHeifBrand(bytes.sliced(8, 4)))
        return Kind::HeifImage;
    if (count >= 12 && bytes.sliced(4, 4) == "ftyp" && bytes.sliced(8, 4) == "crx ")
        return Kind::CanonRaw;
    static const QByteArrayView movieBoxes[] = {"ftyp", "moov", "mdat", "wide", "free", "skip", "pnot"};
    for (QByteArrayView box : movieBoxes) {
        if (bytes.sliced(4, 4) == box)
            return Kind::Movie;
    }
    return Kind::Other;
}

// Programs that keep their edits apart from a raw or a photo write "name.ext.xmp" or
// "name.xmp" beside it. Opens the first of them that is a file; a name is taken as it stands,
// never as a mask.
bool openSidecar(const QString& filePath, FileReader& sidecar)
{
    const QString withoutExtension = WideChangeFileExt(filePath, QString());
    for (const QString& base : {filePath, withoutExtension}) {
        for (const QString& extension : {u".xmp"_s, u".XMP"_s}) {
            const QString path = base + extension;
            if (path != filePath && sidecar.open(path))
                return true;
        }
    }
    return false;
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

// The EXIF block's dates; without an original date among them, the XMP packet fills the gaps.
void readHeifFields(const FileReader& file, CaptureFields& fields)
{
    const HeifMetadata metadata = FindHeifMetadata(file);
    if (metadata.exif)
        readTiffFields(TiffBlock(file, *metadata.exif), fields);
    if (metadata.xmp && fields.DateTimeOriginal.isEmpty())
        fillEmpty(fields, readXmpFields(file, *metadata.xmp));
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
        case Kind::HeifImage: readHeifFields(file, fields); break;
        case Kind::CanonRaw: readCanonRawFields(file, fields); break;
        case Kind::Xmp: fields = readXmpFile(file); break;
        case Kind::Other: break;
        }
    }
    // A sidecar adds what the file lacks; the file's own dates stand.
    if (fields.DateTimeOriginal.isEmpty() && kind != Kind::Xmp) {
        FileReader sidecar;
        if (openSidecar(filePath, sidecar))
            fillEmpty(fields, readXmpFile(sidecar));
    }
    return fields;
}
