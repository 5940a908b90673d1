#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>

/// A meta tag's number: its row in the catalogue plus one; None means "not a tag".
enum class TMetaTagType : quint8 {
    None = 0,
    Date_Now,
    File_SizeBytes,
    File_SizeKB,
    File_SizeMB,
    File_DateCreated,
    File_DateModified,
    File_FolderName,
    File_DOSName,
    ID3_Artist,
    ID3_Title,
    ID3_Album,
    ID3_Year,
    ID3_Genre,
    ID3_TrackNo,
    HTML_Title,
    EXIF_Date,
    EXIF_Model,
    EXIF_Make,
    Image_WidthAndHeight,
    Image_Width,
    Image_Height,
    Image_Pixels,
    Document_Title,
    Document_Subject,
    Document_Author,
    Document_NumberOfPages,
    Hash_MD5,
    Hash_SHA1,
    Hash_CRC32,
    Email_DateSent,
    Email_Subject,
    Email_Sender,
    AVI_FramesPerSecond,
    AVI_TotalFrames,
    AVI_DurationMins,
    AVI_DurationSecs,
    AVI_Width,
    AVI_Height,
    FileSig_Extension,
    FileSig_Description,
    // Capture dates, added after the first forty so that those keep their numbers.
    EXIF_DateSubSec,
    EXIF_DateOffset,
    EXIF_DateTaken,
    EXIF_DateTakenSource,
};

struct TMetaTagRecord
{
    TMetaTagType TagType;
    QLatin1StringView Name;
    QLatin1StringView Description;
};

/// Opens and closes a tag in text: ":File_SizeKB:".
inline constexpr char16_t MetaTagDelimiter = u':';

/// The tags in catalogue order, which is also the order names are looked up in.
extern const std::array<TMetaTagRecord, 44> MetaTagCatalogue;

/// The tag whose name is `name` (one delimiter at each end allowed), ignoring letter case; None when unknown.
TMetaTagType MetaTagTypeByName(QStringView name);

/// The description of the tag named `name` (matched as by MetaTagTypeByName); empty when unknown.
QString MetaTagDescription(QStringView name);

/// The names in catalogue order.
QStringList ListMetaTagNames();

/// `name` with a delimiter ensured at each end; an empty name stays empty.
QString WrapMetaTag(const QString& name);

/// `name` without one delimiter at each end where present.
QString UnwrapMetaTag(const QString& name);
