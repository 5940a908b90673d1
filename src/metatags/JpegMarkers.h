#pragma once

#include <QtGlobal>

#include <optional>

class FileReader;

/// What a walk over a JPEG's markers makes of bytes between its segments.
enum class JpegGaps {
    /// A marker must follow at once: 0xFF 0xFF is read as the marker 0xFF.
    Refused,
    /// 0xFF fill bytes before a marker are passed over; other bytes end the walk.
    FillBytes,
    /// Any bytes up to the next marker are passed over, as decoders do; 0xFF 0x00 is a stuffed
    /// byte, no marker.
    Skipped,
};

/// Walks the markers of a JPEG file, from after its start-of-image marker.
class JpegMarkers
{
public:
    JpegMarkers(const FileReader& file, JpegGaps gaps) : m_file(file), m_gaps(gaps) {}

    /// Whether the file begins with the start-of-image marker.
    bool startsImage() const;
    /// The code of the next marker, with position() just past it; nothing where the file ends
    /// or the bytes there are no marker.
    std::optional<quint8> next();
    /// The segment length at position() (it counts its own two bytes); nothing past the end.
    std::optional<quint16> length() const;
    qint64 position() const { return m_position; }
    void moveTo(qint64 position) { m_position = position; }

private:
    std::optional<quint8> byteAt(qint64 offset) const;

    const FileReader& m_file;
    const JpegGaps m_gaps;
    qint64 m_position = 2;
};

struct JpegExifBlock
{
    qint64 tiffHeader; // where the EXIF block's TIFF structure begins
    qint64 end;        // the end of its segment
};

/// The first APP1 segment that holds EXIF (XMP and others may come before it), looked for up
/// to the image data or the end of the image.
std::optional<JpegExifBlock> FindJpegExifBlock(const FileReader& file, JpegGaps gaps);
