#include "metatags/MetaTagCatalogue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr TMetaTagRecord row(TMetaTagType type, const char* name, const char* description)
{
    return {type, QLatin1StringView(name), QLatin1StringView(description)};
}

} // namespace

const std::array<TMetaTagRecord, 44> MetaTagCatalogue = {
    row(TMetaTagType::Date_Now, "Date_Now", "Current Date"),
    row(TMetaTagType::File_SizeBytes, "File_SizeBytes", "Size of file in bytes"),
    row(TMetaTagType::File_SizeKB, "File_SizeKB", "Size of file in Kb"),
    row(TMetaTagType::File_SizeMB, "File_SizeMB", "Size of file in Mb"),
    row(TMetaTagType::File_DateCreated, "File_DateCreated", "File created date"),
    row(TMetaTagType::File_DateModified, "File_DateModified", "File last modified date"),
    row(TMetaTagType::File_FolderName, "File_FolderName", "Name of the parent folder"),
    row(TMetaTagType::File_DOSName, "File_DOSName", "Short name in the 8.3 format"),
    row(TMetaTagType::ID3_Artist, "ID3_Artist", "ID3 Artist"),
    row(TMetaTagType::ID3_Title, "ID3_Title", "ID3 Title"),
    row(TMetaTagType::ID3_Album, "ID3_Album", "ID3 Album"),
    row(TMetaTagType::ID3_Year, "ID3_Year", "ID3 Year"),
    row(TMetaTagType::ID3_Genre, "ID3_Genre", "ID3 Genre"),
    row(TMetaTagType::ID3_TrackNo, "ID3_TrackNo", "ID3 Track Number"),
    row(TMetaTagType::HTML_Title, "HTML_Title", "Title tag extracted from an HTML file"),
    row(TMetaTagType::EXIF_Date, "EXIF_Date", "EXIF Original Date"),
    row(TMetaTagType::EXIF_Model, "EXIF_Model", "EXIF Camera Model"),
    row(TMetaTagType::EXIF_Make, "EXIF_Make", "EXIF Camera Make"),
    row(TMetaTagType::Image_WidthAndHeight, "Image_WidthAndHeight",
        "Real Width and Height of an image in pixels"),
    row(TMetaTagType::Image_Width, "Image_Width", "Real Width of an image in pixels"),
    row(TMetaTagType::Image_Height, "Image_Height", "Real Height of an image in pixels"),
    row(TMetaTagType::Image_Pixels, "Image_Pixels", "Amount of pixels in the image"),
    row(TMetaTagType::Document_Title, "Document_Title", "Summary Information - Title"),
    row(TMetaTagType::Document_Subject, "Document_Subject", "Summary Information - Subject"),
    row(TMetaTagType::Document_Author, "Document_Author", "Summary Information - Author"),
    row(TMetaTagType::Document_NumberOfPages, "Document_NumberOfPages",
        "Summary Information - Number of Pages"),
    row(TMetaTagType::Hash_MD5, "Hash_MD5", "MD5 Hash of a file"),
    row(TMetaTagType::Hash_SHA1, "Hash_SHA1", "SHA1 Hash of a file"),
    row(TMetaTagType::Hash_CRC32, "Hash_CRC32", "CRC32 Checksum of a file"),
    row(TMetaTagType::Email_DateSent, "Email_DateSent", "Email date sent"),
    row(TMetaTagType::Email_Subject, "Email_Subject", "Email subject"),
    row(TMetaTagType::Email_Sender, "Email_Sender", "Email sender"),
    row(TMetaTagType::AVI_FramesPerSecond, "AVI_FramesPerSecond", "AVI Frames per Second"),
    row(TMetaTagType::AVI_TotalFrames, "AVI_TotalFrames", "AVI Total amount of Frames"),
    row(TMetaTagType::AVI_DurationMins, "AVI_DurationMins", "AVI Duration in Minutes"),
    row(TMetaTagType::AVI_DurationSecs, "AVI_DurationSecs", "AVI Duration in Seconds"),
    row(TMetaTagType::AVI_Width, "AVI_Width", "AVI Width in Pixels"),
    row(TMetaTagType::AVI_Height, "AVI_Height", "AVI Height in Pixels"),
    row(TMetaTagType::FileSig_Extension, "FileSig_Extension", "File Signature Extension"),
    row(TMetaTagType::FileSig_Description, "FileSig_Description", "File Signature Information"),
    row(TMetaTagType::EXIF_DateSubSec, "EXIF_DateSubSec", "EXIF Original Date with sub-seconds"),
    row(TMetaTagType::EXIF_DateOffset, "EXIF_DateOffset", "EXIF Original Date time zone offset"),
    row(TMetaTagType::EXIF_DateTaken, "EXIF_DateTaken", "Capture date: EXIF, else video, else file date"),
    row(TMetaTagType::EXIF_DateTakenSource, "EXIF_DateTakenSource", "Where EXIF_DateTaken came from"),
};

namespace {

QStringView withoutDelimiters(QStringView name)
{
    if (name.startsWith(MetaTagDelimiter))
        name = name.mid(1);
    if (name.endsWith(MetaTagDelimiter))
        name.chop(1);
    return name;
}

const TMetaTagRecord* findRecord(QStringView name)
{
    name = withoutDelimiters(name);
    for (const TMetaTagRecord& record : MetaTagCatalogue) {
        if (record.Name.size() == name.size() && name.compare(record.Name, Qt::CaseInsensitive) == 0)
            return &record;
    }
    return nullptr;
}

} // namespace

TMetaTagType MetaTagTypeByName(QStringView name)
{
    const TMetaTagRecord* record = findRecord(name);
    return record ? record->TagType : TMetaTagType::None;
}

QString MetaTagDescription(QStringView name)
{
    const TMetaTagRecord* record = findRecord(name);
    return record ? QString(record->Description) : QString();
}

QStringList ListMetaTagNames()
{
    QStringList names;
    names.reserve(qsizetype(MetaTagCatalogue.size()));
    for (const TMetaTagRecord& record : MetaTagCatalogue)
        names.append(record.Name);
    return names;
}

QString WrapMetaTag(const QString& name)
{
    if (name.isEmpty())
        return name;
    QString wrapped = name;
    if (!wrapped.startsWith(MetaTagDelimiter))
        wrapped.prepend(MetaTagDelimiter);
    if (!wrapped.endsWith(MetaTagDelimiter))
        wrapped.append(MetaTagDelimiter);
    return wrapped;
}

QString UnwrapMetaTag(const QString& name) { return withoutDelimiters(name).toString(); }
