#include "metatags/FileSystemTags.h"

#include "util/DateTimeFormat.h"
#include "util/Paths.h"

namespace {

QString formatTime(TDateTime time, const MetaTagOptions& options)
{
    // A file system that keeps no birth time leaves nothing to show; times before day zero
    // (negative values) are real and formatted like any other.
    if (time == kUnknownTime)
        return QString();
    return FormatDateTime(options.DateTimeFormat, time, options.Locale);
}

} // namespace

QString FileSystemTagValue(TMetaTagType tag, const QString& filePath, const ItemStat& entry,
                           const MetaTagOptions& options)
{
    switch (tag) {
    case TMetaTagType::Date_Now: return FormatDateTime(options.DateTimeFormat, Now(), options.Locale);
    case TMetaTagType::File_SizeBytes: return QString::number(entry.size);
    case TMetaTagType::File_SizeKB: return QString::number(entry.size / 1024);
    case TMetaTagType::File_SizeMB: return QString::number(entry.size / 1048576);
    case TMetaTagType::File_DateCreated: return formatTime(entry.created, options);
    case TMetaTagType::File_DateModified: return formatTime(entry.modified, options);
    case TMetaTagType::File_FolderName: return ParentFolderName(filePath);
    case TMetaTagType::File_DOSName: return ShortFileName(filePath);
    default: return QString();
    }
}
