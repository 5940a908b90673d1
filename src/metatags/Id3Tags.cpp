#include "metatags/Id3Tags.h"

#include "metatags/Id3v1.h"
#include "metatags/Id3v2.h"

namespace {

template <class Tag>
QString fieldOf(const Tag& tag, TMetaTagType type, const QString& genre)
{
    switch (type) {
    case TMetaTagType::ID3_Artist: return tag.Artist;
    case TMetaTagType::ID3_Title: return tag.Title;
    case TMetaTagType::ID3_Album: return tag.Album;
    case TMetaTagType::ID3_Year: return tag.Year;
    case TMetaTagType::ID3_Genre: return genre;
    case TMetaTagType::ID3_TrackNo:
        return tag.Track == 0 ? QString() : QString::number(tag.Track).rightJustified(2, u'0');
    default: return QString();
    }
}

} // namespace

QString ID3Value(const QString& filePath, TMetaTagType tag)
{
    TID3v2 v2;
    if (v2.ReadFromFile(filePath) && v2.Exists) {
        const QString value = fieldOf(v2, tag, v2.Genre);
        if (!value.isEmpty())
            return value;
    }
    TID3v1 v1;
    if (v1.ReadFromFile(filePath) && v1.Exists)
        return fieldOf(v1, tag, v1.GetGenre());
    return QString();
}

QString TId3Reader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    return ID3Value(filePath, tag);
}
