#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

/// The value of an audio tag (ID3_Artist to ID3_TrackNo): the ID3v2 field, or the ID3v1 one
/// where the first is empty. Track numbers have at least two digits ("07").
QString ID3Value(const QString& filePath, TMetaTagType tag);

/// Serves ID3_Artist, ID3_Title, ID3_Album, ID3_Year, ID3_Genre and ID3_TrackNo.
class TId3Reader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;
};
