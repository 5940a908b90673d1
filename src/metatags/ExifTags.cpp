#include "metatags/ExifTags.h"

#include "metatags/ExifJpegInfo.h"
#include "metatags/ExifTiff.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <tiffio.h>

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class ExifWay { None, Jpeg, Tiff };

ExifWay wayOf(const QString& filePath)
{
    const QString extension = WideUpperCase(WideExtractFileExt(filePath));
    if (extension == u".JPG"_s || extension == u".JPEG"_s)
        return ExifWay::Jpeg;
    if (extension == u".TIF"_s || extension == u".TIFF"_s)
        return ExifWay::Tiff;
    return ExifWay::None;
}

// The first line whose name part matches, ignoring case.
QString lineValue(const QStringList& lines, QStringView name)
{
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && QStringView(line).first(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

} // namespace

std::optional<TDateTime> ParseExifDate(const QString& text)
{
    // One per thread: previews of long lists read tags on several threads at once.
    thread_local const QRegularExpression pattern(
        u"^([0-9]{1,4}):([0-9]{1,2}):([0-9]{1,2})(?:\\s+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)?$"_s);
    const QRegularExpressionMatch match = pattern.match(TrimBlanks(text));
    if (!match.hasMatch())
        return std::nullopt;
    DateTimeParts parts;
    parts.year = match.captured(1).toInt();
    parts.month = match.captured(2).toInt();
    parts.day = match.captured(3).toInt();
    parts.hour = match.captured(4).toInt();
    parts.minute = match.captured(5).toInt();
    parts.second = match.captured(6).toInt();
    TDateTime value = 0;
    if (!TryEncodeDateTime(parts, value))
        return std::nullopt;
    return value;
}

std::array<QString, 3> TExifReader::readFields(const QString& filePath)
{
    switch (wayOf(filePath)) {
    case ExifWay::None: return {};
    case ExifWay::Tiff: {
        const TiffFile tiff(filePath);
        return {tiff.asciiField(TIFFTAG_DATETIME), tiff.asciiField(TIFFTAG_MODEL),
                tiff.asciiField(TIFFTAG_MAKE)};
    }
    case ExifWay::Jpeg: break;
    }
    const QStringList names = {u"DateTimeOriginal"_s, u"Model"_s, u"Make"_s};
    QStringList lines;
    // Lines read before a failure are not trusted: a broken block gives nothing.
    if (!ReadExifList(filePath, lines, names))
        return {};
    return {lineValue(lines, names[0]), lineValue(lines, names[1]), lineValue(lines, names[2])};
}

QString TExifReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options)
{
    if (!m_fields)
        m_fields = readFields(filePath);
    const QString& text = (*m_fields)[size_t(int(tag) - int(TMetaTagType::EXIF_Date))];
    if (tag != TMetaTagType::EXIF_Date)
        return TrimBlanks(text);
    const std::optional<TDateTime> date = ParseExifDate(text);
    return date ? options.FormatDate(ShiftByMinutes(*date, options.ClockShiftMinutes)) : QString();
}
