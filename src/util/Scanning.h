#pragma once

#include "util/FileLookups.h"
#include "util/NameOrder.h"
#include "util/WideStrings.h"

#include <QString>

#include <functional>
#include <memory>

// Folder scans for adding. One directory read per folder; entry types come from
// the directory entries (a stat only where the file system gives none). Names
// starting with "." are hidden: "." and ".." never count, other dot names only
// with includeHiddenFiles. A symbolic link is never followed: a link to a folder
// is listed as a file. Each folder's entries come in name order (CompareNames, or the
// natural order where a scan for adding asks for it), depth first. A folder that is
// missing or may not be read yields nothing; any other failure to read one (no file
// descriptors or memory left, a device error) raises an error naming it, and the scan
// takes no file. No scan enters one folder (device and inode) twice.

/// Appends the full paths of the files in dir (and, with includeSubfolders, of
/// every file below it, each folder's files where the folder stands) that match
/// mask; "", "*" and "*.*" take every file. An invalid mask raises the mask error
/// before anything is read.
void WideScanDir(const QString& dir, TStringsArray& files, bool includeSubfolders, bool includeHiddenFiles,
                 const QString& mask);

/// Takes one file of a scan: its folder (with the final "/", one text shared by all
/// the files of that folder), its name and its facts (type and size only).
using ScannedFileSink = std::function<void(const QString& folder, QString&& name, const ItemStat& facts)>;

/// Asked now and then on the calling thread while a scan reads its folders, with the
/// number of entries read so far; false stops the scan, which then takes no file.
using ScanProgress = std::function<bool(qsizetype entriesRead)>;

/// WideScanDir that also looks up each file while its folder is open, so that
/// adding needs no further lookup by path; the files go to take in the same order.
/// A file that vanished meanwhile is left out.
void WideScanDirWithFacts(const QString& dir, const ScannedFileSink& take, bool includeSubfolders,
                          bool includeHiddenFiles, const QString& mask, const ScanProgress& progress = {});

/// Several folders scanned as one job: the constructor reads them all on the reading
/// threads, each as WideScanDirWithFacts would read it alone (none shares the folders
/// another entered), and raises an invalid mask's error before anything is read. A stop
/// said by progress leaves every folder without files.
class FolderScan
{
public:
    FolderScan(const TStringsArray& dirs, bool includeSubfolders, bool includeHiddenFiles,
               const QString& mask, NameOrder order = NameOrder::Listing, const ScanProgress& progress = {});
    ~FolderScan();
    FolderScan(const FolderScan&) = delete;
    FolderScan& operator=(const FolderScan&) = delete;

    /// The files of dirs[index] in WideScanDirWithFacts's order, once: each listing is
    /// freed as it is handed over.
    void TakeFiles(qsizetype index, const ScannedFileSink& take);

private:
    struct Folders;
    std::unique_ptr<Folders> m_folders;
};

/// Whether dir holds at least one folder (hidden ones only with includeHiddenFiles); reads
/// no further than the first. Never raises: false where dir cannot be read.
bool HasSubfolders(const QString& dir, bool includeHiddenFiles);

/// Appends the full paths of the subfolders of dir; with includeSubfolders each
/// folder is followed by its own subfolders.
void WideScanSubfolders(const QString& dir, TStringsArray& folders, bool includeSubfolders,
                        bool includeHiddenFiles, NameOrder order = NameOrder::Listing);
