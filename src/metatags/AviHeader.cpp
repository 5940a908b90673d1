#include "metatags/AviHeader.h"

#include "util/FileReader.h"

#include <QtEndian>

#include <cmath>

namespace {

constexpr qint64 kMainHeaderOffset = 32;
constexpr qint64 kMainHeaderSize = 60;

bool readMainHeader(const QString& filePath, AviMainHeader& header)
{
    FileReader file(filePath);
    file.throwUnlessOpen();
    char riff[4];
    if (file.read(riff, 4) != 4 || QByteArrayView(riff, 4) != "RIFF")
        return false;
    uchar block[kMainHeaderSize];
    if (file.readAt(kMainHeaderOffset, reinterpret_cast<char*>(block), kMainHeaderSize) != kMainHeaderSize)
        return false;
    header.MicroSecPerFrame = qFromLittleEndian<quint32>(block);
    header.TotalFrames = qFromLittleEndian<quint32>(block + 16);
    header.Width = qFromLittleEndian<quint32>(block + 32);
    header.Height = qFromLittleEndian<quint32>(block + 36);
    return true;
}

// Up to three decimals without trailing zeros, as the pattern "0.###" writes them.
QString formatRate(double value, const QLocale& locale)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', locale.decimalPoint());
}

// Rounded to the nearest whole number, halves to the even neighbour.
QString rounded(double value) { return QString::number(std::nearbyint(value), 'f', 0); }

QString headerValue(const AviMainHeader& header, TMetaTagType tag, const QLocale& locale)
{
    const double seconds = header.MicroSecPerFrame / 1000000.0 * header.TotalFrames;
    switch (tag) {
    case TMetaTagType::AVI_FramesPerSecond:
        // A header without a frame time has no rate; one such file must not stop the preview.
        return header.MicroSecPerFrame == 0 ? QString()
                                            : formatRate(1000000.0 / header.MicroSecPerFrame, locale);
    case TMetaTagType::AVI_TotalFrames: return QString::number(header.TotalFrames);
    case TMetaTagType::AVI_DurationMins: return rounded(seconds / 60);
    case TMetaTagType::AVI_DurationSecs: return rounded(seconds);
    case TMetaTagType::AVI_Width: return QString::number(header.Width);
    case TMetaTagType::AVI_Height: return QString::number(header.Height);
    default: return QString();
    }
}

} // namespace

QString AviValue(const QString& filePath, TMetaTagType tag, const QLocale& locale)
{
    AviMainHeader header;
    return readMainHeader(filePath, header) ? headerValue(header, tag, locale) : QString();
}

QString TAviReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options)
{
    if (!m_header) {
        AviMainHeader header;
        m_header = readMainHeader(filePath, header) ? std::optional(header) : std::nullopt;
    }
    return *m_header ? headerValue(**m_header, tag, options.Locale) : QString();
}
