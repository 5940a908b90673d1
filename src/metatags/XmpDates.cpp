#include "metatags/XmpDates.h"

#include "metatags/XmpProperties.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

enum Property {
    ExifOriginal,
    PhotoshopCreated,
    ExifDigitized,
    XmpCreate,
    XmpModify,
    TiffDateTime,
    PropertyCount,
};

struct PropertyName
{
    QByteArrayView namespaceUri;
    QByteArrayView name;
};

constexpr std::array<PropertyName, PropertyCount> kProperties = {{
    {"http://ns.adobe.com/exif/1.0/", "DateTimeOriginal"},
    {"http://ns.adobe.com/photoshop/1.0/", "DateCreated"},
    {"http://ns.adobe.com/exif/1.0/", "DateTimeDigitized"},
    {"http://ns.adobe.com/xap/1.0/", "CreateDate"},
    {"http://ns.adobe.com/xap/1.0/", "ModifyDate"},
    {"http://ns.adobe.com/tiff/1.0/", "DateTime"},
}};

std::optional<Property> propertyOf(QByteArrayView namespaceUri, QByteArrayView name)
{
    for (int i = 0; i < PropertyCount; ++i) {
        if (kProperties[i].name == name && kProperties[i].namespaceUri == namespaceUri)
            return Property(i);
    }
    return std::nullopt;
}

using PropertyTexts = std::array<QString, PropertyCount>;

// The first text of each property, attribute or element.
PropertyTexts readProperties(QByteArrayView packet)
{
    PropertyTexts texts;
    ForEachXmpProperty(packet, [&](QByteArrayView namespaceUri, QByteArrayView name, QByteArrayView value) {
        const std::optional<Property> property = propertyOf(namespaceUri, name);
        if (property && texts[*property].isEmpty())
            texts[*property] = QString::fromUtf8(value.trimmed());
    });
    return texts;
}

QString orElse(const QString& text, const QString& other) { return text.isEmpty() ? other : text; }

QStringView digits(QStringView text, qsizetype at, qsizetype count)
{
    if (at + count > text.size())
        return {};
    const QStringView part = text.sliced(at, count);
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return {};
    }
    return part;
}

struct XmpDate
{
    QString exifDate; // "2019:07:04 21:15:30"
    QString fraction;
    QString offset; // "+02:00"
};

// "YYYY-MM-DDThh:mm[:ss[.s+]][Z|±hh:mm]"; only dates with a time of day.
std::optional<XmpDate> parseXmpDate(QStringView text)
{
    const QStringView year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const QStringView hour = digits(text, 11, 2), minute = digits(text, 14, 2);
    if (year.isEmpty() || month.isEmpty() || day.isEmpty() || hour.isEmpty() || minute.isEmpty()
        || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':')
        return std::nullopt;
    XmpDate date;
    QStringView second = u"00";
    qsizetype at = 16;
    if (at < text.size() && text[at] == u':') {
        second = digits(text, at + 1, 2);
        if (second.isEmpty())
            return std::nullopt;
        at += 3;
        if (at < text.size() && text[at] == u'.') {
            qsizetype end = at + 1;
            while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
                ++end;
            if (end == at + 1)
                return std::nullopt;
            date.fraction = text.sliced(at + 1, end - at - 1).toString();
            at = end;
        }
    }
    const QStringView zone = text.sliced(std::min(at, text.size()));
    if (zone == u"Z") {
        date.offset = u"+00:00"_s;
    } else if (!zone.isEmpty()) {
        if (zone.size() != 6 || (zone[0] != u'+' && zone[0] != u'-') || digits(zone, 1, 2).isEmpty()
            || zone[3] != u':' || digits(zone, 4, 2).isEmpty())
            return std::nullopt;
        date.offset = zone.toString();
    }
    date.exifDate = year + u':' + month + u':' + day + u' ' + hour + u':' + minute + u':' + second;
    return date;
}

void fillFromXmp(QString& field, const QString& xmpText, QString* fraction = nullptr,
                 QString* offset = nullptr)
{
    const std::optional<XmpDate> date = parseXmpDate(xmpText);
    if (!date)
        return;
    field = date->exifDate;
    if (fraction)
        *fraction = date->fraction;
    if (offset)
        *offset = date->offset;
}

} // namespace

CaptureFields ReadXmpCaptureFields(QByteArrayView packet)
{
    const PropertyTexts texts = readProperties(packet);
    CaptureFields fields;
    fillFromXmp(fields.DateTimeOriginal, orElse(texts[ExifOriginal], texts[PhotoshopCreated]),
                &fields.SubSecTimeOriginal, &fields.OffsetTimeOriginal);
    fillFromXmp(fields.DateTimeDigitized, orElse(texts[ExifDigitized], texts[XmpCreate]));
    fillFromXmp(fields.DateTime, orElse(texts[XmpModify], texts[TiffDateTime]));
    return fields;
}
