#include "metatags/ImageSize.h"

#include "metatags/ExifTiff.h"
#include "metatags/ImageHeaders.h"
#include "util/FileReader.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <tiffio.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The format by upper-case extension; TIFF is read through libtiff.
std::optional<ImageFormat> formatOf(const QString& extension)
{
    if (extension == u".JPG"_s || extension == u".JPEG"_s)
        return ImageFormat::Jpeg;
    if (extension == u".GIF"_s)
        return ImageFormat::Gif;
    if (extension == u".PNG"_s)
        return ImageFormat::Png;
    if (extension == u".BMP"_s)
        return ImageFormat::Bmp;
    if (extension == u".ICO"_s)
        return ImageFormat::Ico;
    return std::nullopt;
}

void tiffSize(const QString& filePath, int& width, int& height)
{
    const TiffFile tiff(filePath);
    const std::optional<quint32> tiffWidth = tiff.numberField(TIFFTAG_IMAGEWIDTH);
    const std::optional<quint32> tiffHeight = tiff.numberField(TIFFTAG_IMAGELENGTH);
    if (tiffWidth && *tiffWidth <= INT_MAX)
        width = int(*tiffWidth);
    if (tiffHeight && *tiffHeight <= INT_MAX)
        height = int(*tiffHeight);
}

QString sizeText(TMetaTagType tag, int width, int height)
{
    switch (tag) {
    case TMetaTagType::Image_WidthAndHeight: return QString::number(width) + u'x' + QString::number(height);
    case TMetaTagType::Image_Width: return QString::number(width);
    case TMetaTagType::Image_Height: return QString::number(height);
    case TMetaTagType::Image_Pixels: return QString::number(qint64(width) * height);
    default: return QString();
    }
}

} // namespace

bool ImageSize(const QString& filePath, int& width, int& height)
{
    width = -1;
    height = -1;
    const QString extension = WideUpperCase(WideExtractFileExt(filePath));
    if (extension == u".TIF"_s || extension == u".TIFF"_s) {
        tiffSize(filePath, width, height);
        return width > 0 && height > 0;
    }
    // The extension names the format: a PNG called photo.jpg is no JPEG.
    const std::optional<ImageFormat> format = formatOf(extension);
    if (!format)
        return false;
    const FileReader file(filePath);
    if (!file.isOpen())
        return false;
    const std::optional<QSize> size = ImageHeaderSize(file, *format);
    if (!size)
        return false;
    width = size->width();
    height = size->height();
    return true;
}

QString ImageValue(const QString& filePath, TMetaTagType tag)
{
    int width = -1;
    int height = -1;
    return ImageSize(filePath, width, height) ? sizeText(tag, width, height) : QString();
}

QString TImageSizeReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    if (!m_read) {
        m_found = ImageSize(filePath, m_width, m_height);
        m_read = true;
    }
    return m_found ? sizeText(tag, m_width, m_height) : QString();
}
