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

    /// The tag's value, or its first fallback that is not empty.
    QString Value(const MetaTagReference& reference)
    {
        QString value = Value(reference.Tag);
        for (qsizetype i = 0; value.isEmpty() && i < reference.Fallbacks.size(); ++i)
            value = fallbackValue(reference.Fallbacks[i]);
        return value;
    }

private:
    QString fallbackValue(const QString& fallback)
    {
        if (fallback.size() >= 2 && fallback.startsWith(u'"') && fallback.endsWith(u'"'))
            return fallback.mid(1, fallback.size() - 2);
        const TMetaTagType tag = MetaTagTypeByName(fallback);
        return tag == TMetaTagType::None ? fallback : Value(tag);
    }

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

MetaTagReference MetaTagReferenceOf(QStringView candidate)
{
    if (candidate.startsWith(MetaTagDelimiter))
        candidate = candidate.mid(1);
    if (candidate.endsWith(MetaTagDelimiter))
        candidate.chop(1);
    const qsizetype separator = candidate.indexOf(MetaTagFallbackSeparator);
    MetaTagReference reference;
    reference.Tag = MetaTagTypeByName(separator < 0 ? candidate : candidate.first(separator));
    if (reference.Tag == TMetaTagType::None || separator < 0)
        return reference;
    for (QStringView fallback : candidate.sliced(separator + 1).split(MetaTagFallbackSeparator))
        reference.Fallbacks.append(fallback.toString());
    return reference;
}

bool FindNextMetaTag(QString& text, qsizetype& position, MetaTagReference& found)
{
    qsizetype open = text.indexOf(MetaTagDelimiter, position);
    while (open >= 0) {
        const qsizetype close = text.indexOf(MetaTagDelimiter, open + 1);
        if (close < 0)
            return false;
        const qsizetype length = close - open + 1;
        MetaTagReference reference = MetaTagReferenceOf(QStringView(text).mid(open, length));
        if (reference.Tag != TMetaTagType::None) {
            text.remove(open, length);
            position = open;
            found = std::move(reference);
            return true;
        }
        open = close;
    }
    return false;
}

QString MetaTagValue(const QString& filePath, TMetaTagType tag, const MetaTagOptions& options)
{
    return FileTagValues(filePath, options).Value(tag);
}

void ExpandMetaTags(QString& newName, const QString& filePath, const MetaTagOptions& options)
{
    qsizetype position = 0;
    MetaTagReference reference;
    // Most names hold no tag: that costs this one search and nothing else.
    if (!FindNextMetaTag(newName, position, reference))
        return;
    FileTagValues values(filePath, options);
    for (int replacements = 1;; ++replacements) {
        newName.insert(position, values.Value(reference));
        // The search resumes at the start of the inserted value, so a tag inside it is expanded too.
        if (replacements == MaxMetaTagReplacements || !FindNextMetaTag(newName, position, reference))
            return;
    }
}
