#pragma once

#include "metatags/TMetaTagReader.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

/// One property of a property-set section.
struct TPropertyItem
{
    quint32 Type = 0;
    quint32 Id = 0;
    /// Points into the set's stream: many properties may share one long value, and copying
    /// each would cost their number times its length.
    QByteArrayView Data;
};

/// The first section of a property-set stream.
class TPropertySet
{
public:
    /// Reads the section; false when the stream is cut short or its offsets lead outside it.
    bool Read(const QByteArray& stream);

    QByteArray FormatId;
    QByteArray ClassId;
    std::vector<TPropertyItem> Items;

private:
    QByteArray m_stream; // shared with the caller's array, which the items point into
};

/// The summary properties of a document.
class TSummaryInformation
{
public:
    /// Takes the properties of the summary from a section: strings only as 8-bit or UTF-16
    /// strings, counts only as 32-bit integers; a later property replaces an earlier one.
    void Assign(const TPropertySet& set);

    QString Title;
    QString Subject;
    QString Author;
    QString Keywords;
    QString Comments;
    QString Template;
    QString LastAuthor;
    QString RevNumber;
    QString AppName;
    qint32 PageCount = 0;
    qint32 WordCount = 0;
    qint32 CharCount = 0;
};

/// The summary of a compound document; nothing for a file that is no compound document,
/// has no summary stream, or holds a broken one.
std::unique_ptr<TSummaryInformation> ReadSummaryInformation(const QString& filePath);

/// Document_Title, Document_Subject, Document_Author or Document_NumberOfPages.
QString DocumentValue(const QString& filePath, TMetaTagType tag);

/// Serves the four document tags from one reading of the summary.
class TDocumentReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    bool m_read = false;
    std::unique_ptr<TSummaryInformation> m_summary;
};
