#pragma once

#include "metatags/FileSpan.h"

#include <optional>

class FileReader;

/// Where a HEIF photo (HEIC, AVIF) keeps its metadata: items that the file's top-level meta
/// box lists, found through its item locations (in the file or in the meta box's own data).
struct HeifMetadata
{
    /// The TIFF structure of the item of type "Exif", which opens with that structure's offset.
    std::optional<FileSpan> exif;
    /// The bytes of the XMP packet: a "mime" item of type application/rdf+xml.
    std::optional<FileSpan> xmp;
};

/// An item is left out when the file has none or any length on the way to it does not fit.
HeifMetadata FindHeifMetadata(const FileReader& file);
