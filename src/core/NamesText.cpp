#include "core/NamesText.h"

#include "core/TRenFile.h"

#include "util/FileNameCodec.h"
#include "util/LocaleText.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

/// The translation context of this file's messages.
struct NamesText
{
    Q_DECLARE_TR_FUNCTIONS(NamesText)
};

void AppendHex(QString& out, unsigned value, int digits)
{
    out += QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

void AppendEscapedName(QString& out, QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        switch (c.unicode()) {
        case u'\t': out += u"\\t"; continue;
        case u'\n': out += u"\\n"; continue;
        case u'\r': out += u"\\r"; continue;
        case u'\\': out += u"\\\\"; continue;
        case u'\0': out += u"\\0"; continue;
        default: break;
        }
        if (IsFileNameEscape(c.unicode())) {
            out += u"\\x";
            AppendHex(out, c.unicode() - 0xF700u, 2);
        } else if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            out += c;
            out += name[++i];
        } else if (c.isSurrogate()) {
            out += u"\\u";
            AppendHex(out, c.unicode(), 4);
        } else {
            out += c;
        }
    }
}

[[noreturn]] void Refuse(qsizetype line, const QString& why)
{
    throw NamesTextError(line, NamesText::tr("Строка %1: %2").arg(QString::number(line), why));
}

/// The value of the `digits` hex digits at text[at], or -1 when they are not all there.
int HexValueAt(QStringView text, qsizetype at, int digits)
{
    if (at + digits > text.size())
        return -1;
    int value = 0;
    for (const QChar c : text.sliced(at, digits)) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

/// The code unit a backslash sequence at text[i] stands for, with the length of the sequence;
/// nothing for a sequence the text form never writes.
std::optional<std::pair<char16_t, qsizetype>> Escape(QStringView text, qsizetype i)
{
    switch (i + 1 < text.size() ? text[i + 1].unicode() : 0) {
    case u't': return {{u'\t', 2}};
    case u'n': return {{u'\n', 2}};
    case u'r': return {{u'\r', 2}};
    case u'\\': return {{u'\\', 2}};
    case u'0': return {{u'\0', 2}};
    case u'x':
        if (const int byte = HexValueAt(text, i + 2, 2); byte >= 0x80)
            return {{FileNameEscape(uchar(byte)), 4}};
        return std::nullopt;
    case u'u':
        if (const int unit = HexValueAt(text, i + 2, 4); unit >= 0xD800 && unit <= 0xDFFF)
            return {{char16_t(unit), 6}};
        return std::nullopt;
    default: return std::nullopt;
    }
}

/// The name a line gives, its escapes undone.
QString Unescaped(QStringView text, qsizetype line)
{
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r')
            Refuse(line, NamesText::tr("возврат каретки пишется как \\r"));
        if (text[i] != u'\\') {
            name += text[i];
            continue;
        }
        const auto escape = Escape(text, i);
        if (!escape)
            Refuse(line, NamesText::tr("неверная escape-последовательность \"%1\"")
                             .arg(text.sliced(i, qMin<qsizetype>(2, text.size() - i))));
        name += QChar(escape->first);
        i += escape->second - 1;
    }
    return name;
}

} // namespace

QString WriteNamesText(const std::vector<QString>& names)
{
    QString text;
    for (size_t i = 0; i < names.size(); ++i) {
        text += QString::number(i + 1);
        text += u'\t';
        AppendEscapedName(text, names[i]);
        text += u'\n';
    }
    return text;
}

std::vector<NamesTextChange> ReadNamesText(QStringView text, size_t count)
{
    std::vector<NamesTextChange> changes;
    std::vector<qsizetype> lineOfKey(count, 0);
    qsizetype lineNumber = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r')) // saved with CR LF line ends
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        const QStringView key = line.first(tab < 0 ? line.size() : tab);
        bool ok = false;
        const qulonglong number = key.toULongLong(&ok);
        if (tab < 0 || !ok || key.startsWith(u'+') || key.startsWith(u'-') || key.startsWith(u' '))
            Refuse(lineNumber, NamesText::tr("нет номера и табуляции перед именем"));
        if (number == 0 || number > count)
            Refuse(lineNumber, NamesText::tr("нет файла с номером %1").arg(key));
        const size_t index = size_t(number - 1);
        if (lineOfKey[index] != 0)
            Refuse(lineNumber,
                   NamesText::tr("номер %1 уже был в строке %2").arg(key, QString::number(lineOfKey[index])));
        lineOfKey[index] = lineNumber;
        changes.push_back({index, Unescaped(line.sliced(tab + 1), lineNumber)});
    }
    return changes;
}

void MarkedNames::Add(TRenFile& entry)
{
    if (!entry.Marked)
        return;
    m_entries.push_back(&entry);
    m_names.push_back(entry.GetNewName().isEmpty() ? entry.GetName() : entry.GetNewName());
}

bool MarkedNames::Apply(const std::vector<NamesTextChange>& changes) const
{
    bool changed = false;
    for (const NamesTextChange& change : changes) {
        if (change.name == m_names[change.index])
            continue;
        m_entries[change.index]->SetNewName(change.name);
        changed = true;
    }
    return changed;
}
