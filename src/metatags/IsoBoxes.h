#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class FileReader;

/// One box of an ISO media file (MP4, QuickTime, HEIF, CR3): its four-letter type and where
/// its contents stand in the file.
struct IsoBox
{
    char type[4];
    qint64 contents; // offset of the contents, past the size, the type and a 64-bit size
    qint64 end;

    bool is(QByteArrayView name) const { return QByteArrayView(type, 4) == name; }
};

/// The box at `at`, whose parent (or the file) ends at `limit`: a 64-bit size is followed and
/// size 0 runs to `limit`. Nothing when the header cannot be read or the box would reach past
/// `limit`.
std::optional<IsoBox> ReadIsoBox(const FileReader& file, qint64 at, qint64 limit);

/// The first box of that type among the boxes from `at` to `limit`.
std::optional<IsoBox> FindIsoBox(const FileReader& file, qint64 at, qint64 limit, QByteArrayView type);

/// Calls take(box) for each box from `at` to `limit`, up to the first that cannot be read or
/// until take returns false.
template <typename Take>
void ForEachIsoBox(const FileReader& file, qint64 at, qint64 limit, Take take)
{
    // Real files hold some hundreds of boxes on a level; a hostile one cannot spin for ever.
    for (int boxes = 0; boxes < 100000; ++boxes) {
        const std::optional<IsoBox> box = ReadIsoBox(file, at, limit);
        if (!box || !take(*box))
            return;
        at = box->end;
    }
}

/// The contents of the box, when they are no longer than `maxSize` and could be read whole.
std::optional<QByteArray> ReadIsoBoxContents(const FileReader& file, const IsoBox& box, qint64 maxSize);
