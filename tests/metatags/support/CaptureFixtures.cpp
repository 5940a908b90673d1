#include "CaptureFixtures.h"

#include <QtEndian>

namespace {

template <typename T>
QByteArray bigEndian(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToBigEndian<T>(value, bytes.data());
    return bytes;
}

QByteArray fullBox(const char* type, quint8 version, const QByteArray& contents)
{
    return BoxBytes(type, char(version) + QByteArray(3, '\0') + contents);
}

QByteArray itemId(int locationVersion, quint32 id)
{
    return locationVersion == 2 ? bigEndian<quint32>(id) : bigEndian<quint16>(quint16(id));
}

} // namespace

QByteArray BoxBytes(const char* type, const QByteArray& contents)
{
    return bigEndian<quint32>(quint32(8 + contents.size())) + QByteArray(type, 4) + contents;
}

QByteArray TiffStructure(const AsciiEntries& first, const AsciiEntries& exif)
{
    const auto directorySize = [](qsizetype entries) { return quint32(2 + entries * 12 + 4); };
    const quint32 exifAt = 8 + directorySize(first.size() + (exif.isEmpty() ? 0 : 1));
    QByteArray data;
    quint32 dataAt = exifAt + (exif.isEmpty() ? 0 : directorySize(exif.size()));
    const auto directory = [&](const AsciiEntries& entries, bool pointsAtExif) -> QByteArray {
        QByteArray bytes(2, '\0');
        qToLittleEndian<quint16>(quint16(entries.size() + (pointsAtExif ? 1 : 0)), bytes.data());
        const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
            char field[12];
            qToLittleEndian<quint16>(tag, field);
            qToLittleEndian<quint16>(type, field + 2);
            qToLittleEndian<quint32>(count, field + 4);
            qToLittleEndian<quint32>(value, field + 8);
            bytes.append(field, 12);
        };
        for (const auto& [tag, text] : entries) {
            // Up to four bytes stand in the entry itself.
            const QByteArray value = text + '\0';
            if (value.size() <= 4) {
                entry(tag, 2, quint32(value.size()), 0);
                bytes.replace(bytes.size() - 4, value.size(), value);
                continue;
            }
            entry(tag, 2, quint32(value.size()), dataAt + quint32(data.size()));
            data += value;
        }
        if (pointsAtExif)
            entry(0x8769, 4, 1, exifAt);
        return bytes + QByteArray(4, '\0');
    };
    const QByteArray firstDirectory = directory(first, !exif.isEmpty());
    const QByteArray exifDirectory = exif.isEmpty() ? QByteArray() : directory(exif, false);
    return QByteArray("II*\0\x08\0\0\0", 8) + firstDirectory + exifDirectory + data;
}

QByteArray JpegWithExif(const QByteArray& dateTime, const AsciiEntries& exifEntries)
{
    const QByteArray block = QByteArray("Exif\0\0", 6) + TiffStructure({{0x0132, dateTime}}, exifEntries);
    QByteArray app1("\xFF\xE1\0\0", 4);
    qToBigEndian<quint16>(quint16(block.size() + 2), app1.data() + 2);
    return QByteArray("\xFF\xD8", 2) + app1 + block + QByteArray("\xFF\xD9", 2);
}

QByteArray CanonRaw(const AsciiEntries& first, const AsciiEntries& exif)
{
    const QByteArray makerUuid = QByteArray::fromHex("85c0b687820f11e08111f4ce462b6a48");
    return BoxBytes("ftyp", QByteArray("crx \0\0\0\1crx isom", 16))
           + BoxBytes("moov", BoxBytes("uuid", makerUuid + BoxBytes("CMT1", TiffStructure(first))
                                                   + BoxBytes("CMT2", TiffStructure(exif))));
}

QByteArray HeifPhoto(const QByteArray& tiff, int locationVersion, HeifExifPlace place, const QByteArray& xmp)
{
    struct Item
    {
        QByteArray entry; // an item entry of version 2 past its id: protection, type, names
        QByteArray data;
        bool inItemData = false;
    };
    QList<Item> items{{QByteArray("\0\0hvc1\0", 7), QByteArray(16, '\x5A')}};
    // The Exif item opens with the offset from behind that number to the TIFF header.
    if (!tiff.isEmpty())
        items.append({QByteArray("\0\0Exif\0", 7), bigEndian<quint32>(6) + QByteArray("Exif\0\0", 6) + tiff,
                      place == HeifExifPlace::InItemData});
    if (!xmp.isEmpty())
        items.append({QByteArray("\0\0mime\0application/rdf+xml\0", 27), xmp});

    QByteArray entries = bigEndian<quint16>(quint16(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        entries += fullBox("infe", 2, bigEndian<quint16>(quint16(i + 1)) + items[i].entry);
    const QByteArray ftyp = BoxBytes("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    // Offsets and lengths of 4 bytes, base offsets of 4 (none in version 0), no extent index;
    // an item's bytes stand at its base offset.
    const auto meta = [&](quint32 mediaData) {
        QByteArray table = QByteArray("\x44", 1) + char(locationVersion == 0 ? 0x00 : 0x40);
        table += locationVersion == 2 ? bigEndian<quint32>(quint32(items.size()))
                                      : bigEndian<quint16>(quint16(items.size()));
        QByteArray itemData;
        quint32 inFile = mediaData;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            const quint32 at = item.inItemData ? quint32(itemData.size()) : inFile;
            if (item.inItemData)
                itemData += item.data;
            else
                inFile += quint32(item.data.size());
            table += itemId(locationVersion, quint32(i + 1));
            if (locationVersion > 0)
                table += bigEndian<quint16>(item.inItemData ? 1 : 0);
            table += bigEndian<quint16>(0); // this file
            if (locationVersion > 0)
                table += bigEndian<quint32>(at) + bigEndian<quint16>(1) + bigEndian<quint32>(0);
            else
                table += bigEndian<quint16>(1) + bigEndian<quint32>(at);
            table += bigEndian<quint32>(quint32(item.data.size()));
        }
        return fullBox("meta", 0,
                       fullBox("hdlr", 0, QByteArray(4, '\0') + "pict" + QByteArray(13, '\0'))
                           + fullBox("iinf", 0, entries) + fullBox("iloc", quint8(locationVersion), table)
                           + (itemData.isEmpty() ? QByteArray() : BoxBytes("idat", itemData)));
    };
    QByteArray media;
    for (const Item& item : items) {
        if (!item.inItemData)
            media += item.data;
    }
    // The sizes do not depend on the offsets, so a first layout tells where the data stand.
    return ftyp + meta(quint32(ftyp.size() + meta(0).size() + 8)) + BoxBytes("mdat", media);
}

QByteArray XmpPacket(const QByteArray& attributes)
{
    return "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" "
           "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
           "xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\" "
           + attributes + "/>\n</rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>\n";
}
