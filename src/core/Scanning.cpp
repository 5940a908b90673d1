#include "core/Scanning.h"

#include "util/FileMask.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"
#include "util/UniqueFd.h"

#include <QByteArray>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <vector>

namespace {

struct ListedEntry
{
    QByteArray name;
    bool isFolder;
};

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The whole listing of one folder, read before anything below it is opened, so
// that only one folder is open at a time however deep the tree.
std::vector<ListedEntry> ListFolder(const QString& folder, bool includeHidden)
{
    std::vector<ListedEntry> entries;
    UniqueFd fd(open(EncodeFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return entries;
    DIR* dir = fdopendir(fd.get());
    if (!dir)
        return entries;
    const int dirFd = fd.release();
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (IsDotOrDotDot(name) || (name[0] == '.' && !includeHidden))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st = {};
            isFolder = fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back({QByteArray(name), isFolder});
    }
    closedir(dir);
    return entries;
}

void ScanFiles(const QString& dir, TStringsArray& files, bool includeSubfolders, bool includeHidden,
    const FileMask& mask)
{
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    for (const ListedEntry& entry : ListFolder(prefix, includeHidden)) {
        const QString name = DecodeFileName(entry.name);
        if (entry.isFolder) {
            if (includeSubfolders)
                ScanFiles(prefix + name, files, true, includeHidden, mask);
        } else if (mask.matches(name)) {
            files.append(prefix + name);
        }
    }
}

} // namespace

void WideScanDir(const QString& dir, TStringsArray& files, bool includeSubfolders, bool includeHiddenFiles,
    const QString& mask)
{
    const FileMask compiled(mask);
    ScanFiles(dir, files, includeSubfolders, includeHiddenFiles, compiled);
}

void WideScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders, bool includeHiddenFiles)
{
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    for (const ListedEntry& entry : ListFolder(prefix, includeHiddenFiles)) {
        if (!entry.isFolder)
            continue;
        const QString folder = prefix + DecodeFileName(entry.name);
        folders.append(folder);
        if (includeSubfolders)
            WideScanSubfolders(folder, folders, true, includeHiddenFiles);
    }
}
