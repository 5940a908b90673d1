#include "metatags/CaptureDateTags.h"

#include "metatags/ExifTags.h"
#include "util/FileLookups.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// "+02:00" as "+0200": a colon would open a meta tag and has no place in a file name.
QString offsetText(const QString& offset)
{
    thread_local const QRegularExpression pattern(u"^([+-][0-9]{2}):?([0-9]{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(offset);
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        digits += c;
    }
    return digits;
}

} // namespace

TCaptureDateReader::Taken TCaptureDateReader::taken(const QString& filePath,
                                                    const MetaTagOptions& options) const
{
    const std::pair<const QString*, QString> exifDates[] = {
        {&m_fields->DateTimeOriginal, u"DateTimeOriginal"_s},
        {&m_fields->DateTimeDigitized, u"DateTimeDigitized"_s},
        {&m_fields->DateTime, u"DateTime"_s},
    };
    for (const auto& [text, source] : exifDates) {
        if (const std::optional<TDateTime> date = ParseExifDate(*text))
            return {ShiftByMinutes(*date, options.ClockShiftMinutes), source};
    }
    if (m_fields->CreationTime) {
        const TDateTime local = DateTimeFromUnixTime(*m_fields->CreationTime);
        if (local != kUnknownTime)
            return {ShiftByMinutes(local, options.ClockShiftMinutes), u"CreationTime"_s};
    }
    const std::optional<ItemStat> entry = StatItem(filePath, StatTimes::Convert);
    if (!entry || entry->modified == kUnknownTime)
        return {};
    return {entry->modified, u"FileModified"_s};
}

QString TCaptureDateReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options)
{
    if (!m_fields)
        m_fields = ReadCaptureFields(filePath);
    switch (tag) {
    case TMetaTagType::EXIF_DateSubSec: {
        const std::optional<TDateTime> date = ParseExifDate(m_fields->DateTimeOriginal);
        if (!date)
            return QString();
        const QString formatted = options.FormatDate(ShiftByMinutes(*date, options.ClockShiftMinutes));
        const QString fraction = digitsOf(m_fields->SubSecTimeOriginal);
        return fraction.isEmpty() || formatted.isEmpty() ? formatted : formatted + u'.' + fraction;
    }
    case TMetaTagType::EXIF_DateOffset: return offsetText(m_fields->OffsetTimeOriginal);
    case TMetaTagType::EXIF_DateTaken: return options.FormatDate(taken(filePath, options).date);
    case TMetaTagType::EXIF_DateTakenSource: return taken(filePath, options).source;
    default: return QString();
    }
}
