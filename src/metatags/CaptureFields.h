#pragma once

#include <QString>

#include <optional>

/// What a photo or a video keeps of the moment it was taken, as the file writes it.
struct CaptureFields
{
    // The EXIF sub-directory.
    QString DateTimeOriginal;
    QString DateTimeDigitized;
    QString SubSecTimeOriginal;
    QString OffsetTimeOriginal;
    // The first directory: when the file was last written, by the camera or a program.
    QString DateTime;
    /// The MP4/QuickTime movie header's creation time, in seconds since 1970 UTC.
    std::optional<qint64> CreationTime;
};

/// Reads the fields from a JPEG's EXIF block, from a TIFF-based file (TIFF and the raw
/// formats built on it, whose dates stand in the EXIF sub-directory), from the EXIF block of a
/// HEIF photo (HEIC, AVIF) or a CR3 raw, from an XMP file, or from an MP4 or QuickTime movie.
/// The kind is told by the file's first bytes, not its name. When the file gives no original
/// date, an XMP sidecar beside it ("name.ext.xmp" or "name.xmp") fills the fields the file
/// left empty. A file of another kind, one that cannot be opened, and fields that are broken
/// or missing give empty fields; whatever could be read is kept.
CaptureFields ReadCaptureFields(const QString& filePath);
