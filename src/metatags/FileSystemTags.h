#pragma once

#include "metatags/TMetaTagReader.h"

#include "util/FileLookups.h"

#include <QString>

/// The value of a tag from 1 to 8 for the file at `filePath`, whose directory entry is `entry`
/// (looked up with its times).
QString FileSystemTagValue(TMetaTagType tag, const QString& filePath, const ItemStat& entry,
                           const MetaTagOptions& options);
