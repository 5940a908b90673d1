#pragma once

#include "util/WideStrings.h"

#include <QString>

#include <vector>

// Paths read from list files, in file order and already resolved against the
// list's own folder. A list file that does not exist gives nothing; one that
// exists but cannot be opened or read raises. Lines are taken as
// file names: bytes that are not UTF-8 survive as their escapes. Lines end at LF,
// CR LF or a lone CR; an entry that holds a NUL is left out. In play lists a file
// URL stands for its local path (percent-escapes decoded as file-name bytes); other
// web addresses are left out.

/// A line a list leaves out because no path can be that long.
struct TSkippedLine
{
    qsizetype number; // counted from 1
    QString start;    // its first characters, for a message
};
using TSkippedLines = std::vector<TSkippedLine>;

/// One path per line, empty lines skipped. Blanks and control characters before a
/// path are dropped; those after it are part of its name. A line of PATH_MAX bytes or
/// more is left out and told in skipped.
TStringsArray ReadTextList(const QString& fileName, TSkippedLines* skipped = nullptr);
/// As ReadTextList, without lines that start with "#" or hold a web address other than a
/// file URL.
TStringsArray ReadM3UList(const QString& fileName, TSkippedLines* skipped = nullptr);
/// The values of the "File..." keys of section "playlist", in key order, without
/// empty ones and web addresses other than file URLs.
TStringsArray ReadPLSList(const QString& fileName);

/// entry as a full path: relative to folder when that folder exists, otherwise to
/// the current directory; "." and ".." resolved. The process's current
/// directory is not changed.
QString ResolveListPath(const QString& entry, const QString& folder);
