#pragma once

#include <QString>
#include <QStringList>

/// Kinds of EXIF directory, which decide the names of their tags.
enum class ExifDirectoryKind { Main, Exif, Gps, Interoperability };

/// Walks the segments of a JPEG file to its EXIF block and renders every directory entry as
/// a line "name=value", in reading order (a sub-directory's lines where its pointer stands).
/// True when the block was found and the main chain of directories was read without failure.
/// A file that ends early or is not a JPEG gives false; one that cannot be opened raises.
/// With `names`, only the first line of each of those names (ignoring case) is made; the
/// result is the same. No data are read more than 65535 bytes past the TIFF header.
bool ReadExifList(const QString& fileName, QStringList& lines, const QStringList& names = {});

/// The name of a tag in a directory of that kind, or "Tag " and four upper-case hex digits.
QString ExifTagName(ExifDirectoryKind kind, quint16 tag);
