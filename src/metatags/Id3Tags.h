#pragma once

#include "metatags/Id3v1.h"
#include "metatags/Id3v2.h"
#include "metatags/TMetaTagReader.h"

#include <QString>

#include <optional>

/// The value of an audio tag (ID3_Artist to ID3_TrackNo): the ID3v2 field, or the ID3v1 one
/// where the first is empty. Track numbers have at least two digits ("07").
QString ID3Value(const QString& filePath, TMetaTagType tag);

/// Serves ID3_Artist, ID3_Title, ID3_Album, ID3_Year, ID3_Genre and ID3_TrackNo; each tag
/// of a file is read once, the ID3v1 one only when an ID3v2 field is empty.
class TId3Reader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    std::optional<TID3v2> m_v2;
    std::optional<TID3v1> m_v1;
    bool m_v2Found = false;
    bool m_v1Found = false;
};
