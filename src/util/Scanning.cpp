#include "util/Scanning.h"

#include "util/DirectoryStream.h"
#include "util/FileMask.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/SystemError.h"
#include "util/Threads.h"
#include "util/UniqueFd.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class FileFacts { Skip, Look };

constexpr unsigned kMaxScanThreads = 8;
// How often the calling thread, waiting for the others, asks whether to go on.
constexpr std::chrono::milliseconds kProgressInterval(50);

struct FolderListing;

// Lean: a whole tree's listings are held at once.
struct ListedEntry
{
    QString name; // decoded on the reading thread
    bool isFolder = false;
    ItemKind kind = ItemKind::Other; // with size: the facts of a file, when asked for
    qint64 size = 0;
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

// A folder that is not there, or that this user may not read, has nothing to add. Any
// other failure (no file descriptors or memory left, a device error) must not pass for
// an empty folder.
bool HoldsNothingToRead(int error)
{
    return error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM;
}

[[noreturn]] void RaiseReadError(const QByteArray& folder, int error)
{
    QByteArray shown = folder;
    if (shown.size() > 1 && shown.endsWith('/'))
        shown.chop(1);
    throw MorvaneError(u"Cannot read folder \"%1\". %2"_s.arg(DecodeFileName(shown), SystemErrorText(error)));
}

// Reads a folder once and hands each entry that counts to visit(dirFd, name, type), the
// type being the file system's (DT_UNKNOWN where it gives none); visit returns false to stop.
// Nothing when the folder was entered before, is missing or may not be read; any other
// failure raises.
template <typename Visit>
void ReadFolder(const QByteArray& folder, bool includeHidden, EnteredFolders* entered, Visit visit)
{
    UniqueFd fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        if (HoldsNothingToRead(errno))
            return;
        RaiseReadError(folder, errno);
    }
    if (entered && !entered->enter(fd.get()))
        return;
    const DirectoryStream dir(fdopendir(fd.get()));
    if (!dir)
        RaiseReadError(folder, errno);
    const int dirFd = fd.release();
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                RaiseReadError(folder, errno);
            return;
        }
        const char* name = entry->d_name;
        if (IsDotOrDotDot(name) || (name[0] == '.' && !includeHidden))
            continue;
        if (!visit(dirFd, name, entry->d_type))
            return;
    }
}

// One directory read; files are looked up beside it when their facts are wanted,
// and entries without a type from the file system are looked up in any case.
// Sorted here, one folder at a time, so that a parallel scan sorts in parallel too.
std::vector<ListedEntry> ListFolder(const QByteArray& folder, bool includeHidden, FileFacts facts,
                                    NameOrder order, EnteredFolders& entered)
{
    // The names are decoded into one buffer and sorted there; each entry's own text is
    // made afterwards in name order, so the passes that later walk the entries in that
    // order find the names one after another in memory.
    struct Key
    {
        qsizetype from;
        qsizetype length;
        size_t index;
    };
    std::vector<Key> keys;
    std::vector<ListedEntry> unsorted;
    QString names;
    ReadFolder(folder, includeHidden, &entered, [&](int dirFd, const char* name, unsigned char type) {
        ListedEntry entry;
        entry.isFolder = type == DT_DIR;
        if (type == DT_UNKNOWN || (facts == FileFacts::Look && !entry.isFolder)) {
            const std::optional<ItemStat> found = StatItemAt(dirFd, name);
            if (facts == FileFacts::Look && !found)
                return true; // gone since the read
            entry.isFolder = found && found->kind == ItemKind::Folder;
            entry.kind = found ? found->kind : ItemKind::Other;
            entry.size = found ? found->size : 0;
        }
        const qsizetype from = names.size();
        AppendDecodedFileName(names, name);
        keys.push_back({from, names.size() - from, unsorted.size()});
        unsorted.push_back(std::move(entry));
        return true;
    });
    const auto nameOf = [&names](const Key& key) { return QStringView(names).sliced(key.from, key.length); };
    std::sort(keys.begin(), keys.end(), [&nameOf, order](const Key& a, const Key& b) {
        return NameOrderLess(nameOf(a), nameOf(b), order);
    });
    std::vector<ListedEntry> entries;
    entries.reserve(keys.size());
    for (const Key& key : keys) {
        entries.push_back(std::move(unsorted[key.index]));
        entries.back().name = nameOf(key).toString();
    }
    return entries;
}

// Reads a whole tree of folders on several threads. Each folder is read once,
// by whichever thread takes it; each listing is in name order, so walking them
// afterwards gives the same depth-first order as a plain walk.
// The progress callback is asked on the calling thread only, between its folders and
// while it waits for the others; once it says stop, no further folder is read and the
// whole read yields nothing. A folder that fails to read ends the read likewise, and its
// error is raised on the calling thread.
class TreeReader
{
public:
    TreeReader(bool includeSubfolders, bool includeHidden, FileFacts facts, NameOrder order,
               const ScanProgress& progress)
        : m_includeSubfolders(includeSubfolders), m_includeHidden(includeHidden), m_facts(facts),
          m_order(order), m_progress(progress)
    {
    }

    /// One listing per root, in their order; a root without a system path lists nothing.
    /// No root shares the folders another entered, so each lists what it would alone.
    std::vector<FolderListing> read(const std::vector<std::optional<QByteArray>>& roots)
    {
        std::vector<FolderListing> listings(roots.size());
        std::vector<EnteredFolders> entered(roots.size());
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i])
                m_queue.push_back({*roots[i], &listings[i], &entered[i]});
        }
        m_pending = m_queue.size();
        // A lone folder is read here first, so that threads start only for its subfolders.
        if (m_queue.size() == 1) {
            const Task task = std::move(m_queue.back());
            m_queue.pop_back();
            --m_pending;
            readOne(task);
        }
        if (!m_queue.empty()) {
            const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxScanThreads);
            std::vector<std::thread> workers = StartThreads(threads - 1, [this] { work(Caller::Worker); });
            work(Caller::Reader);
            for (std::thread& worker : workers)
                worker.join();
        }
        if (m_error)
            std::rethrow_exception(m_error);
        // Once more when all is read, so that even a quick read is asked at least once.
        if (m_progress) {
            std::unique_lock lock(m_mutex);
            askToGoOn(lock);
        }
        if (m_stopped)
            return std::vector<FolderListing>(roots.size());
        return listings;
    }

private:
    struct Task
    {
        QByteArray path; // with a final "/"
        FolderListing* listing;
        EnteredFolders* entered; // its root's
    };

    enum class Caller { Reader, Worker };

    void readOne(const Task& task)
    {
        const QByteArray& path = task.path;
        FolderListing& listing = *task.listing;
        listing.entries = ListFolder(path, m_includeHidden, m_facts, m_order, *task.entered);
        m_entriesRead.fetch_add(qsizetype(listing.entries.size()), std::memory_order_relaxed);
        if (!m_includeSubfolders)
            return;
        std::vector<Task> found;
        for (ListedEntry& entry : listing.entries) {
            if (!entry.isFolder)
                continue;
            entry.contents = std::make_unique<FolderListing>();
            found.push_back({path + EncodeFileName(entry.name) + '/', entry.contents.get(), task.entered});
        }
        if (found.empty())
            return;
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        m_pending += found.size();
        for (Task& subfolder : found)
            m_queue.push_back(std::move(subfolder));
        m_wake.notify_all();
    }

    void work(Caller caller)
    {
        const bool reports = caller == Caller::Reader && m_progress;
        const auto ready = [this] { return !m_queue.empty() || m_pending == 0; };
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (reports) {
                while (!m_wake.wait_for(lock, kProgressInterval, ready))
                    askToGoOn(lock);
            } else {
                m_wake.wait(lock, ready);
            }
            if (m_queue.empty())
                return;
            Task task = std::move(m_queue.back());
            m_queue.pop_back();
            lock.unlock();
            readTask(task);
            lock.lock();
            if (--m_pending == 0)
                m_wake.notify_all();
            if (reports)
                askToGoOn(lock);
        }
    }

    void readTask(const Task& task)
    {
        try {
            readOne(task);
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_error)
                m_error = std::current_exception();
            dropQueue();
        }
    }

    // Under the mutex: no further folder is read.
    void dropQueue()
    {
        m_stopped = true;
        m_pending -= m_queue.size();
        m_queue.clear();
        m_wake.notify_all();
    }

    // Asked without the lock, since the callback may take its time (a window repaints).
    void askToGoOn(std::unique_lock<std::mutex>& lock)
    {
        if (m_stopped)
            return;
        lock.unlock();
        const bool goOn = m_progress(m_entriesRead.load(std::memory_order_relaxed));
        lock.lock();
        if (!goOn)
            dropQueue();
    }

    const bool m_includeSubfolders;
    const bool m_includeHidden;
    const FileFacts m_facts;
    const NameOrder m_order;
    const ScanProgress& m_progress;
    std::atomic<qsizetype> m_entriesRead = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Task> m_queue;
    size_t m_pending = 0;
    bool m_stopped = false;     // under the mutex
    std::exception_ptr m_error; // under the mutex: the first folder that failed
};

// Walks the listings depth first; addFile(folder, name, entry) takes each file that
// matches, folder being one text shared by the files of that folder. Each listing is
// freed once walked, so its memory serves what the caller builds from it.
template <typename AddFile>
void CollectFiles(const QString& folder, FolderListing& listing, const FileMask& mask, AddFile& addFile)
{
    for (ListedEntry& entry : listing.entries) {
        if (entry.isFolder) {
            if (entry.contents)
                CollectFiles(folder + entry.name + kPathDelimiter, *entry.contents, mask, addFile);
            entry.contents.reset();
        } else if (mask.matches(entry.name)) {
            addFile(folder, std::move(entry.name), entry);
        }
    }
    listing.entries = std::vector<ListedEntry>();
}

/// The folders' listings, read as one job, and what their files are matched with.
struct Listings
{
    FileMask mask;
    std::vector<QString> prefixes; // each folder with its final "/"
    std::vector<FolderListing> listings;
};

Listings ReadFolders(const TStringsArray& dirs, bool includeSubfolders, bool includeHidden,
                     const QString& mask, FileFacts facts, NameOrder order, const ScanProgress& progress)
{
    Listings read{.mask = FileMask(mask), .prefixes = {}, .listings = {}};
    std::vector<std::optional<QByteArray>> roots;
    for (const QString& dir : dirs) {
        read.prefixes.push_back(WideIncludeTrailingPathDelimiter(dir));
        roots.push_back(SystemPath(read.prefixes.back()));
    }
    read.listings = TreeReader(includeSubfolders, includeHidden, facts, order, progress).read(roots);
    return read;
}

} // namespace

struct FolderScan::Folders
{
    Listings read;
};

FolderScan::FolderScan(const TStringsArray& dirs, bool includeSubfolders, bool includeHiddenFiles,
                       const QString& mask, NameOrder order, const ScanProgress& progress)
    : m_folders(std::make_unique<Folders>(Folders{
        ReadFolders(dirs, includeSubfolders, includeHiddenFiles, mask, FileFacts::Look, order, progress)}))
{
}

FolderScan::~FolderScan() = default;

void FolderScan::TakeFiles(qsizetype index, const ScannedFileSink& take)
{
    const auto add = [&](const QString& folder, QString&& name, const ListedEntry& entry) {
        take(folder, std::move(name), ItemStat{.kind = entry.kind, .size = entry.size});
    };
    Listings& read = m_folders->read;
    CollectFiles(read.prefixes[size_t(index)], read.listings[size_t(index)], read.mask, add);
}

void WideScanDir(const QString& dir, TStringsArray& files, bool includeSubfolders, bool includeHiddenFiles,
                 const QString& mask)
{
    Listings read = ReadFolders({dir}, includeSubfolders, includeHiddenFiles, mask, FileFacts::Skip,
                                NameOrder::Listing, {});
    const auto add = [&](const QString& folder, QString&& name, const ListedEntry&) {
        files.append(folder + name);
    };
    CollectFiles(read.prefixes[0], read.listings[0], read.mask, add);
}

void WideScanDirWithFacts(const QString& dir, const ScannedFileSink& take, bool includeSubfolders,
                          bool includeHiddenFiles, const QString& mask, const ScanProgress& progress)
{
    FolderScan({dir}, includeSubfolders, includeHiddenFiles, mask, NameOrder::Listing, progress)
        .TakeFiles(0, take);
}

namespace {

void ScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders,
                    bool includeHiddenFiles, NameOrder order, EnteredFolders& entered)
{
    const QString prefix = WideIncludeTrailingPathDelimiter(dir);
    const std::optional<QByteArray> name = SystemPath(prefix);
    if (!name)
        return;
    for (const ListedEntry& entry : ListFolder(*name, includeHiddenFiles, FileFacts::Skip, order, entered)) {
        if (!entry.isFolder)
            continue;
        const QString folder = prefix + entry.name;
        folders.append(folder);
        if (includeSubfolders)
            ScanSubfolders(folder, folders, true, includeHiddenFiles, order, entered);
    }
}

} // namespace

void WideScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders,
                        bool includeHiddenFiles, NameOrder order)
{
    EnteredFolders entered;
    ScanSubfolders(dir, folders, includeSubfolders, includeHiddenFiles, order, entered);
}

bool HasSubfolders(const QString& dir, bool includeHiddenFiles)
{
    bool found = false;
    const std::optional<QByteArray> folder = SystemPath(WideIncludeTrailingPathDelimiter(dir));
    if (!folder)
        return false;
    try {
        ReadFolder(*folder, includeHiddenFiles, nullptr,
                   [&](int dirFd, const char* name, unsigned char type) {
                       if (type == DT_UNKNOWN) {
                           const std::optional<ItemStat> facts = StatItemAt(dirFd, name);
                           found = facts && facts->kind == ItemKind::Folder;
                       } else {
                           found = type == DT_DIR;
                       }
                       return !found;
                   });
    } catch (const MorvaneError&) {
        return false; // a hint only: reading the folder itself tells what failed
    }
    return found;
}
