#include "util/Scanning.h"

#include "util/DirectoryStream.h"
#include "util/FileMask.h"
#include "util/FileNameCodec.h"
#include "util/Paths.h"
#include "util/UniqueFd.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace {

enum class FileFacts { Skip, Look };

constexpr unsigned kMaxScanThreads = 8;

struct FolderListing;

struct ListedEntry
{
    QString name;
    QByteArray folderName; // folders only: the bytes that the paths inside them start with
    bool isFolder;
    std::optional<ItemStat> facts;           // files only, when asked for
    std::unique_ptr<FolderListing> contents; // folders only, when they are scanned too
};

struct FolderListing
{
    std::vector<ListedEntry> entries; // in name order
};

// The folders one scan has entered, by device and inode. A folder met again (a bind
// mount of one of its own ancestors) is not read twice, so no scan runs in circles.
class EnteredFolders
{
public:
    bool enter(int folderFd)
    {
        struct stat info = {};
        if (fstat(folderFd, &info) != 0)
            return false;
        const std::lock_guard lock(m_mutex);
        return m_entered.insert({info.st_dev, info.st_ino}).second;
    }

private:
    std::mutex m_mutex;
    std::set<std::pair<dev_t, ino_t>> m_entered;
};

// Sorting small keys keeps the comparisons close to the names; the entries then move
// along the cycles of the order, in place, each about once.
void SortByName(std::vector<ListedEntry>& entries)
{
    struct Key
    {
        QStringView name;
        quint32 index;
    };
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (quint32 i = 0; i < entries.size(); ++i)
        keys.push_back({entries[i].name, i});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return NameOrderLess(a.name, b.name); });
    std::vector<quint32> order(entries.size());
    std::transform(keys.begin(), keys.end(), order.begin(), [](const Key& key) { return key.index; });
    for (quint32 start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        ListedEntry held = std::move(entries[start]);
        quint32 at = start;
        for (;;) {
            const quint32 from = order[at];
            order[at] = at;
            if (from == start) {
                entries[at] = std::move(held);
                break;
            }
            entries[at] = std::move(entries[from]);
            at = from;
        }
    }
}

// One directory read; files are looked up beside it when their facts are wanted,
// and entries without a type from the file system are looked up in any case.
// Sorted here, one folder at a time, so that a parallel scan sorts in parallel too.
std::vector<ListedEntry> ListFolder(const QByteArray& folder, bool includeHidden, FileFacts facts,
    EnteredFolders& entered)
{
    std::vector<ListedEntry> entries;
    UniqueFd fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd || !entered.enter(fd.get()))
        return entries;
    const DirectoryStream dir(fdopendir(fd.get()));
    if (!dir)
        return entries;
    const int dirFd = fd.release();
    while (const dirent* entry = readdir(dir.get())) {
        const char* name = entry->d_name;
        if (IsDotOrDotDot(name) || (name[0] == '.' && !includeHidden))
            continue;
        ListedEntry listed {QString(), QByteArray(), entry->d_type == DT_DIR, std::nullopt, nullptr};
        if (entry->d_type == DT_UNKNOWN || (facts == FileFacts::Look && !listed.isFolder)) {
            listed.facts = StatItemAt(dirFd, name);
            listed.isFolder = listed.facts && listed.facts->kind == ItemKind::Folder;
            if (facts == FileFacts::Look && !listed.isFolder && !listed.facts)
                continue; // gone since the read
        }
        listed.name = DecodeFileName(name);
        if (listed.isFolder)
            listed.folderName = QByteArray(name);
        entries.push_back(std::move(listed));
    }
    SortByName(entries);
    return entries;
}

// Reads a whole tree of folders on several threads. Each folder is read once,
// by whichever thread takes it; each listing is in name order, so walking them
// afterwards gives the same depth-first order as a plain walk.
class TreeReader
{
public:
    TreeReader(bool includeSubfolders, bool includeHidden, FileFacts facts)
        : m_includeSubfolders(includeSubfolders), m_includeHidden(includeHidden), m_facts(facts)
    {
    }

    FolderListing read(const QByteArray& root)
    {
        FolderListing listing;
        readOne(root, listing);
        if (m_queue.empty())
            return listing;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxScanThreads);
        std::vector<std::thread> workers;
        for (unsigned i = 1; i < threads; ++i)
            workers.emplace_back([this] { work(); });
        work();
        for (std::thread& worker : workers)
            worker.join();
        return listing;
    }

private:
    struct Task
    {
        QByteArray path; // with a final "/"
        FolderListing* listing;
    };

    void readOne(const QByteArray& path, FolderListing& listing)
    {
        listing.entries = ListFolder(path, m_includeHidden, m_facts, m_entered);
        if (!m_includeSubfolders)
            return;
        std::vector<Task> found;
        for (ListedEntry& entry : listing.entries) {
            if (!entry.isFolder)
                continue;
            entry.contents = std::make_unique<FolderListing>();
            found.push_back({path + entry.folderName + '/', entry.contents.get()});
        }
        if (found.empty())
            return;
        const std::lock_guard lock(m_mutex);
        m_pending += found.size();
        for (Task& task : found)
            m_queue.push_back(std::move(task));
        m_wake.notify_all();
    }

    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_pending == 0; });
            if (m_queue.empty())
                return;
            Task task = std::move(m_queue.back());
            m_queue.pop_back();
            lock.unlock();
            readOne(task.path, *task.listing);
            lock.lock();
            if (--m_pending == 0)
                m_wake.notify_all();
        }
    }

    const bool m_includeSubfolders;
    const bool m_includeHidden;
    const FileFacts m_facts;
    EnteredFolders m_entered;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Task> m_queue;
    size_t m_pending = 0;
};

// Walks the listings depth first; addFile(path, entry) takes each file that matches.
template <typename AddFile>
void CollectFiles(const QString& prefix, FolderListing& listing, const FileMask& mask, AddFile& addFile)
{
    for (ListedEntry& entry : listing.entries) {
        const QString& name = entry.name;
        if (entry.isFolder) {
            if (entry.contents)
                CollectFiles(prefix + name + kPathDelimiter, *entry.contents, mask, addFile);
        } else if (mask.matches(name)) {
            addFile(QString(prefix + name), entry);
        }
    }
}

template <typename AddFile>
void ScanFiles(const QString& dir, bool includeSubfolders, bool includeHidden, const QString& mask, FileFacts facts,
    AddFile addFile)
{
    const FileMask compiled(mask);
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    const std::optional<QByteArray> name = SystemPath(prefix);
    if (!name)
        return;
    FolderListing root = TreeReader(includeSubfolders, includeHidden, facts).read(*name);
    CollectFiles(prefix, root, compiled, addFile);
}

} // namespace

void WideScanDir(const QString& dir, TStringsArray& files, bool includeSubfolders, bool includeHiddenFiles,
    const QString& mask)
{
    ScanFiles(dir, includeSubfolders, includeHiddenFiles, mask, FileFacts::Skip,
        [&](QString&& path, const ListedEntry&) { files.append(std::move(path)); });
}

void WideScanDirWithFacts(const QString& dir, std::vector<ScannedFile>& files, bool includeSubfolders,
    bool includeHiddenFiles, const QString& mask)
{
    ScanFiles(dir, includeSubfolders, includeHiddenFiles, mask, FileFacts::Look,
        [&](QString&& path, const ListedEntry& entry) { files.push_back({std::move(path), *entry.facts}); });
}

namespace {

void ScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders, bool includeHiddenFiles,
    EnteredFolders& entered)
{
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    const std::optional<QByteArray> name = SystemPath(prefix);
    if (!name)
        return;
    for (const ListedEntry& entry : ListFolder(*name, includeHiddenFiles, FileFacts::Skip, entered)) {
        if (!entry.isFolder)
            continue;
        const QString folder = prefix + entry.name;
        folders.append(folder);
        if (includeSubfolders)
            ScanSubfolders(folder, folders, true, includeHiddenFiles, entered);
    }
}

} // namespace

void WideScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders, bool includeHiddenFiles)
{
    EnteredFolders entered;
    ScanSubfolders(dir, folders, includeSubfolders, includeHiddenFiles, entered);
}
