#include "metatags/IsoBoxes.h"

#include "metatags/ByteOrder.h"
#include "util/FileReader.h"

#include <algorithm>

std::optional<IsoBox> ReadIsoBox(const FileReader& file, qint64 at, qint64 limit)
{
    uchar header[16] = {};
    if (at < 0 || at + 8 > limit || file.readAt(at, reinterpret_cast<char*>(header), 8) != 8)
        return std::nullopt;
    quint64 size = ReadBigEndian32(header);
    qint64 contents = at + 8;
    if (size == 1) {
        if (at + 16 > limit || file.readAt(at + 8, reinterpret_cast<char*>(header + 8), 8) != 8)
            return std::nullopt;
        size = ReadBigEndian64(header + 8);
        contents = at + 16;
    } else if (size == 0) {
        size = quint64(limit - at);
    }
    if (size < quint64(contents - at) || size > quint64(limit - at))
        return std::nullopt;
    IsoBox box{{}, contents, at + qint64(size)};
    std::copy_n(header + 4, 4, box.type);
    return box;
}

std::optional<IsoBox> FindIsoBox(const FileReader& file, qint64 at, qint64 limit, QByteArrayView type)
{
    std::optional<IsoBox> found;
    ForEachIsoBox(file, at, limit, [&](const IsoBox& box) {
        if (box.is(type))
            found = box;
        return !found;
    });
    return found;
}

std::optional<QByteArray> ReadIsoBoxContents(const FileReader& file, const IsoBox& box, qint64 maxSize)
{
    const qint64 size = box.end - box.contents;
    if (size > maxSize)
        return std::nullopt;
    QByteArray contents(size, Qt::Uninitialized);
    if (file.readAt(box.contents, contents.data(), size) != size)
        return std::nullopt;
    return contents;
}
