#include "metatags/CaptureLibrary.h"

#include "metatags/ReaderText.h"
#include "metatags/plugin/CaptureLibraryAbi.h"
#include "util/DataFolders.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/RuntimeLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

QString pluginPath()
{
    // Tests run the library from the build tree, where no program folder holds it.
    const QByteArray folder = qgetenv("MORVANE_PLUGIN_DIR");
    if (!folder.isEmpty())
        return DecodeFileName(folder) + u"/morvane-exiv2.so"_s;
    return QDir::cleanPath(WideExtractFilePath(ExecutablePath())
                           + QStringLiteral(MORVANE_PLUGIN_RELATIVE_PATH));
}

using ReadCaptureTexts = decltype(morvane_read_capture_texts_v1);

ReadCaptureTexts* loadPlugin()
{
    const QByteArray path = EncodeFileName(pluginPath());
    try {
        const RuntimeLibrary plugin(path.constData());
        return RUNTIME_FUNCTION(plugin, morvane_read_capture_texts_v1);
    } catch (const MorvaneError& error) {
        throw MorvaneError(QCoreApplication::translate("CaptureLibrary",
                                                       "Даты съёмки файлов HEIF, CR3 и XMP читает модуль из "
                                                       "morvane-cli, которому нужна libexiv2. %1")
                               .arg(error.message()));
    }
}

ReadCaptureTexts* plugin()
{
    // A missing plugin throws here and is tried again by the next file.
    static ReadCaptureTexts* const read = loadPlugin();
    return read;
}

enum Key {
    ExifOriginal,
    ExifDigitized,
    ExifSubSec,
    ExifOffset,
    ExifDateTime,
    XmpOriginal,
    XmpDateCreated,
    XmpDigitized,
    XmpCreateDate,
    XmpModifyDate,
    KeyCount,
};

constexpr std::array<const char*, KeyCount> kKeys = {
    "Exif.Photo.DateTimeOriginal",
    "Exif.Photo.DateTimeDigitized",
    "Exif.Photo.SubSecTimeOriginal",
    "Exif.Photo.OffsetTimeOriginal",
    "Exif.Image.DateTime",
    "Xmp.exif.DateTimeOriginal",
    "Xmp.photoshop.DateCreated",
    "Xmp.exif.DateTimeDigitized",
    "Xmp.xmp.CreateDate",
    "Xmp.xmp.ModifyDate",
};

struct XmpDate
{
    QString exifDate; // "2019:07:04 21:15:30"
    QString fraction;
    QString offset; // "+02:00"
};

// Only dates with a time of day: a bare day would pass for midnight.
std::optional<XmpDate> parseXmpDate(const QString& text)
{
    thread_local const QRegularExpression pattern(
        u"^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d+))?)?(Z|[+-]\\d{2}:\\d{2})?$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString seconds = match.hasCaptured(6) ? match.captured(6) : u"00"_s;
    XmpDate date;
    date.exifDate = match.captured(1) + u':' + match.captured(2) + u':' + match.captured(3) + u' '
                    + match.captured(4) + u':' + match.captured(5) + u':' + seconds;
    date.fraction = match.captured(7);
    const QString zone = match.captured(8);
    date.offset = zone == u"Z"_s ? u"+00:00"_s : zone;
    return date;
}

void fillFromXmp(QString& field, const QString& xmpText, QString* fraction = nullptr,
                 QString* offset = nullptr)
{
    if (!field.isEmpty())
        return;
    const std::optional<XmpDate> date = parseXmpDate(xmpText);
    if (!date)
        return;
    field = date->exifDate;
    if (fraction && fraction->isEmpty())
        *fraction = date->fraction;
    if (offset && offset->isEmpty())
        *offset = date->offset;
}

} // namespace

CaptureFields ReadLibraryCaptureFields(const QString& filePath, CaptureLibraryFormat format)
{
    ReadCaptureTexts* const read = plugin();
    CaptureFields fields;
    const std::optional<QByteArray> path = SystemPath(filePath);
    char values[KeyCount][kCaptureTextSize];
    if (!path
        || read(path->constData(),
                format == CaptureLibraryFormat::XmpPacket ? kCaptureXmpPacket : kCaptureMediaFile,
                kKeys.data(), KeyCount, values)
               != 1)
        return fields;
    const auto text = [&](Key key) {
        return DecodeFileText(QByteArrayView(values[key], qstrnlen(values[key], kCaptureTextSize))).trimmed();
    };
    fields.DateTimeOriginal = text(ExifOriginal);
    fields.DateTimeDigitized = text(ExifDigitized);
    fields.SubSecTimeOriginal = text(ExifSubSec);
    fields.OffsetTimeOriginal = text(ExifOffset);
    fields.DateTime = text(ExifDateTime);
    const QString xmpOriginal = text(XmpOriginal).isEmpty() ? text(XmpDateCreated) : text(XmpOriginal);
    fillFromXmp(fields.DateTimeOriginal, xmpOriginal, &fields.SubSecTimeOriginal, &fields.OffsetTimeOriginal);
    fillFromXmp(fields.DateTimeDigitized,
                text(XmpDigitized).isEmpty() ? text(XmpCreateDate) : text(XmpDigitized));
    fillFromXmp(fields.DateTime, text(XmpModifyDate));
    return fields;
}
