#include "util/Paths.h"

#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/WideStrings.h"

#include <QStringList>

#include <climits>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

qsizetype NameStart(const QString& f) { return f.lastIndexOf(kPathDelimiter) + 1; }

} // namespace

// One scan from the end finds both: every rule that skips the extension splits its name.
NameBounds NameBoundsOf(const QString& f)
{
    NameBounds bounds{.start = 0, .dot = -1};
    const QChar* const begin = f.constData();
    for (const QChar* c = begin + f.size(); c != begin;) {
        --c;
        if (*c == kPathDelimiter) {
            bounds.start = c - begin + 1;
            break;
        }
        if (*c == u'.' && bounds.dot < 0)
            bounds.dot = c - begin;
    }
    return bounds;
}

QString WideExtractFilePath(const QString& f) { return f.left(NameStart(f)); }

bool InSameFolder(const QString& a, const QString& b)
{
    return QStringView(a).first(NameStart(a)) == QStringView(b).first(NameStart(b));
}

QString WideExtractFileDir(const QString& f)
{
    const qsizetype start = NameStart(f);
    if (start == 0)
        return {};
    const bool keepDelimiter = start == 1 || f.at(start - 2) == kPathDelimiter;
    return f.left(keepDelimiter ? start : start - 1);
}

QString WideExtractFileDrive(const QString&) { return {}; }

QString WideExtractFileName(const QString& f) { return f.mid(NameStart(f)); }

QString WideExtractFileExt(const QString& f)
{
    const qsizetype dot = NameBoundsOf(f).dot;
    return dot < 0 ? QString() : f.mid(dot);
}

QString WideExtractBaseName(const QString& f) { return SplitBaseAndExt(f).base; }

QString WideChangeFileExt(const QString& f, const QString& ext)
{
    const qsizetype dot = NameBoundsOf(f).dot;
    return (dot < 0 ? f : f.left(dot)) + ext;
}

QString WideIncludeTrailingPathDelimiter(const QString& s)
{
    return s.endsWith(kPathDelimiter) ? s : s + kPathDelimiter;
}

QString WideExcludeTrailingPathDelimiter(const QString& s)
{
    return s.endsWith(kPathDelimiter) ? s.chopped(1) : s;
}

BaseAndExt SplitBaseAndExt(const QString& path)
{
    const auto [start, dot] = NameBoundsOf(path);
    if (dot < 0)
        return {path.mid(start), {}};
    return {path.mid(start, dot - start), path.mid(dot)};
}

QString ParentFolderName(const QString& path)
{
    return WideExtractFileName(WideExcludeTrailingPathDelimiter(WideExtractFileDir(path)));
}

bool IsValidFileName(const QString& s)
{
    static constexpr char16_t kInvalid[] = u"\\:/*?\"<>|";
    if (TrimBlanks(s).isEmpty())
        return false;
    for (QChar c : s) {
        if (c.unicode() < 0x80 && std::char_traits<char16_t>::find(kInvalid, 9, c.unicode()))
            return false;
    }
    return true;
}

bool IsAbsolutePath(const QString& path) { return path.startsWith(kPathDelimiter); }

namespace {

/// No empty, "." or ".." part: the clean-up would give the path back as it is.
bool IsNormal(const QString& absolutePath)
{
    if (!absolutePath.startsWith(kPathDelimiter))
        return false;
    const qsizetype size = absolutePath.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (absolutePath[i] != kPathDelimiter || i + 1 == size)
            continue;
        qsizetype end = i + 1;
        while (end < size && absolutePath[end] == u'.')
            ++end;
        const bool partEnds = end == size || absolutePath[end] == kPathDelimiter;
        if (partEnds && end - i - 1 <= 2)
            return false;
    }
    return true;
}

} // namespace

QString NormalizePath(const QString& absolutePath)
{
    if (IsNormal(absolutePath))
        return absolutePath;
    QStringList parts;
    const QStringList pieces = absolutePath.split(kPathDelimiter, Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (piece == u"."_s)
            continue;
        if (piece == u".."_s) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(piece);
    }
    QString result = kPathDelimiter + parts.join(kPathDelimiter);
    const bool endsInFolderMark = absolutePath.endsWith(kPathDelimiter);
    if (endsInFolderMark && !parts.isEmpty())
        result += kPathDelimiter;
    return result;
}

QString ResolvePath(const QString& path, const QString& folder)
{
    if (IsAbsolutePath(path))
        return NormalizePath(path);
    return NormalizePath(WideIncludeTrailingPathDelimiter(folder) + path);
}

QString WideExpandFileName(const QString& f)
{
    if (f.isEmpty())
        return {};
    if (IsAbsolutePath(f))
        return NormalizePath(f);
    // A current folder that cannot be read (removed, or too deep) resolves nothing:
    // taking it as the root would name other files.
    const QString current = WideGetCurrentDir();
    return current.isEmpty() ? QString() : ResolvePath(f, current);
}

QString WideExtractRelativePath(const QString& baseName, const QString& destName)
{
    const QStringList base = WideExtractFilePath(baseName).split(kPathDelimiter, Qt::SkipEmptyParts);
    const QStringList dest = WideExtractFilePath(destName).split(kPathDelimiter, Qt::SkipEmptyParts);
    if (IsAbsolutePath(baseName) != IsAbsolutePath(destName))
        return destName;
    qsizetype common = 0;
    while (common < base.size() && common < dest.size() && base[common] == dest[common])
        ++common;
    QString result;
    for (qsizetype i = common; i < base.size(); ++i)
        result += u"../"_s;
    for (qsizetype i = common; i < dest.size(); ++i)
        result += dest[i] + kPathDelimiter;
    return result + WideExtractFileName(destName);
}

QString WideGetCurrentDir()
{
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer))
        return {};
    return DecodeFileName(buffer);
}

bool WideSetCurrentDir(const QString& dir)
{
    const std::optional<QByteArray> name = SystemPath(dir);
    return name && chdir(name->constData()) == 0;
}

QString WideFileSearch(const QString& name, const QString& dirList)
{
    if (ItemExists(name))
        return name;
    const QStringList dirs = dirList.split(u';', Qt::SkipEmptyParts);
    for (const QString& dir : dirs) {
        const QString candidate = WideIncludeTrailingPathDelimiter(dir) + name;
        if (ItemExists(candidate))
            return candidate;
    }
    return {};
}
