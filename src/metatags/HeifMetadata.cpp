#include "metatags/HeifMetadata.h"

#include "metatags/ByteOrder.h"
#include "metatags/IsoBoxes.h"
#include "metatags/ReaderText.h"
#include "util/FileReader.h"

namespace {

// Item tables of real photos take some kilobytes, even for tiled ones.
constexpr qint64 kMaxTableSize = 1 << 20;

/// Big-endian fields read one after another from bytes in memory; a read past the end
/// gives 0 and leaves the cursor failed.
class FieldCursor
{
public:
    explicit FieldCursor(QByteArrayView bytes) : m_bytes(bytes) {}

    quint64 take(qint64 size)
    {
        if (m_failed || size < 0 || size > 8 || size > m_bytes.size() - m_at) {
            m_failed = true;
            return 0;
        }
        const quint64 value = ReadUnsigned(m_bytes.data() + m_at, int(size), ByteOrder::BigEndian);
        m_at += size;
        return value;
    }
    bool failed() const { return m_failed; }

private:
    QByteArrayView m_bytes;
    qint64 m_at = 0;
    bool m_failed = false;
};

// The boxes of the meta box that lead to an item's bytes.
struct ItemTables
{
    std::optional<IsoBox> info;      // iinf
    std::optional<IsoBox> locations; // iloc
    std::optional<IsoBox> data;      // idat
};

std::optional<ItemTables> findItemTables(const FileReader& file)
{
    const std::optional<IsoBox> meta = FindIsoBox(file, 0, file.openedSize(), "meta");
    if (!meta)
        return std::nullopt;
    ItemTables tables;
    // A full box: version and flags come before its children.
    ForEachIsoBox(file, meta->contents + 4, meta->end, [&](const IsoBox& box) {
        if (box.is("iinf") && !tables.info)
            tables.info = box;
        else if (box.is("iloc") && !tables.locations)
            tables.locations = box;
        else if (box.is("idat") && !tables.data)
            tables.data = box;
        return true;
    });
    return tables;
}

struct MetadataItems
{
    std::optional<quint32> exif;
    std::optional<quint32> xmp;
};

// The first Exif item and the first XMP item. Entries of version 2 and 3 name their type;
// older ones have none.
MetadataItems findMetadataItems(const FileReader& file, const IsoBox& info)
{
    MetadataItems found;
    char version[1];
    if (file.readAt(info.contents, version, 1) != 1)
        return found;
    const qint64 entries = info.contents + 4 + (version[0] == 0 ? 2 : 4);
    ForEachIsoBox(file, entries, info.end, [&](const IsoBox& entry) {
        // version, flags, id (16 or 32 bits), protection index, type, then its name and, for
        // a "mime" item, its content type, each ending in a zero byte
        char header[64];
        const qint64 count = std::min<qint64>(entry.end - entry.contents, sizeof header);
        if (!entry.is("infe") || file.readAt(entry.contents, header, count) != count)
            return true;
        FieldCursor fields(QByteArrayView(header, count));
        const quint64 entryVersion = fields.take(1);
        fields.take(3);
        if (entryVersion < 2)
            return true;
        const quint64 id = fields.take(entryVersion == 2 ? 2 : 4);
        fields.take(2);
        const quint64 type = fields.take(4);
        if (fields.failed())
            return true;
        const QByteArrayView names(header + (entryVersion == 2 ? 12 : 14), header + count);
        const qsizetype nameEnd = names.indexOf('\0');
        if (type == ReadBigEndian32("Exif") && !found.exif)
            found.exif = quint32(id);
        else if (type == ReadBigEndian32("mime") && !found.xmp && nameEnd >= 0
                 && UntilNul(names.sliced(nameEnd + 1)) == "application/rdf+xml")
            found.xmp = quint32(id);
        return !found.exif || !found.xmp;
    });
    return found;
}

struct ItemLocation
{
    quint64 method; // 0: in the file, 1: in the meta box's idat
    quint64 offset;
    quint64 length; // 0: to the end of the file or the idat
};

// The place of the item, when it is one extent of this file.
std::optional<ItemLocation> findItemLocation(QByteArrayView table, quint32 item)
{
    FieldCursor fields(table);
    const quint64 version = fields.take(1);
    fields.take(3);
    const quint64 sizes = fields.take(2);
    const int offsetSize = int(sizes >> 12 & 0xF);
    const int lengthSize = int(sizes >> 8 & 0xF);
    const int baseOffsetSize = int(sizes >> 4 & 0xF);
    const int indexSize = version >= 1 ? int(sizes & 0xF) : 0;
    if (version > 2)
        return std::nullopt;
    const quint64 itemCount = fields.take(version < 2 ? 2 : 4);
    // Every item takes some bytes, so a count larger than the table ends with the table.
    for (quint64 i = 0; i < itemCount && !fields.failed(); ++i) {
        const quint64 id = fields.take(version < 2 ? 2 : 4);
        const quint64 method = version >= 1 ? fields.take(2) & 0xF : 0;
        const quint64 dataReference = fields.take(2);
        const quint64 baseOffset = fields.take(baseOffsetSize);
        const quint64 extentCount = fields.take(2);
        std::optional<ItemLocation> first;
        for (quint64 extent = 0; extent < extentCount && !fields.failed(); ++extent) {
            fields.take(indexSize);
            const quint64 offset = fields.take(offsetSize);
            const quint64 length = fields.take(lengthSize);
            if (extent == 0)
                first = ItemLocation{method, baseOffset + offset, length};
        }
        if (id != item || fields.failed())
            continue;
        // Another file, or bytes gathered from several places, are not read.
        if (dataReference != 0 || extentCount != 1 || baseOffset + first->offset < baseOffset)
            return std::nullopt;
        return first;
    }
    return std::nullopt;
}

// The bytes of the item, when they stand in one place of this file.
std::optional<FileSpan> locateItem(const FileReader& file, const ItemTables& tables,
                                   QByteArrayView locationTable, quint32 item)
{
    const std::optional<ItemLocation> location = findItemLocation(locationTable, item);
    if (!location || location->method > 1 || (location->method == 1 && !tables.data))
        return std::nullopt;
    const quint64 start = location->method == 1 ? quint64(tables.data->contents) : 0;
    const quint64 limit = location->method == 1 ? quint64(tables.data->end) : quint64(file.openedSize());
    if (location->offset > limit - start)
        return std::nullopt;
    const quint64 begin = start + location->offset;
    if (location->length > limit - begin)
        return std::nullopt;
    const quint64 end = location->length == 0 ? limit : begin + location->length;
    return FileSpan{qint64(begin), qint64(end)};
}

// The item's TIFF structure, behind the offset that opens the item.
std::optional<FileSpan> exifStructure(const FileReader& file, FileSpan item)
{
    char headerOffset[4];
    if (item.end - item.begin < 4 || file.readAt(item.begin, headerOffset, 4) != 4)
        return std::nullopt;
    const quint64 tiffHeader = quint64(item.begin) + 4 + ReadBigEndian32(headerOffset);
    if (tiffHeader >= quint64(item.end))
        return std::nullopt;
    return FileSpan{qint64(tiffHeader), item.end};
}

} // namespace

HeifMetadata FindHeifMetadata(const FileReader& file)
{
    HeifMetadata found;
    const std::optional<ItemTables> tables = findItemTables(file);
    if (!tables || !tables->info || !tables->locations)
        return found;
    const MetadataItems items = findMetadataItems(file, *tables->info);
    if (!items.exif && !items.xmp)
        return found;
    const std::optional<QByteArray> locations = ReadIsoBoxContents(file, *tables->locations, kMaxTableSize);
    if (!locations)
        return found;
    if (items.exif) {
        if (const std::optional<FileSpan> item = locateItem(file, *tables, *locations, *items.exif))
            found.exif = exifStructure(file, *item);
    }
    if (items.xmp)
        found.xmp = locateItem(file, *tables, *locations, *items.xmp);
    return found;
}
