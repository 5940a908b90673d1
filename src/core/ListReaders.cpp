#include "core/ListReaders.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/FileUrls.h"
#include "util/IniText.h"
#include "util/Paths.h"

#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class ListKind { Text, M3U };

// How much of a skipped line its message shows.
constexpr qsizetype kShownLineStart = 80;

// Leading blanks indent a list; trailing ones belong to the name ("a " is not "a").
QByteArrayView WithoutLeadingBlanks(QByteArrayView line)
{
    qsizetype first = 0;
    while (first < line.size() && uchar(line[first]) <= ' ')
        ++first;
    return line.sliced(first);
}

QString ShownStart(const QString& line)
{
    if (line.size() <= kShownLineStart)
        return line;
    const bool splitsPair = line.at(kShownLineStart - 1).isHighSurrogate();
    return line.left(splitsPair ? kShownLineStart - 1 : kShownLineStart) + u'…';
}

/// A play list entry as the path it names: a path as it stands, a file URL as its local
/// path; nothing for any other address.
std::optional<QString> PlayListPath(const QString& entry)
{
    if (!entry.contains(u"://"_s))
        return entry;
    return PathFromFileUrl(EncodeFileName(entry));
}

/// A NUL would cut the path short at every system call, so such an entry is left out.
void AppendEntry(TStringsArray& paths, const QString& entry, const QString& base)
{
    if (!entry.contains(QChar(0)))
        paths.append(ResolvePath(entry, base));
}

// What a list's relative entries are resolved against: one lookup for the whole list.
QString ListBase(const QString& folder)
{
    return !folder.isEmpty() && WideDirectoryExists(folder) ? WideExpandFileName(folder)
                                                            : WideGetCurrentDir();
}

TStringsArray ReadLines(const QString& fileName, ListKind kind, TSkippedLines* skipped)
{
    TStringsArray paths;
    if (!ItemExists(fileName))
        return paths;
    const QByteArray bytes = FileReadContent(fileName, ReadFailure::Raise);
    QByteArrayView content = bytes;
    // Editors that write UTF-8 often put a byte-order mark in front.
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    const QString base = ListBase(WideExtractFilePath(fileName));
    qsizetype start = 0;
    qsizetype number = 0;
    while (start < content.size()) {
        // A line ends at LF, CR LF or a lone CR.
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        const QByteArrayView raw = WithoutLeadingBlanks(content.sliced(start, end - start));
        if (end < content.size() && content[end] == '\r' && end + 1 < content.size()
            && content[end + 1] == '\n')
            ++end;
        start = end + 1;
        ++number;
        if (raw.isEmpty())
            continue;
        const QString line = DecodeFileName(raw);
        // No path is that long: cut, the line would name another item.
        if (raw.size() >= PATH_MAX) {
            if (skipped)
                skipped->push_back({number, ShownStart(line)});
            continue;
        }
        if (kind == ListKind::Text) {
            AppendEntry(paths, line, base);
            continue;
        }
        if (line.startsWith(u'#'))
            continue;
        const QString entry = line.contains(u"://"_s) ? TrimBlanks(line) : line;
        if (const std::optional<QString> path = PlayListPath(entry))
            AppendEntry(paths, *path, base);
    }
    return paths;
}

} // namespace

TStringsArray ReadTextList(const QString& fileName, TSkippedLines* skipped)
{
    return ReadLines(fileName, ListKind::Text, skipped);
}

TStringsArray ReadM3UList(const QString& fileName, TSkippedLines* skipped)
{
    return ReadLines(fileName, ListKind::M3U, skipped);
}

TStringsArray ReadPLSList(const QString& fileName)
{
    TStringsArray paths;
    if (!ItemExists(fileName))
        return paths;
    const IniText ini = IniText::load(fileName);
    const QString section = u"playlist"_s;
    const QString base = ListBase(WideExtractFilePath(fileName));
    const QStringList keys = ini.keys(section);
    for (const QString& key : keys) {
        if (!key.toLower().contains(u"file"_s))
            continue;
        const QString value = TrimBlanks(ini.value(section, key));
        if (value.isEmpty())
            continue;
        if (const std::optional<QString> path = PlayListPath(value))
            AppendEntry(paths, *path, base);
    }
    return paths;
}

QString ResolveListPath(const QString& entry, const QString& folder)
{
    return ResolvePath(entry, ListBase(folder));
}
