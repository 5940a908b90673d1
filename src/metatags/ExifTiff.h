#pragma once

#include "util/FileReader.h"

#include <QString>

#include <optional>

struct tiff;

/// The first directory of a TIFF file, read through libtiff with its error and warning
/// reports silenced. Serves the EXIF tags of TIFF files and their image size.
class TiffFile
{
public:
    /// A file that cannot be opened or is no TIFF leaves isOpen() false.
    explicit TiffFile(const QString& fileName);
    ~TiffFile();
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    bool isOpen() const { return m_tiff != nullptr; }
    /// An ASCII field of the first directory (DateTime, Make, Model, ...); empty when absent.
    QString asciiField(quint32 tag) const;
    /// A whole-number field (ImageWidth, ImageLength); nothing when absent.
    std::optional<quint32> numberField(quint32 tag) const;

private:
    FileReader m_file;
    tiff* m_tiff = nullptr;
};
