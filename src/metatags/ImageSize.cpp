#include "metatags/ImageSize.h"

#include "metatags/ExifTiff.h"
#include "util/FileReader.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <tiffio.h>

#include <cstring>

#include <QIODevice>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtEndian>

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

// Qt's format names by upper-case extension; TIFF is read through libtiff, PNG here.
QByteArray qtFormat(const QString& extension)
{
    if (extension == u".JPG"_s || extension == u".JPEG"_s)
        return "jpeg";
    if (extension == u".GIF"_s)
        return "gif";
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

// The size from the IHDR chunk, which must come first. Qt's reader would hand a damaged
// file to libpng, which writes its complaint straight to the terminal.
void pngSize(const QString& filePath, int& width, int& height)
{
    constexpr char kStart[] = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR";
    constexpr qsizetype kStartLength = sizeof(kStart) - 1;
    FileReader file(filePath);
    char header[kStartLength + 8];
    if (!file.isOpen() || file.readAt(0, header, sizeof header) != qint64(sizeof header)
        || memcmp(header, kStart, kStartLength) != 0)
        return;
    const quint32 pngWidth = qFromBigEndian<quint32>(header + kStartLength);
    const quint32 pngHeight = qFromBigEndian<quint32>(header + kStartLength + 4);
    if (pngWidth > 0 && pngWidth <= INT_MAX && pngHeight > 0 && pngHeight <= INT_MAX) {
        width = int(pngWidth);
        height = int(pngHeight);
    }
}

// Qt's image readers tell of every damaged file they meet (as a warning of their logging
// categories, which end up on the terminal); to a reader of sizes a damaged file is only
// one without a size. Every other category stays as the rules set it.
void QuietImageReaders()
{
    static const QLoggingCategory::CategoryFilter previous =
        QLoggingCategory::installFilter([](QLoggingCategory* category) {
            if (previous)
                previous(category);
            if (qstrncmp(category->categoryName(), "qt.gui.imageio", 14) == 0)
                for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
                    category->setEnabled(type, false);
        });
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
    if (extension == u".PNG"_s) {
        pngSize(filePath, width, height);
        return width > 0;
    }
    const QByteArray format = qtFormat(extension);
    if (format.isEmpty())
        return false;
    QuietImageReaders();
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
