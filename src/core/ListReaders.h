#pragma once

#include "util/WideStrings.h"

#include <QString>

// Paths read from list files, in file order and already resolved against the
// list's own folder. A list file that does not exist gives nothing; one that
// exists but cannot be opened or read raises. Lines are taken as
// file names: bytes that are not UTF-8 survive as their escapes. Lines end at LF,
// CR LF or a lone CR; an entry that holds a NUL is left out. In play lists a file
// URL stands for its local path (percent-escapes decoded as file-name bytes); other
// web addresses are left out.

/// One path per line: each line cut to 255 characters, trimmed, empty lines skipped.
TStringsArray ReadTextList(const QString& fileName);
/// As ReadTextList, without lines that start with "#" or hold a web address other than a
/// file URL.
TStringsArray ReadM3UList(const QString& fileName);
/// The values of the "File..." keys of section "playlist", in key order, without
/// empty ones and web addresses other than file URLs.
TStringsArray ReadPLSList(const QString& fileName);

/// entry as a full path: relative to folder when that folder exists, otherwise to
/// the current directory; "." and ".." resolved. The process's current
/// directory is not changed.
QString ResolveListPath(const QString& entry, const QString& folder);
