#include "core/FileListExchange.h"

#include "core/TRenFiles.h"
#include "util/FileOperations.h"
#include "util/MountRules.h"
#include "util/Paths.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

bool HasExtension(const QString& fileName, const QString& ext)
{
    return WideExtractFileExt(fileName).compare(ext, Qt::CaseInsensitive) == 0;
}

/// Empty for text that is not valid UTF-8.
QString DecodeUtf8Field(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}

bool EndsField(char c, char separator) { return c == separator || c == '\r' || c == '\n'; }

QByteArray EncodeField(const QString& field, char separator)
{
    QByteArray bytes = field.toUtf8();
    const bool needsQuotes = std::any_of(bytes.cbegin(), bytes.cend(),
                                         [separator](char c) { return c == '"' || EndsField(c, separator); });
    if (!needsQuotes)
        return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

/// The fields of one record after another. A field that opens with a double quote and
/// closes with one right before a separator or a line end is quoted; any other field,
/// an unclosed quoted one too, is taken as it stands, so lists written without quotes
/// read as they always did.
class RecordReader
{
public:
    RecordReader(QByteArrayView text, char separator) : m_text(text), m_separator(separator) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    /// Fields up to the end of the record; the line end is consumed.
    QList<QByteArray> next()
    {
        QList<QByteArray> fields;
        for (;;) {
            fields.append(field());
            if (atEnd() || m_text[m_pos] != m_separator)
                break;
            ++m_pos;
        }
        if (!atEnd() && m_text[m_pos] == '\r')
            ++m_pos;
        if (!atEnd() && m_text[m_pos] == '\n')
            ++m_pos;
        return fields;
    }

private:
    QByteArray field()
    {
        if (!atEnd() && m_text[m_pos] == '"') {
            if (std::optional<QByteArray> quoted = quotedField())
                return *quoted;
        }
        const qsizetype start = m_pos;
        while (!atEnd() && !EndsField(m_text[m_pos], m_separator))
            ++m_pos;
        return m_text.sliced(start, m_pos - start).toByteArray();
    }

    std::optional<QByteArray> quotedField()
    {
        QByteArray value;
        for (qsizetype i = m_pos + 1; i < m_text.size(); ++i) {
            if (m_text[i] != '"') {
                value.append(m_text[i]);
                continue;
            }
            if (i + 1 < m_text.size() && m_text[i + 1] == '"') {
                value.append('"');
                ++i;
                continue;
            }
            if (i + 1 < m_text.size() && !EndsField(m_text[i + 1], m_separator))
                return std::nullopt;
            m_pos = i + 1;
            return value;
        }
        return std::nullopt;
    }

    QByteArrayView m_text;
    char m_separator;
    qsizetype m_pos = 0;
};

void AppendRecord(QByteArray& content, const QString& first, const QString& second, char separator)
{
    content += EncodeField(first, separator);
    content += separator;
    content += EncodeField(second, separator);
    content += "\r\n";
}

} // namespace

QString ListFileNameForFilter(const QString& fileName, TListFilter filter)
{
    const QString ext = filter == TListFilter::Csv ? u".csv"_s : u".txt"_s;
    return HasExtension(fileName, ext) ? fileName : fileName + ext;
}

char ListSeparator(const QString& fileName) { return HasExtension(fileName, u".txt"_s) ? '\t' : ','; }

void ExportFileList(const TRenFiles& files, const QString& fileName, TExportMode mode)
{
    const char separator = ListSeparator(fileName);
    if (mode == TExportMode::UndoPaths) {
        FileWriteContent(fileName, UndoListText(files, separator, TUndoListStage::Made));
        return;
    }
    QByteArray content;
    for (const auto& entry : files)
        AppendRecord(content, entry->GetFullPath(), entry->GetNewName(), separator);
    FileWriteContent(fileName, content);
}

QByteArray UndoListText(const TRenFiles& files, char separator, TUndoListStage stage)
{
    QByteArray content;
    for (qsizetype i = files.Count() - 1; i >= 0; --i) {
        const TRenFile& entry = *files.Items(i);
        if (stage == TUndoListStage::Planned && entry.Marked)
            AppendRecord(content, entry.MakeAbsolute(entry.GetNewName()), entry.GetFullPath(), separator);
        else
            AppendRecord(content, entry.GetFullPath(), entry.GetUndoPath(), separator);
    }
    return content;
}

const TRenFile* EntryMovingOrTargeting(const TRenFiles& files, const QString& path)
{
    PathKeys keys;
    const QString place = keys.Key(path);
    const auto reaches = [&](const QString& other) {
        const QString key = keys.Key(other);
        return key == place || (place.startsWith(key) && place.at(key.size()) == kPathDelimiter);
    };
    for (const auto& entry : files) {
        // An empty new name names the entry's folder, and that move fails.
        if (entry->Marked && !entry->GetNewName().isEmpty()
            && (reaches(entry->GetFullPath()) || reaches(entry->MakeAbsolute(entry->GetNewName()))))
            return entry.get();
    }
    return nullptr;
}

void ImportFileList(TRenFiles& files, const QString& fileName)
{
    const char separator = ListSeparator(fileName);
    const QByteArray content = FileReadContent(fileName);
    files.Clear();
    RecordReader records(content, separator);
    while (!records.atEnd()) {
        const QList<QByteArray> fields = records.next();
        // A NUL would cut the path short at every system call.
        if (fields.size() < 2 || fields[0].contains('\0') || fields[1].contains('\0'))
            continue;
        TRenFile* entry = files.AddFile(DecodeUtf8Field(fields[0]));
        entry->SetNewName(DecodeUtf8Field(fields[1]));
    }
}
