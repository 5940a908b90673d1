#include "cli/CliOutput.h"

#include "cli/CliStreams.h"
#include "core/TRenFiles.h"
#include "util/FileNameCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArrayView StateName(TRenFileState state)
{
    switch (state) {
    case rsNone: return "none";
    case rsRenamed: return "renamed";
    case rsRenameFailed: return "failed";
    case rsValid: return "valid";
    case rsInvalidName: return "invalid-name";
    case rsTargetExists: return "target-exists";
    case rsPathTooLong: return "path-too-long";
    case rsDuplicate: return "duplicate";
    }
    return "none";
}

const char* EscapeOf(char c)
{
    switch (c) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\\': return "\\\\";
    case '\0': return "\\0";
    default: return nullptr;
    }
}

/// Copies the runs between the characters to escape whole.
void AppendEscaped(QByteArray& out, QByteArrayView field)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (const char* escape = EscapeOf(field[i])) {
            out.append(field.sliced(runStart, i - runStart));
            out.append(escape, 2);
            runStart = i + 1;
        }
    }
    out.append(field.sliced(runStart));
}

/// Gathers lines and hands them to the stream in large blocks.
class LineWriter
{
public:
    LineWriter(FILE* stream, CliFormat format)
        : m_stream(stream), m_escaped(format != CliFormat::NulFields), m_fieldEnd(m_escaped ? '\t' : '\0'),
          m_lineEnd(m_escaped ? '\n' : '\0')
    {
        m_buffer.reserve(kBlock + kBlock / 4);
    }
    ~LineWriter() { flush(); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void writeEntry(const TRenFile& entry)
    {
        // The entries of one folder share its text, so its bytes are made once.
        if (!entry.GetFolder().isSharedWith(m_folder) && entry.GetFolder() != m_folder) {
            m_folder = entry.GetFolder();
            m_folderField.clear();
            appendPathField(m_folderField, m_folder);
        }
        m_buffer.append(m_folderField);
        appendPathField(m_buffer, entry.GetName());
        m_buffer.append(m_fieldEnd);
        appendPathField(m_buffer, entry.GetNewName());
        m_buffer.append(m_fieldEnd);
        m_buffer.append(StateName(entry.State));
        m_buffer.append(m_lineEnd);
        if (m_buffer.size() >= kBlock)
            flush();
    }

    void flush()
    {
        WriteTo(m_stream, m_buffer);
        m_buffer.clear();
    }

private:
    static constexpr qsizetype kBlock = 1 << 20;

    // Paths go out as their bytes on disk, so a script can use them as they are.
    void appendPathField(QByteArray& out, const QString& text)
    {
        if (!m_escaped) {
            AppendEncodedFileName(out, text);
            return;
        }
        m_bytes.clear();
        AppendEncodedFileName(m_bytes, text);
        AppendEscaped(out, m_bytes);
    }

    FILE* m_stream;
    bool m_escaped;
    char m_fieldEnd;
    char m_lineEnd;
    QByteArray m_buffer;
    QByteArray m_bytes;
    QString m_folder;
    QByteArray m_folderField;
};

} // namespace

QByteArray EscapeField(QByteArrayView field)
{
    QByteArray escaped;
    escaped.reserve(field.size());
    AppendEscaped(escaped, field);
    return escaped;
}

void WriteEntries(FILE* stream, const TRenFiles& files, CliFormat format)
{
    if (format == CliFormat::Json) {
        QJsonArray entries;
        for (const auto& entry : files) {
            entries.append(QJsonObject{{u"path"_s, entry->GetFullPath()},
                                       {u"newName"_s, entry->GetNewName()},
                                       {u"state"_s, QString::fromLatin1(StateName(entry->State))}});
        }
        const QByteArray text = QJsonDocument(entries).toJson(QJsonDocument::Indented);
        WriteTo(stream, text);
        return;
    }
    LineWriter writer(stream, format);
    for (const auto& entry : files)
        writer.writeEntry(*entry);
}
