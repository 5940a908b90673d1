#include "metatags/FileSystemTags.h"

#include "util/DateTimeFormat.h"
#include "util/Paths.h"

QString FileSystemTagValue(TMetaTagType tag, const QString& filePath, const ItemStat& entry,
                           const MetaTagOptions& options)
{
    switch (tag) {
    case TMetaTagType::Date_Now: return FormatDateTime(options.DateTimeFormat, Now(), options.Locale);
    case TMetaTagType::File_SizeBytes: return QString::number(entry.size);
    case TMetaTagType::File_SizeKB: return QString::number(entry.size / 1024);
    case TMetaTagType::File_SizeMB: return QString::number(entry.size / 1048576);
    // A file system that keeps no birth time leaves nothing to show; times before day zero
    // (negative values) are real and formatted like any other.
    case TMetaTagType::File_DateCreated: return options.FormatDate(entry.created);
    case TMetaTagType::File_DateModified: return options.FormatDate(entry.modified);
    case TMetaTagType::File_FolderName: return ParentFolderName(filePath);
    case TMetaTagType::File_DOSName: return ShortFileName(filePath);
    default: return QString();
    }
}
