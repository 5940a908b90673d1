#include "util/IniText.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArrayView TrimmedLine(QByteArrayView line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && static_cast<unsigned char>(line[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(line[last - 1]) <= 32)
        --last;
    return line.sliced(first, last - first);
}

QString Folded(const QString& name) { return name.toCaseFolded(); }

qsizetype LineEnd(QByteArrayView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r')
            return i;
    }
    return text.size();
}

// A value is one line of the file: a line break in it would start junk keys or sections.
QString OnOneLine(const QString& value)
{
    QString line = value;
    line.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

} // namespace

void IniText::Section::add(const QString& key, const QString& value)
{
    const QString folded = Folded(key);
    if (!firstEntry.contains(folded))
        firstEntry.insert(folded, entries.size());
    entries.append({key, value});
}

const IniText::Entry* IniText::Section::find(const QString& key) const
{
    const auto it = firstEntry.constFind(Folded(key));
    return it == firstEntry.cend() ? nullptr : &entries.at(*it);
}

IniText::Section& IniText::appendSection(const QString& name)
{
    const QString folded = Folded(name);
    if (!m_firstSection.contains(folded))
        m_firstSection.insert(folded, m_sections.size());
    m_sections.append(Section{name, {}, {}});
    return m_sections.last();
}

const IniText::Section* IniText::findSection(const QString& name) const
{
    const auto it = m_firstSection.constFind(Folded(name));
    return it == m_firstSection.cend() ? nullptr : &m_sections.at(*it);
}

IniText IniText::parse(QByteArrayView text)
{
    IniText ini;
    Section* current = nullptr;
    // CR LF, LF and a lone CR all end a line; a CR LF pair leaves an empty line between.
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        const qsizetype end = LineEnd(text, start);
        const QByteArrayView line = TrimmedLine(text.sliced(start, end - start));
        start = end + 1;
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &ini.appendSection(DecodeFileName(TrimmedLine(line.sliced(1, line.size() - 2))));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!current || equals < 0)
            continue;
        current->add(DecodeFileName(TrimmedLine(line.first(equals))),
                     DecodeFileName(TrimmedLine(line.sliced(equals + 1))));
    }
    return ini;
}

IniText IniText::load(const QString& fileName)
{
    if (!ItemExists(fileName))
        return {};
    return parse(FileReadContent(fileName, ReadFailure::Raise));
}

QStringList IniText::sectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section& section : m_sections)
        names.append(section.name);
    return names;
}

QStringList IniText::keys(const QString& section) const
{
    QStringList result;
    if (const Section* s = findSection(section)) {
        for (const Entry& entry : s->entries)
            result.append(entry.key);
    }
    return result;
}

bool IniText::hasKey(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    return s && s->find(key);
}

QString IniText::value(const QString& section, const QString& key, const QString& fallback) const
{
    const Section* s = findSection(section);
    const Entry* entry = s ? s->find(key) : nullptr;
    return entry ? entry->value : fallback;
}

QString IniText::value(qsizetype sectionIndex, const QString& key, const QString& fallback) const
{
    const Entry* entry = m_sections.at(sectionIndex).find(key);
    return entry ? entry->value : fallback;
}

void IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    const auto it = m_firstSection.constFind(Folded(section));
    Section& target = it == m_firstSection.cend() ? appendSection(section) : m_sections[*it];
    const auto entry = target.firstEntry.constFind(Folded(key));
    if (entry == target.firstEntry.cend())
        target.add(key, OnOneLine(value));
    else
        target.entries[*entry].value = OnOneLine(value);
}

QByteArray IniText::toText() const
{
    QByteArray text;
    for (const Section& section : m_sections) {
        text += '[' + EncodeFileName(section.name) + "]\r\n";
        for (const Entry& entry : section.entries)
            text += EncodeFileName(entry.key) + '=' + EncodeFileName(entry.value) + "\r\n";
        text += "\r\n";
    }
    return text;
}

bool IniText::save(const QString& fileName) const { return FileReplaceContent(fileName, toText()); }
