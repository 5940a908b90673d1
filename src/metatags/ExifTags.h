#pragma once

#include "metatags/TMetaTagReader.h"
#include "util/DateTime.h"

#include <QString>
#include <QStringList>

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
    /// The raw text of the tag's field; raises when a JPEG exists but cannot be opened.
    QString fieldText(TMetaTagType tag, const QString& filePath);

    std::optional<QStringList> m_jpegLines; // empty list when the EXIF block could not be read
};
