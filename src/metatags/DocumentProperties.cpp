#include "metatags/DocumentProperties.h"

#include "metatags/DocumentStorage.h"
#include "metatags/ReaderText.h"

#include <QtEndian>

#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

enum VariantType : quint32 {
    Int16 = 2,
    Int32 = 3,
    String = 8,
    Boolean = 11,
    FileTime = 64,
    ClassIdType = 72,
    AnsiString = 30,
    WideString = 31,
};

enum PropertyId : quint32 {
    PidCodePage = 1,
    PidTitle = 2,
    PidSubject = 3,
    PidAuthor = 4,
    PidKeywords = 5,
    PidComments = 6,
    PidTemplate = 7,
    PidLastAuthor = 8,
    PidRevNumber = 9,
    PidPageCount = 14,
    PidWordCount = 15,
    PidCharCount = 16,
    PidAppName = 18,
};

/// Bounds-checked little-endian reads of a byte array.
class Bytes
{
public:
    explicit Bytes(QByteArrayView data) : m_data(data) {}

    std::optional<quint32> long32(qint64 offset) const
    {
        if (!fits(offset, 4))
            return std::nullopt;
        return qFromLittleEndian<quint32>(m_data.data() + offset);
    }

    std::optional<QByteArrayView> piece(qint64 offset, qint64 count) const
    {
        if (!fits(offset, count))
            return std::nullopt;
        return m_data.sliced(offset, count);
    }

private:
    bool fits(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_data.size() && count <= m_data.size() - offset;
    }

    QByteArrayView m_data;
};

std::optional<QByteArrayView> itemData(const Bytes& section, quint32 type, qint64 offset)
{
    qint64 count = 0;
    switch (type) {
    case Int16:
    case Boolean: count = 2; break;
    case Int32: count = 4; break;
    case FileTime: count = 8; break;
    case ClassIdType: count = 16; break;
    case String:
    case AnsiString: {
        const std::optional<quint32> length = section.long32(offset);
        if (!length)
            return std::nullopt;
        offset += 4;
        count = *length == 0 ? 0 : qint64(*length) - 1;
        break;
    }
    case WideString: {
        // The length counts UTF-16 code units, the terminating zero among them.
        const std::optional<quint32> length = section.long32(offset);
        if (!length)
            return std::nullopt;
        offset += 4;
        count = 2 * qint64(*length);
        break;
    }
    default: return QByteArrayView();
    }
    return section.piece(offset, count);
}

} // namespace

bool TPropertySet::Read(const QByteArray& stream)
{
    m_stream = stream;
    const Bytes header(m_stream);
    const std::optional<QByteArrayView> classId = header.piece(8, 16);
    const std::optional<QByteArrayView> formatId = header.piece(28, 16);
    const std::optional<quint32> sectionOffset = header.long32(44);
    if (!classId || !formatId || !sectionOffset)
        return false;
    ClassId = classId->toByteArray();
    FormatId = formatId->toByteArray();
    const std::optional<quint32> sectionSize = header.long32(*sectionOffset);
    if (!sectionSize)
        return false;
    const std::optional<QByteArrayView> copy = header.piece(*sectionOffset, *sectionSize);
    if (!copy)
        return false;

    const Bytes section(*copy);
    const std::optional<quint32> count = section.long32(4);
    if (!count)
        return false;
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint32> id = section.long32(8 + 8 * qint64(i));
        const std::optional<quint32> offset = section.long32(12 + 8 * qint64(i));
        if (!id || !offset)
            return false;
        const std::optional<quint32> type = section.long32(*offset);
        if (!type)
            return false;
        const std::optional<QByteArrayView> data = itemData(section, *type, qint64(*offset) + 4);
        if (!data)
            return false;
        Items.push_back({*type, *id, *data});
    }
    return true;
}

void TSummaryInformation::Assign(const TPropertySet& set)
{
    // Only the last property of each identifier counts, so only those are decoded: a
    // section may hold thousands of properties that all point at one long string.
    const TPropertyItem* codePageItem = nullptr;
    std::map<quint32, const TPropertyItem*> strings;
    std::map<quint32, const TPropertyItem*> numbers;
    for (const TPropertyItem& item : set.Items) {
        if (item.Id == PidCodePage && item.Type == Int16)
            codePageItem = &item;
        else if (item.Type == AnsiString || item.Type == WideString)
            strings[item.Id] = &item;
        else if (item.Type == Int32)
            numbers[item.Id] = &item;
    }
    const int codePage = codePageItem ? qFromLittleEndian<quint16>(codePageItem->Data.data()) : 0;

    const auto text = [&](quint32 id) {
        const auto it = strings.find(id);
        if (it == strings.end())
            return QString();
        // The 8-bit strings end at a zero byte; in code page 1200 they are UTF-16, as the
        // wide strings are whatever the code page.
        const QByteArrayView data = it->second->Data;
        const bool wide = it->second->Type == WideString || codePage == 1200;
        QString result = wide ? DecodeFileText(data, 1200) : DecodeFileText(UntilNul(data), codePage);
        if (const qsizetype nul = result.indexOf(QChar(0)); nul >= 0)
            result.truncate(nul);
        return result;
    };
    const auto number = [&](quint32 id) {
        const auto it = numbers.find(id);
        return it == numbers.end() ? 0 : qFromLittleEndian<qint32>(it->second->Data.data());
    };

    Title = text(PidTitle);
    Subject = text(PidSubject);
    Author = text(PidAuthor);
    Keywords = text(PidKeywords);
    Comments = text(PidComments);
    Template = text(PidTemplate);
    LastAuthor = text(PidLastAuthor);
    RevNumber = text(PidRevNumber);
    AppName = text(PidAppName);
    PageCount = number(PidPageCount);
    WordCount = number(PidWordCount);
    CharCount = number(PidCharCount);
}

std::unique_ptr<TSummaryInformation> ReadSummaryInformation(const QString& filePath)
{
    TDocFileStorage storage(filePath);
    const std::optional<QByteArray> stream = storage.ReadRootStream(u"\u0005SummaryInformation"_s);
    if (!stream)
        return nullptr;
    TPropertySet set;
    if (!set.Read(*stream))
        return nullptr;
    auto summary = std::make_unique<TSummaryInformation>();
    summary->Assign(set);
    return summary;
}

namespace {

QString summaryValue(const TSummaryInformation* summary, TMetaTagType tag)
{
    if (!summary)
        return QString();
    switch (tag) {
    case TMetaTagType::Document_Title: return summary->Title;
    case TMetaTagType::Document_Subject: return summary->Subject;
    case TMetaTagType::Document_Author: return summary->Author;
    case TMetaTagType::Document_NumberOfPages: return QString::number(summary->PageCount);
    default: return QString();
    }
}

} // namespace

QString DocumentValue(const QString& filePath, TMetaTagType tag)
{
    return summaryValue(ReadSummaryInformation(filePath).get(), tag);
}

QString TDocumentReader::Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions&)
{
    if (!m_read) {
        m_summary = ReadSummaryInformation(filePath);
        m_read = true;
    }
    return summaryValue(m_summary.get(), tag);
}
