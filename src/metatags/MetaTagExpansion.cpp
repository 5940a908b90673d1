#include "metatags/MetaTagExpansion.h"

#include "metatags/FileSystemTags.h"
#include "metatags/MetaTagReaders.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// Only a file has values. A pipe, device or socket would block a reader or feed it for
// ever, and a link counts only when it leads to a file.
bool hasValues(const QString& filePath, const std::optional<ItemStat>& entry)
{
    return entry
           && (entry->kind == ItemKind::File
               || (entry->kind == ItemKind::Link && ReachesRegularFile(filePath)));
}

/// The values of one file during one expansion: the file is looked up once, each reader is
/// made once, and a tag that occurs again gives the value it gave before, except Date_Now,
/// which is read anew for every occurrence.
class FileTagValues
{
public:
    FileTagValues(const QString& filePath, const MetaTagOptions& options)
        : m_filePath(filePath), m_options(options), m_entry(StatItem(filePath, StatTimes::Convert)),
          m_hasValues(hasValues(filePath, m_entry))
    {
    }

    QString Value(TMetaTagType tag)
    {
        if (!m_hasValues)
            return QString();
        if (tag == TMetaTagType::Date_Now)
            return FileSystemTagValue(tag, m_filePath, *m_entry, m_options);

        std::optional<QString>& cached = m_values[size_t(tag)];
        if (!cached)
            cached = computeValue(tag);
        return *cached;
    }

private:
    QString computeValue(TMetaTagType tag)
    {
        const MetaTagReaderEntry* entry = FindMetaTagReader(tag);
        if (!entry)
            return FileSystemTagValue(tag, m_filePath, *m_entry, m_options);
        std::unique_ptr<TMetaTagReader>& reader = m_readers[size_t(entry - MetaTagReaders().data())];
        if (!reader)
            reader = entry->Create();
        return reader->Value(tag, m_filePath, m_options);
    }

    const QString& m_filePath;
    const MetaTagOptions& m_options;
    const std::optional<ItemStat> m_entry;
    const bool m_hasValues;
    std::array<std::optional<QString>, MetaTagCatalogue.size() + 1> m_values;
    std::vector<std::unique_ptr<TMetaTagReader>> m_readers =
        std::vector<std::unique_ptr<TMetaTagReader>>(MetaTagReaders().size());
};

} // namespace

bool FindNextMetaTag(QString& text, qsizetype& position, TMetaTagType& tagType)
{
    qsizetype open = text.indexOf(MetaTagDelimiter, position);
    while (open >= 0) {
        const qsizetype close = text.indexOf(MetaTagDelimiter, open + 1);
        if (close < 0)
            return false;
        const qsizetype length = close - open + 1;
        const TMetaTagType found = MetaTagTypeByName(QStringView(text).mid(open, length));
        if (found != TMetaTagType::None) {
            text.remove(open, length);
            position = open;
            tagType = found;
            return true;
        }
        open = close;
    }
    return false;
}

void ExpandMetaTags(QString& newName, const QString& filePath, const MetaTagOptions& options)
{
    qsizetype position = 0;
    TMetaTagType tag = TMetaTagType::None;
    // Most names hold no tag: that costs this one search and nothing else.
    if (!FindNextMetaTag(newName, position, tag))
        return;
    FileTagValues values(filePath, options);
    for (int replacements = 1;; ++replacements) {
        newName.insert(position, values.Value(tag));
        // The search resumes at the start of the inserted value, so a tag inside it is expanded too.
        if (replacements == MaxMetaTagReplacements || !FindNextMetaTag(newName, position, tag))
            return;
    }
}
