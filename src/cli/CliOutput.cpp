#include "cli/CliOutput.h"

#include "cli/CliStreams.h"
#include "core/TRenFiles.h"
#include "util/FileNameCodec.h"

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

char HexDigit(unsigned value) { return char(value < 10 ? '0' + value : 'a' + value - 10); }

char* AppendUnicodeEscape(char* out, char16_t unit)
{
    *out++ = '\\';
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = HexDigit((unit >> shift) & 0xF);
    return out;
}

char* AppendAsciiEscape(char* out, char16_t unit)
{
    char escape = 0;
    switch (unit) {
    case u'"': escape = '"'; break;
    case u'\\': escape = '\\'; break;
    case u'\b': escape = 'b'; break;
    case u'\f': escape = 'f'; break;
    case u'\n': escape = 'n'; break;
    case u'\r': escape = 'r'; break;
    case u'\t': escape = 't'; break;
    default: return AppendUnicodeEscape(out, unit);
    }
    *out++ = '\\';
    *out++ = escape;
    return out;
}

/// The contents of a JSON string as QJsonDocument writes them: UTF-8, with '"', '\' and
/// the control characters escaped, and a surrogate without its pair as its \u escape.
void AppendJsonString(QByteArray& out, QStringView text)
{
    // At most six bytes per code unit (an escape), written in place.
    const qsizetype at = out.size();
    out.resize(at + 6 * text.size());
    char* p = out.data() + at;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
            *p++ = char(u);
        } else if (u < 0x80) {
            p = AppendAsciiEscape(p, u);
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit)) {
            const char32_t c = QChar::surrogateToUcs4(u, *unit++);
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            p = AppendUnicodeEscape(p, u);
        }
    }
    out.resize(p - out.constData());
}

/// Makes the output of the entries and hands it to the stream in large blocks, so
/// that no format holds the whole list in memory.
class EntryWriter
{
public:
    EntryWriter(FILE* stream, CliFormat format) : m_stream(stream), m_format(format)
    {
        m_buffer.reserve(kBlock + kBlock / 4);
        if (m_format == CliFormat::Json)
            m_buffer.append("[\n");
    }
    ~EntryWriter()
    {
        if (m_format == CliFormat::Json)
            m_buffer.append(m_entries == 0 ? "]\n" : "\n]\n");
        flush();
    }
    EntryWriter(const EntryWriter&) = delete;
    EntryWriter& operator=(const EntryWriter&) = delete;

    void write(const TRenFile& entry)
    {
        // The entries of one folder share its text, so its bytes are made once.
        if (!entry.GetFolder().isSharedWith(m_folder) && entry.GetFolder() != m_folder) {
            m_folder = entry.GetFolder();
            m_folderField.resize(0);
            appendField(m_folderField, m_folder);
        }
        if (m_format == CliFormat::Json)
            writeObject(entry);
        else
            writeLine(entry);
        ++m_entries;
        if (m_buffer.size() >= kBlock)
            flush();
    }

private:
    static constexpr qsizetype kBlock = 1 << 20;

    // Written as QJsonDocument indents an array of objects, their keys in its order.
    void writeObject(const TRenFile& entry)
    {
        m_buffer.append(m_entries == 0 ? "    {\n" : ",\n    {\n");
        m_buffer.append("        \"newName\": \"");
        AppendJsonString(m_buffer, entry.GetNewName());
        m_buffer.append("\",\n        \"path\": \"");
        m_buffer.append(m_folderField);
        AppendJsonString(m_buffer, entry.GetName());
        m_buffer.append("\",\n        \"state\": \"");
        m_buffer.append(StateName(entry.State));
        m_buffer.append("\"\n    }");
    }

    // Tab-separated fields to a line, or each field ended by a NUL.
    void writeLine(const TRenFile& entry)
    {
        const char fieldEnd = m_format == CliFormat::NulFields ? '\0' : '\t';
        const char lineEnd = m_format == CliFormat::NulFields ? '\0' : '\n';
        m_buffer.append(m_folderField);
        appendField(m_buffer, entry.GetName());
        m_buffer.append(fieldEnd);
        appendField(m_buffer, entry.GetNewName());
        m_buffer.append(fieldEnd);
        m_buffer.append(StateName(entry.State));
        m_buffer.append(lineEnd);
    }

    // In lines, paths go out as their bytes on disk, so a script can use them as they are.
    void appendField(QByteArray& out, const QString& text)
    {
        if (m_format == CliFormat::Json) {
            AppendJsonString(out, text);
            return;
        }
        if (m_format == CliFormat::NulFields) {
            AppendEncodedFileName(out, text);
            return;
        }
        m_bytes.resize(0); // keeps its memory, unlike clear()
        AppendEncodedFileName(m_bytes, text);
        AppendEscaped(out, m_bytes);
    }

    void flush()
    {
        WriteTo(m_stream, m_buffer);
        m_buffer.resize(0);
    }

    FILE* m_stream;
    const CliFormat m_format;
    QByteArray m_buffer;
    QByteArray m_bytes;
    QString m_folder;
    QByteArray m_folderField;
    qsizetype m_entries = 0;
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
    EntryWriter writer(stream, format);
    for (const auto& entry : files)
        writer.write(*entry);
}
