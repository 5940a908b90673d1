#include "metatags/CaptureFields.h"

#include "metatags/CaptureLibrary.h"
#include "metatags/ReaderText.h"
#include "util/FileLookups.h"
#include "util/FileReader.h"
#include "util/Paths.h"

#include <QtEndian>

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

constexpr quint16 kAscii = 2;
constexpr quint16 kLong = 4;
constexpr quint16 kIfd = 13;

// Dates and their companions are short; a longer text is cut, not read whole.
constexpr quint32 kMaxText = 64;
// More entries than this in one directory means garbage, not a photo.
constexpr quint16 kMaxEntries = 4096;

/// A TIFF structure inside a file: offsets count from `base`, and nothing at or past
/// `end` is read (the end of a JPEG segment, or of the file).
class TiffBlock
{
public:
    TiffBlock(const FileReader& file, qint64 base, qint64 end) : m_file(file), m_base(base), m_end(end) {}

    /// Reads the byte order and returns the offset of the first directory.
    std::optional<quint32> readHeader()
    {
        char order[2];
        if (!read(0, order, 2) || order[0] != order[1] || (order[0] != 'I' && order[0] != 'M'))
            return std::nullopt;
        m_bigEndian = order[0] == 'M';
        // 42 in TIFF; some raw formats built on it put their own mark here.
        if (!word(2))
            return std::nullopt;
        return dword(4);
    }

    /// Calls take(tag, type, count, entryOffset) for each entry of the directory at `offset`.
    template <typename Take>
    void forEachEntry(quint32 offset, Take take)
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

    QString ascii(quint16 type, quint32 count, quint32 entry)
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

    std::optional<quint32> pointer(quint16 type, quint32 count, quint32 entry)
    {
        if ((type != kLong && type != kIfd) || count != 1)
            return std::nullopt;
        return dword(entry + 8);
    }

private:
    bool read(quint32 offset, char* buffer, qint64 count) const
    {
        const qint64 at = m_base + qint64(offset);
        return at + count <= m_end && m_file.readAt(at, buffer, count) == count;
    }

    std::optional<quint16> word(quint32 offset) const
    {
        uchar bytes[2];
        if (!read(offset, reinterpret_cast<char*>(bytes), 2))
            return std::nullopt;
        return m_bigEndian ? qFromBigEndian<quint16>(bytes) : qFromLittleEndian<quint16>(bytes);
    }

    std::optional<quint32> dword(quint32 offset) const
    {
        uchar bytes[4];
        if (!read(offset, reinterpret_cast<char*>(bytes), 4))
            return std::nullopt;
        return m_bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
    }

    const FileReader& m_file;
    const qint64 m_base;
    const qint64 m_end;
    bool m_bigEndian = false;
};

void readTiffFields(TiffBlock block, CaptureFields& fields)
{
    const std::optional<quint32> first = block.readHeader();
    if (!first)
        return;
    std::optional<quint32> exif;
    block.forEachEntry(*first, [&](quint16 tag, quint16 type, quint32 count, quint32 entry) {
        if (tag == kDateTime)
            fields.DateTime = block.ascii(type, count, entry);
        else if (tag == kExifPointer)
            exif = block.pointer(type, count, entry);
    });
    // A sub-directory that points back at the first would be read twice, harmlessly.
    if (!exif)
        return;
    block.forEachEntry(*exif, [&](quint16 tag, quint16 type, quint32 count, quint32 entry) {
        switch (tag) {
        case kDateTimeOriginal: fields.DateTimeOriginal = block.ascii(type, count, entry); break;
        case kDateTimeDigitized: fields.DateTimeDigitized = block.ascii(type, count, entry); break;
        case kSubSecTimeOriginal: fields.SubSecTimeOriginal = block.ascii(type, count, entry); break;
        case kOffsetTimeOriginal: fields.OffsetTimeOriginal = block.ascii(type, count, entry); break;
        default: break;
        }
    });
}

quint16 bigEndianWord(const FileReader& file, qint64 at)
{
    uchar bytes[2] = {};
    return file.readAt(at, reinterpret_cast<char*>(bytes), 2) == 2 ? qFromBigEndian<quint16>(bytes) : 0;
}

// Walks the segments before the image data to the first APP1 segment that holds EXIF
// (XMP and others may come first), skipping the fill bytes some writers put between them.
void readJpegFields(const FileReader& file, CaptureFields& fields)
{
    qint64 at = 2;
    for (int segments = 0; segments < 1000; ++segments) {
        uchar marker[2] = {};
        if (file.readAt(at, reinterpret_cast<char*>(marker), 2) != 2 || marker[0] != 0xFF)
            return;
        if (marker[1] == 0xFF) {
            ++at;
            continue;
        }
        if (marker[1] == 0xD9 || marker[1] == 0xDA) // end of image, start of the image data
            return;
        const quint16 length = bigEndianWord(file, at + 2);
        if (length < 2)
            return;
        const qint64 end = at + 2 + length;
        char header[6] = {};
        if (marker[1] == 0xE1 && file.readAt(at + 4, header, 6) == 6
            && QByteArrayView(header, 6) == QByteArrayView("Exif\0\0", 6)) {
            readTiffFields(TiffBlock(file, at + 10, end), fields);
            return;
        }
        at = end;
    }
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
    quint64 size = qFromBigEndian<quint32>(header);
    qint64 contents = at + 8;
    if (size == 1) {
        if (file.readAt(at + 8, reinterpret_cast<char*>(header + 8), 8) != 8)
            return std::nullopt;
        size = qFromBigEndian<quint64>(header + 8);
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
    const quint64 created =
        bytes[0] == 1 ? qFromBigEndian<quint64>(bytes + 4) : qFromBigEndian<quint32>(bytes + 4);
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
    if (bytes.startsWith("<?xpacket") || bytes.startsWith("<x:xmpmeta"))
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
        case Kind::Xmp: fields = ReadLibraryCaptureFields(filePath); break;
        case Kind::Other: break;
        }
    }
    // A sidecar adds what the file lacks; the file's own dates stand.
    if (fields.DateTimeOriginal.isEmpty() && kind != Kind::Xmp) {
        if (const std::optional<QString> sidecar = sidecarOf(filePath))
            fillEmpty(fields, ReadLibraryCaptureFields(*sidecar));
    }
    return fields;
}
