#pragma once

#include <QString>

// Path operations. "/" is the only separator; ":" and "\" are ordinary
// characters of a name. None of the Extract functions normalises a path.

constexpr QChar kPathDelimiter = u'/';

/// Up to and including the last "/"; empty when there is none.
QString WideExtractFilePath(const QString& f);
/// As WideExtractFilePath without the final "/", except the root's own "/".
QString WideExtractFileDir(const QString& f);
/// WideExtractFilePath of both is the same text (compared without copying either).
bool InSameFolder(const QString& a, const QString& b);
/// There are no drives: always empty.
QString WideExtractFileDrive(const QString& f);
QString WideExtractFileName(const QString& f);
/// From the last "." of the name part, the dot included; empty when none.
QString WideExtractFileExt(const QString& f);
QString WideExtractBaseName(const QString& f);
QString WideChangeFileExt(const QString& f, const QString& ext);
QString WideIncludeTrailingPathDelimiter(const QString& s);
QString WideExcludeTrailingPathDelimiter(const QString& s);

struct NameBounds
{
    qsizetype start; // of the name: after the last "/"
    qsizetype dot;   // of the extension, within the name; -1 for none
};
/// Where the name and its extension begin in path, in one scan.
NameBounds NameBoundsOf(const QString& path);
/// Where the extension begins in path, or path's end when there is none: the place of
/// a suffix that goes before the extension.
inline qsizetype ExtensionStartOrEnd(const QString& path)
{
    const qsizetype dot = NameBoundsOf(path).dot;
    return dot < 0 ? path.size() : dot;
}

struct BaseAndExt
{
    QString base; // name part without the extension
    QString ext;  // WideExtractFileExt, the dot included
};
/// The split behind every rule's "skip extension" option.
BaseAndExt SplitBaseAndExt(const QString& path);
/// The name of the folder that holds path.
QString ParentFolderName(const QString& path);

/// True when s, trimmed of blanks and control characters, is not empty and holds
/// none of \ : / * ? " < > |.
bool IsValidFileName(const QString& s);
bool IsAbsolutePath(const QString& path);

/// Lexical clean-up of an absolute path: repeated "/" joined, "." dropped, ".."
/// taking away the part before it (never above the root); a final "/" stays.
QString NormalizePath(const QString& absolutePath);
/// path resolved against folder when it is relative, then normalised.
QString ResolvePath(const QString& path, const QString& folder);
/// The full path, resolved against the current directory; links are not followed.
/// Empty for a relative path when the current directory cannot be read.
QString WideExpandFileName(const QString& f);
/// destName as seen from the folder of baseName (baseName's own name part is
/// ignored, so pass a folder with a final "/").
QString WideExtractRelativePath(const QString& baseName, const QString& destName);
/// No short names exist: the path unchanged.
inline QString WideExtractShortPathName(const QString& f) { return f; }

/// Empty, with errno telling why, when it cannot be read (removed, or too deep).
QString WideGetCurrentDir();
bool WideSetCurrentDir(const QString& dir);
/// name itself when an item of that name exists, otherwise the first folder of
/// dirList (separated by ";"; a ":" belongs to a folder's name) that holds it, joined with name; empty when
/// none.
QString WideFileSearch(const QString& name, const QString& dirList);
