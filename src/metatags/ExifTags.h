#pragma once

#include "metatags/TMetaTagReader.h"
#include "util/DateTime.h"

#include <QString>

#include <array>
#include <optional>

/// An EXIF date "yyyy:mm:dd" with an optional "hh:nn:ss" after a blank; nothing when the
/// text does not parse or names an impossible date (all zeros, blanks).
std::optional<TDateTime> ParseExifDate(const QString& text);

/// Serves EXIF_Date, EXIF_Model and EXIF_Make. The extension decides the way: .jpg and
/// .jpeg read the EXIF block of the JPEG, .tif and .tiff the first TIFF directory (where the
/// date is DateTime, not DateTimeOriginal); other files give nothing.
class TExifReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    /// The raw texts of DateTimeOriginal (DateTime in TIFF), Model and Make, in tag order;
    /// raises when a JPEG exists but cannot be opened.
    static std::array<QString, 3> readFields(const QString& filePath);

    std::optional<std::array<QString, 3>> m_fields;
};
