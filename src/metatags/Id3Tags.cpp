#include "metatags/Id3Tags.h"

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
    return TId3Reader().Value(tag, filePath, MetaTagOptions());
}

QString TId3Reader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    if (!m_v2) {
        m_v2.emplace();
        m_v2Found = m_v2->ReadFromFile(filePath) && m_v2->Exists;
    }
    if (m_v2Found) {
        const QString value = fieldOf(*m_v2, tag, m_v2->Genre);
        if (!value.isEmpty())
            return value;
    }
    if (!m_v1) {
        m_v1.emplace();
        m_v1Found = m_v1->ReadFromFile(filePath) && m_v1->Exists;
    }
    return m_v1Found ? fieldOf(*m_v1, tag, m_v1->GetGenre()) : QString();
}
