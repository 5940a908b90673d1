#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

/// The MD5, SHA-1 or CRC-32 (tag Hash_MD5, Hash_SHA1 or Hash_CRC32) of the whole file, in
/// lower-case hexadecimal. Empty when the file cannot be opened; a read error part-way gives
/// the digest of the bytes read before it.
QString HashFile(const QString& filePath, TMetaTagType tag);

/// Serves Hash_MD5, Hash_SHA1 and Hash_CRC32.
class THashReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;
};
