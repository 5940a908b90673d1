#pragma once

#include "metatags/FileSpan.h"

#include <optional>

class FileReader;

/// The two TIFF structures in which a CR3 raw keeps its EXIF directories, each in a box of
/// its own inside the maker's box of the movie box.
struct CanonRawExif
{
    std::optional<FileSpan> firstDirectory; // CMT1: its first directory is the image's first
    std::optional<FileSpan> exifDirectory;  // CMT2: its first directory is the Exif directory
};

CanonRawExif FindCanonRawExif(const FileReader& file);
