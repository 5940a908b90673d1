#pragma once

#include <dirent.h>

#include <memory>

struct DirCloser
{
    void operator()(DIR* dir) const { closedir(dir); }
};

/// An open directory stream, closed once.
using DirectoryStream = std::unique_ptr<DIR, DirCloser>;

/// "." and "..": listed by every directory read, never entries of their own.
inline bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}
