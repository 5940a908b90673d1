#include "metatags/FileSystemTags.h"

#include <fcntl.h>
#include <sys/stat.h>

FileTagStatus ReadFileTagStatus(const QString& filePath)
{
    FileTagStatus status;
    struct statx st{};
    const QByteArray encoded = filePath.toUtf8();
    if (statx(AT_FDCWD, encoded.constData(), 0, STATX_TYPE | STATX_SIZE | STATX_BTIME | STATX_MTIME, &st) != 0
        || S_ISDIR(st.stx_mode))
        return status;
    status.Exists = true;
    status.Size = qint64(st.stx_size);
    if (st.stx_mask & STATX_BTIME)
        status.Created = timespec{time_t(st.stx_btime.tv_sec), long(st.stx_btime.tv_nsec)};
    status.Modified = timespec{time_t(st.stx_mtime.tv_sec), long(st.stx_mtime.tv_nsec)};
    return status;
}

namespace {

QString folderName(const QString& filePath)
{
    const qsizetype slash = filePath.lastIndexOf(u'/');
    if (slash <= 0)
        return QString();
    const qsizetype previous = filePath.lastIndexOf(u'/', slash - 1);
    return filePath.mid(previous + 1, slash - previous - 1);
}

} // namespace

QString FileSystemTagValue(TMetaTagType tag, const QString& filePath, const FileTagStatus& status,
                           const MetaTagOptions& options)
{
    Q_UNUSED(options);
    switch (tag) {
    case TMetaTagType::File_SizeBytes:
        return QString::number(status.Size);
    case TMetaTagType::File_SizeKB:
        return QString::number(status.Size / 1024);
    case TMetaTagType::File_SizeMB:
        return QString::number(status.Size / 1048576);
    case TMetaTagType::File_FolderName:
        return folderName(filePath);
    case TMetaTagType::File_DOSName: {
        // No short names exist here, so the long name in upper case stands in.
        return filePath.mid(filePath.lastIndexOf(u'/') + 1).toUpper();
    }
    default:
        return QString();
    }
}
