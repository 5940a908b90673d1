#include "metatags/ImageSize.h"

#include "metatags/ExifTiff.h"
#include "util/FileReader.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <tiffio.h>

#include <QIODevice>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Lets Qt's image readers take their bytes from a file opened by its wide path.
class FileReaderDevice final : public QIODevice
{
public:
    // Unbuffered, so that pos() in readData is where the reader wants its bytes.
    explicit FileReaderDevice(FileReader& file) : m_file(file)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override { return m_file.readAt(pos(), data, maxSize); }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    FileReader& m_file;
};

// Qt's format names by upper-case extension; TIFF is read through libtiff.
QByteArray qtFormat(const QString& extension)
{
    if (extension == u".JPG"_s || extension == u".JPEG"_s)
        return "jpeg";
    if (extension == u".GIF"_s)
        return "gif";
    if (extension == u".PNG"_s)
        return "png";
    if (extension == u".BMP"_s)
        return "bmp";
    if (extension == u".ICO"_s)
        return "ico";
    return QByteArray();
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
    const QByteArray format = qtFormat(extension);
    if (format.isEmpty())
        return false;
    FileReader file(filePath);
    if (!file.isOpen())
        return false;
    FileReaderDevice device(file);
    // The extension names the format: a PNG called photo.jpg is no JPEG.
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    width = size.width();
    // A bitmap stored top-down gives its height as a negative number.
    height = format == "bmp" ? qAbs(size.height()) : size.height();
    return width > 0 && height > 0;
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
