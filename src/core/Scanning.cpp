#include "core/Scanning.h"

#include "util/FileMask.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"
#include "util/UniqueFd.h"

#include <QByteArray>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace {

enum class FileFacts { Skip, Look };

struct ListedEntry
{
    QByteArray name;
    bool isFolder;
    std::optional<ItemStat> facts; // files only, when asked for
};

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The whole listing of one folder, read before anything below it is opened, so
// that only one folder is open at a time however deep the tree.
std::vector<ListedEntry> ListFolder(const QString& folder, bool includeHidden, FileFacts facts)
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
        ListedEntry listed {QByteArray(name), entry->d_type == DT_DIR, std::nullopt};
        const bool unknownType = entry->d_type == DT_UNKNOWN;
        if (unknownType || (facts == FileFacts::Look && !listed.isFolder)) {
            listed.facts = StatItemAt(dirFd, name);
            listed.isFolder = listed.facts && listed.facts->kind == ItemKind::Folder;
            if (facts == FileFacts::Look && !listed.isFolder && !listed.facts)
                continue;
        }
        entries.push_back(std::move(listed));
    }
    closedir(dir);
    return entries;
}

// Walks the files depth first; addFile(path, entry) takes each one that matches.
template <typename AddFile>
void ScanFiles(const QString& dir, bool includeSubfolders, bool includeHidden, const FileMask& mask, FileFacts facts,
    AddFile& addFile)
{
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    for (ListedEntry& entry : ListFolder(prefix, includeHidden, facts)) {
        const QString name = DecodeFileName(entry.name);
        if (entry.isFolder) {
            if (includeSubfolders)
                ScanFiles(prefix + name, true, includeHidden, mask, facts, addFile);
        } else if (mask.matches(name)) {
            addFile(prefix + name, entry);
        }
    }
}

} // namespace

void WideScanDir(const QString& dir, TStringsArray& files, bool includeSubfolders, bool includeHiddenFiles,
    const QString& mask)
{
    const FileMask compiled(mask);
    auto add = [&](QString&& path, const ListedEntry&) { files.append(std::move(path)); };
    ScanFiles(dir, includeSubfolders, includeHiddenFiles, compiled, FileFacts::Skip, add);
}

void WideScanDirWithFacts(const QString& dir, std::vector<ScannedFile>& files, bool includeSubfolders,
    bool includeHiddenFiles, const QString& mask)
{
    const FileMask compiled(mask);
    auto add = [&](QString&& path, const ListedEntry& entry) { files.push_back({std::move(path), *entry.facts}); };
    ScanFiles(dir, includeSubfolders, includeHiddenFiles, compiled, FileFacts::Look, add);
}

void WideScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders, bool includeHiddenFiles)
{
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    for (const ListedEntry& entry : ListFolder(prefix, includeHiddenFiles, FileFacts::Skip)) {
        if (!entry.isFolder)
            continue;
        const QString folder = prefix + DecodeFileName(entry.name);
        folders.append(folder);
        if (includeSubfolders)
            WideScanSubfolders(folder, folders, true, includeHiddenFiles);
    }
}
