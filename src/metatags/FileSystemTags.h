#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

#include <ctime>
#include <optional>

/// What the tags of the directory entry need, looked up once per expansion.
struct FileTagStatus
{
    bool Exists = false; // a regular file (through links); a folder does not count
    qint64 Size = 0;
    std::optional<timespec> Created; // not every file system records a birth time
    timespec Modified{};
};

FileTagStatus ReadFileTagStatus(const QString& filePath);

/// The value of a tag from 1 to 8 for an existing file.
QString FileSystemTagValue(TMetaTagType tag, const QString& filePath, const FileTagStatus& status,
                           const MetaTagOptions& options);
