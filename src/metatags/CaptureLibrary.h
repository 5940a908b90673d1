#pragma once

#include "metatags/CaptureFields.h"

#include <QString>

/// The capture fields of a file the own reader does not know (HEIF and HEIC photos, CR3 raws,
/// XMP sidecars), read through the metadata library; a file that is not of `format` gives
/// none. The library comes in a plugin that is
/// loaded on the first call, so the programs start without it. Dates that XMP writes
/// ("2019-07-04T21:15:30.45+02:00") are given as EXIF writes them, with their fractions and
/// offsets in the fields beside them; EXIF values, where the file has both, win. A file the
/// library cannot read gives empty fields. Raises MorvaneError, naming the plugin and the
/// reason, when the plugin cannot be loaded.
/// What the caller found the file to be by its first bytes.
enum class CaptureLibraryFormat {
    MediaFile, // an ISO media file of still images: HEIF, HEIC, AVIF, CR3
    XmpPacket, // an XMP file, such as a sidecar
};

CaptureFields ReadLibraryCaptureFields(const QString& filePath, CaptureLibraryFormat format);
