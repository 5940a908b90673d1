#include "metatags/ExifJpegInfo.h"

#include "metatags/ExifStream.h"
#include "metatags/JpegMarkers.h"
#include "metatags/ReaderText.h"
#include "metatags/TiffBlock.h"
#include "util/MorvaneError.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <span>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TagName
{
    quint16 Tag;
    const char* Name;
};

// Sorted by tag for the binary search.
constexpr auto kMainNames = std::to_array<TagName>({
    {0x0100, "ImageWidth"},
    {0x0101, "ImageLength"},
    {0x0102, "BitsPerSample"},
    {0x0103, "Compression"},
    {0x0106, "PhotometricInterpretation"},
    {0x010E, "ImageDescription"},
    {0x010F, "Make"},
    {0x0110, "Model"},
    {0x0111, "StripOffsets"},
    {0x0112, "Orientation"},
    {0x0115, "SamplesPerPixel"},
    {0x0116, "RowsPerStrip"},
    {0x0117, "StripByteCounts"},
    {0x011A, "XResolution"},
    {0x011B, "YResolution"},
    {0x011C, "PlanarConfiguration"},
    {0x0128, "ResolutionUnit"},
    {0x012D, "TransferFunction"},
    {0x0131, "Software"},
    {0x0132, "DateTime"},
    {0x013B, "Artist"},
    {0x013E, "WhitePoint"},
    {0x013F, "PrimaryChromaticities"},
    {0x0201, "JPEGInterchangeFormat"},
    {0x0202, "JPEGInterchangeFormatLength"},
    {0x0211, "YCbCrCoefficients"},
    {0x0212, "YCbCrSubSampling"},
    {0x0213, "YCbCrPositioning"},
    {0x0214, "ReferenceBlackWhite"},
    {0x8298, "Copyright"},
    {0x829A, "ExposureTime"},
    {0x829D, "FNumber"},
    {0x8769, "Exif IFD"},
    {0x8822, "ExposureProgram"},
    {0x8824, "SpectralSensitivity"},
    {0x8825, "GPS Info Pointer"},
    {0x8827, "ISOSpeedRatings"},
    {0x8828, "OECF"},
    {0x9000, "ExifVersion"},
    {0x9003, "DateTimeOriginal"},
    {0x9004, "DateTimeDigitized"},
    {0x9101, "ComponentsConfiguration"},
    {0x9102, "CompressedBitsPerPixel"},
    {0x9201, "ShutterSpeedValue"},
    {0x9202, "ApertureValue"},
    {0x9203, "BrightnessValue"},
    {0x9204, "ExposureBiasValue"},
    {0x9205, "MaxApertureValue"},
    {0x9206, "SubjectDistance"},
    {0x9207, "MeteringMode"},
    {0x9208, "LightSource"},
    {0x9209, "Flash"},
    {0x920A, "FocalLength"},
    {0x927C, "MakerNote"},
    {0x9286, "UserComment"},
    {0x9290, "SubSecTime"},
    {0x9291, "SubSecTimeOriginal"},
    {0x9292, "SubSecTimeDigitized"},
    {0xA000, "FlashPixVersion"},
    {0xA001, "ColorSpace"},
    {0xA002, "PixelXDimension"},
    {0xA003, "PixelYDimension"},
    {0xA005, "Interoperability IFD Pointer"},
    {0xA20B, "FlashEnergy"},
    {0xA20C, "SpatialFrequencyResponse"},
    {0xA20E, "FocalPlaneXResolution"},
    {0xA20F, "FocalPlaneYResolution"},
    {0xA210, "FicalPlaneResolutionUnit"},
    {0xA214, "SubjectLocation"},
    {0xA215, "ExposureIndex"},
    {0xA217, "SensingMethod"},
    {0xA300, "FileSource"},
    {0xA301, "SceneType"},
    {0xA302, "CFAPattern"},
});

constexpr auto kGpsNames = std::to_array<TagName>({
    {0x0000, "GPSVersionID"},       {0x0001, "GPSLatitudeRef"},
    {0x0002, "GPSLatitude"},        {0x0003, "GPSLongitudeRef"},
    {0x0004, "GPSLongitude"},       {0x0005, "GPSAltitudeRef"},
    {0x0006, "GPSAltitude"},        {0x0007, "GPSTimeStamp"},
    {0x0008, "GPSSatellites"},      {0x0009, "GPSStatus"},
    {0x000A, "GPSMeasureMode"},     {0x000B, "GPSDOP"},
    {0x000C, "GPSSpeedRef"},        {0x000D, "GPSSpeed"},
    {0x000E, "GPSTrackRef"},        {0x000F, "GPSTrack"},
    {0x0010, "GPSImgDirectionRef"}, {0x0011, "GPSImgDirection"},
    {0x0012, "GPSMapDatum"},        {0x0013, "GPSDestLatitudeRef"},
    {0x0014, "GPSDestLatitude"},    {0x0015, "GPSDestLongitudeRef"},
    {0x0016, "GPSDestLongitude"},   {0x0017, "GPSDestBearingRef"},
    {0x0018, "GPSDestBearing"},     {0x0019, "GPSDestDistanceRef"},
    {0x001A, "GPSDestDistance"},
});

constexpr auto kInteroperabilityNames = std::to_array<TagName>({
    {0x0001, "InteroperabilityIndex"},
    {0x0002, "InteroperabilityVersion"},
    {0x1000, "RelatedImageFileFormat"},
    {0x1001, "RelatedImageWidth"},
    {0x1002, "RelatedImageLength"},
});

const char* findName(std::span<const TagName> names, quint16 tag)
{
    const auto it = std::lower_bound(names.begin(), names.end(), tag,
                                     [](const TagName& entry, quint16 value) { return entry.Tag < value; });
    return it != names.end() && it->Tag == tag ? it->Name : nullptr;
}

enum ExifType : quint16 {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    SignedByte = 6,
    Undefined = 7,
    SignedShort = 8,
    SignedLong = 9,
    SignedRational = 10,
    Float = 11,
    Double = 12,
};

constexpr quint16 kExifPointer = 0x8769;
constexpr quint16 kGpsPointer = 0x8825;
constexpr quint16 kInteroperabilityPointer = 0xA005;

// Real files nest two deep (IFD0, Exif, Interoperability); a deeper chain is a crafted loop.
constexpr int kMaxDepth = 8;

// Directories that do not overlap hold no more entries than the block has room for; more
// means directories laid over each other, whose reading would grow with their square.
constexpr int kMaxEntries = (TmdExifStream::MaxExifOffset + 1) / 12;

/// Reads the directories of one EXIF block into lines.
class ExifDirectoryReader
{
public:
    ExifDirectoryReader(const TiffBlock& block, TmdExifStream& stream, QStringList& lines,
                        const QStringList& names)
        : m_block(block), m_stream(stream), m_lines(lines), m_names(names)
    {
    }

    /// One directory and the chain linked after it; every error only makes the result false.
    bool ReadExifDirectory(quint32 offset, ExifDirectoryKind kind, int depth = 0)
    {
        try {
            for (;;) {
                // A directory seen before closes a loop, which would never end.
                if (m_visited.contains(offset))
                    return false;
                m_visited.insert(offset);
                if (depth > kMaxDepth)
                    return false;
                if (!readEntries(offset, kind, depth))
                    return false;
                const std::optional<quint32> next = m_block.nextDirectory(offset);
                if (!next || *next > 0xFFFF)
                    return false;
                if (*next == 0)
                    return true;
                offset = *next;
            }
        } catch (const MorvaneError&) {
            return false;
        }
    }

private:
    bool readEntries(quint32 offset, ExifDirectoryKind kind, int depth)
    {
        const std::optional<quint16> count = m_block.entryCount(offset);
        if (!count)
            return false;
        for (quint16 i = 0; i < *count; ++i) {
            if (++m_entriesRead > kMaxEntries)
                return false;
            const std::optional<TiffEntry> found = m_block.entry(offset, i);
            if (!found)
                return false;
            const qint64 entry = m_stream.ExifBase() + found->Offset;
            const quint16 tag = found->Tag;
            const quint16 type = found->Type;
            const quint32 n = found->Count;
            const quint32 value = found->Value;

            // Types we do not render are passed over, so that one such entry does not blank
            // every tag of the photo; an unknown type means the directory is garbage.
            if (type == SignedByte || type == SignedShort || type == Float || type == Double)
                continue;
            const ExifDirectoryKind sub = subDirectory(tag);
            const QString name = ExifTagName(kind, tag);
            if (sub == ExifDirectoryKind::Main && !wanted(name)) {
                if (!dataReadable(entry, type, n, value))
                    return false;
                continue;
            }
            QString rendered;
            if (!render(entry, type, n, value, rendered))
                return false;
            if (sub != ExifDirectoryKind::Main) {
                if (!ReadExifDirectory(value, sub, depth + 1))
                    m_lines.append(name + u"=[ ERROR ]"_s);
            } else {
                m_lines.append(name + u'=' + rendered);
                m_made.insert(name);
            }
        }
        return true;
    }

    // With names asked for, only the first line of each is made: the first is the one that
    // counts, and a block of a thousand long entries of one name would cost a thousand texts.
    bool wanted(const QString& name) const
    {
        return m_names.isEmpty() || (m_names.contains(name, Qt::CaseInsensitive) && !m_made.contains(name));
    }

    static ExifDirectoryKind subDirectory(quint16 tag)
    {
        switch (tag) {
        case kExifPointer: return ExifDirectoryKind::Exif;
        case kGpsPointer: return ExifDirectoryKind::Gps;
        case kInteroperabilityPointer: return ExifDirectoryKind::Interoperability;
        default: return ExifDirectoryKind::Main;
        }
    }

    // Places the stream at the entry's data: inline in the entry or at the offset it holds.
    void seekData(qint64 entry, bool inlineData, quint32 value)
    {
        m_stream.SetPosition(inlineData ? entry + 8 : m_stream.ExifBase() + value);
    }

    // Whether rendering would succeed, without building the text: its reads fail only when
    // the data start out of bounds or their last byte lies past the end of the file.
    bool dataReadable(qint64 entry, quint16 type, quint32 n, quint32 value)
    {
        qint64 unit = 1;
        qint64 inlineUpTo = 4; // -1: never inline
        bool reads = true;
        switch (type) {
        case Byte:
        case Undefined: break;
        case Ascii: reads = false; break;
        case Short:
            unit = 2;
            inlineUpTo = 2;
            break;
        case Long:
        case SignedLong:
            if (n < 2)
                return true;
            unit = 4;
            inlineUpTo = -1;
            break;
        case Rational:
        case SignedRational:
            unit = 8;
            inlineUpTo = -1;
            break;
        default: return false;
        }
        const bool inlineData = qint64(n) <= inlineUpTo;
        seekData(entry, inlineData, value);
        if (reads && !inlineData && n > 0)
            m_stream.ReadByteAt(m_stream.Position() + qint64(n) * unit - 1);
        return true;
    }

    bool render(qint64 entry, quint16 type, quint32 n, quint32 value, QString& text)
    {
        QStringList parts;
        switch (type) {
        case Byte:
            seekData(entry, n <= 4, value);
            for (quint32 i = 0; i < n; ++i)
                parts.append(QString::number(m_stream.ReadByte()));
            break;
        case Ascii: {
            seekData(entry, n <= 4, value);
            QByteArray bytes = m_stream.ReadString(n);
            bytes.removeIf([](char c) { return quint8(c) <= 31; });
            text = DecodeFileText(bytes);
            return true;
        }
        case Short:
            seekData(entry, n <= 2, value);
            for (quint32 i = 0; i < n; ++i)
                parts.append(QString::number(m_stream.ReadWord()));
            break;
        case Long:
        case SignedLong:
            if (n < 2) {
                text = type == Long ? QString::number(value) : QString::number(qint32(value));
                return true;
            }
            seekData(entry, false, value);
            for (quint32 i = 0; i < n; ++i) {
                const quint32 number = m_stream.ReadLong();
                parts.append(type == Long ? QString::number(number) : QString::number(qint32(number)));
            }
            break;
        case Rational:
        case SignedRational:
            seekData(entry, false, value);
            for (quint32 i = 0; i < n; ++i) {
                const quint32 numerator = m_stream.ReadLong();
                const quint32 denominator = m_stream.ReadLong();
                parts.append(type == Rational
                                 ? QString::number(numerator) + u'/' + QString::number(denominator)
                                 : QString::number(qint32(numerator)) + u'/'
                                       + QString::number(qint32(denominator)));
            }
            break;
        case Undefined: {
            // Maker notes run to tens of kilobytes: build the text directly.
            static constexpr char16_t kHex[] = u"0123456789ABCDEF";
            seekData(entry, n <= 4, value);
            for (quint32 i = 0; i < n; ++i) {
                const quint8 byte = m_stream.ReadByte();
                if (i > 0)
                    text += u' ';
                text += QChar(kHex[byte >> 4]);
                text += QChar(kHex[byte & 0xF]);
            }
            return true;
        }
        default: return false;
        }
        text = parts.join(u',');
        return true;
    }

    const TiffBlock& m_block; // the directories
    TmdExifStream& m_stream;  // the values, read as the tags have always read them
    QStringList& m_lines;
    const QStringList& m_names;
    QSet<quint32> m_visited;
    int m_entriesRead = 0;
    QSet<QString> m_made; // names of the lines made
};

} // namespace

QString ExifTagName(ExifDirectoryKind kind, quint16 tag)
{
    const char* name = nullptr;
    switch (kind) {
    case ExifDirectoryKind::Main:
    case ExifDirectoryKind::Exif: name = findName(kMainNames, tag); break;
    case ExifDirectoryKind::Gps: name = findName(kGpsNames, tag); break;
    case ExifDirectoryKind::Interoperability: name = findName(kInteroperabilityNames, tag); break;
    }
    if (name)
        return QString::fromLatin1(name);
    return u"Tag "_s + QString::number(tag, 16).toUpper().rightJustified(4, u'0');
}

bool ReadExifList(const QString& fileName, QStringList& lines, const QStringList& names)
{
    TmdExifStream stream(fileName);
    // A file cut short or garbled gives no values rather than stopping the whole preview.
    try {
        // The walk takes no fill bytes between segments.
        const std::optional<JpegExifBlock> block = FindJpegExifBlock(stream.File(), JpegGaps::Refused);
        if (!block)
            return false;
        TiffBlock directories(stream.File(), block->tiffHeader,
                              block->tiffHeader + TmdExifStream::MaxExifOffset + 1);
        const std::optional<TiffHeader> header = directories.readHeader();
        if (!header || header->Mark != 42)
            return false;
        stream.BigEndian = directories.order() == ByteOrder::BigEndian;
        stream.SetExifBase(block->tiffHeader);
        return ExifDirectoryReader(directories, stream, lines, names)
            .ReadExifDirectory(header->FirstDirectory, ExifDirectoryKind::Main);
    } catch (const MorvaneError&) {
        return false;
    }
}
