#pragma once

// Photos built byte by byte, as cameras and programs lay them out, for the capture-date
// tests and benchmarks.

#include <QByteArray>
#include <QList>

#include <utility>

/// An ISO media box: 32-bit size, type, contents.
QByteArray BoxBytes(const char* type, const QByteArray& contents);

using AsciiEntries = QList<std::pair<quint16, QByteArray>>;

/// A little-endian TIFF structure of ASCII entries: `first` in the first directory and, when
/// there are any, `exif` in the Exif sub-directory that it points at.
QByteArray TiffStructure(const AsciiEntries& first, const AsciiEntries& exif = {});

/// A JPEG whose EXIF block holds DateTime in its first directory and the given Exif entries.
QByteArray JpegWithExif(const QByteArray& dateTime, const AsciiEntries& exifEntries);

/// A CR3 raw's layout: behind the "crx " brand, in the maker's box inside the movie box, the
/// first directory as a TIFF structure of its own (CMT1) and the Exif directory as another
/// (CMT2).
QByteArray CanonRaw(const AsciiEntries& first, const AsciiEntries& exif);

/// Where a HEIF photo keeps its Exif item.
enum class HeifExifPlace {
    InFile,     // in the media data, at a base offset with an extent offset of 0
    InItemData, // in the meta box's own data (idat)
};

/// A HEIC photo with an image item, an Exif item that holds "Exif\0\0" and `tiff` (unless it
/// is empty) and an XMP item of `xmp` (unless it is empty), listed in item locations of that
/// version (0, 1 or 2).
QByteArray HeifPhoto(const QByteArray& tiff, int locationVersion, HeifExifPlace place,
                     const QByteArray& xmp = {});

/// An XMP packet of one description with these attributes.
QByteArray XmpPacket(const QByteArray& attributes);
