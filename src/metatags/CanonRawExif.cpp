#include "metatags/CanonRawExif.h"

#include "metatags/IsoBoxes.h"
#include "util/FileReader.h"

namespace {

// The maker's box is a "uuid" box that names itself by these 16 bytes.
constexpr char kMakerUuid[] = "\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48";
constexpr qint64 kUuidSize = 16;

bool isMakerBox(const FileReader& file, const IsoBox& box)
{
    char uuid[kUuidSize];
    return box.is("uuid") && box.end - box.contents >= kUuidSize
           && file.readAt(box.contents, uuid, kUuidSize) == kUuidSize
           && QByteArrayView(uuid, kUuidSize) == QByteArrayView(kMakerUuid, kUuidSize);
}

} // namespace

CanonRawExif FindCanonRawExif(const FileReader& file)
{
    CanonRawExif found;
    const std::optional<IsoBox> movie = FindIsoBox(file, 0, file.openedSize(), "moov");
    if (!movie)
        return found;
    std::optional<IsoBox> maker;
    ForEachIsoBox(file, movie->contents, movie->end, [&](const IsoBox& box) {
        if (isMakerBox(file, box))
            maker = box;
        return !maker;
    });
    if (!maker)
        return found;
    ForEachIsoBox(file, maker->contents + kUuidSize, maker->end, [&](const IsoBox& box) {
        if (box.is("CMT1") && !found.firstDirectory)
            found.firstDirectory = FileSpan{box.contents, box.end};
        else if (box.is("CMT2") && !found.exifDirectory)
            found.exifDirectory = FileSpan{box.contents, box.end};
        return !found.firstDirectory || !found.exifDirectory;
    });
    return found;
}
