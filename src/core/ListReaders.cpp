#include "core/ListReaders.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/FileUrls.h"
#include "util/IniText.h"
#include "util/Paths.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kMaxLineLength = 255;

enum class ListKind { Text, M3U };

// The first 255 characters, without splitting a surrogate pair.
QString CutLine(const QString& line)
{
    if (line.size() <= kMaxLineLength)
        return line;
    const bool splitsPair = line.at(kMaxLineLength - 1).isHighSurrogate();
    return line.left(splitsPair ? kMaxLineLength - 1 : kMaxLineLength);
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

TStringsArray ReadLines(const QString& fileName, ListKind kind)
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
    while (start < content.size()) {
        // A line ends at LF, CR LF or a lone CR; the empty piece of CR LF is skipped.
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        const QString whole = DecodeFileName(content.sliced(start, end - start));
        start = end + 1;
        const QString line = TrimBlanks(CutLine(whole));
        if (line.isEmpty())
            continue;
        if (kind == ListKind::Text) {
            AppendEntry(paths, line, base);
            continue;
        }
        if (line.startsWith(u'#'))
            continue;
        // A URL is taken whole: cut, it would name another file.
        const QString entry = line.contains(u"://"_s) ? TrimBlanks(whole) : line;
        if (const std::optional<QString> path = PlayListPath(entry))
            AppendEntry(paths, *path, base);
    }
    return paths;
}

} // namespace

TStringsArray ReadTextList(const QString& fileName) { return ReadLines(fileName, ListKind::Text); }

TStringsArray ReadM3UList(const QString& fileName) { return ReadLines(fileName, ListKind::M3U); }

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
