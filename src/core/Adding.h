#pragma once

#include "core/ListReaders.h"
#include "util/NameOrder.h"
#include "util/WideStrings.h"

class EngineHost;
class FolderScan;
class TRenFiles;
class TRenFile;

/// How a folder that the user adds is expanded.
struct FolderSettings
{
    bool addFilesFromFolders = true;
    bool addFoldersAsFiles = false;
    bool includeSubfolders = true;
    bool includeHiddenFiles = false;
    bool skipRootFoldersAsFiles = false;
    QString mask;                             // for the files of a folder; empty takes every file
    NameOrder nameOrder = NameOrder::Natural; // of each folder's entries
};

/// The paths of a play list or path list chosen by its extension (any case): ".txt",
/// ".m3u" or ".pls"; nothing for any other file. Lines too long for a path go to skipped.
TStringsArray ReadPathList(const QString& fileName, TSkippedLines* skipped = nullptr);
/// The name has one of the extensions ReadPathList reads.
bool IsPathListName(const QString& fileName);

/// The files table as adding sees it: one new last row per entry.
class FilesTable
{
public:
    virtual ~FilesTable() = default;
    virtual void AddRow(TRenFile& entry) = 0;
    /// Repainting is suspended between these while a batch of rows is appended.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

/// Turns paths into entries and rows; a folder is expanded by the folder settings.
/// The steps after adding (preview, sorting, column fitting) are the caller's, once
/// per command.
///
/// With a host, adding reports its progress (total -1: the entries a folder yields are
/// known only once it is read; while folders are read, done counts the entries found
/// so far) and stops when told: before the next path, or before the next entry of a
/// folder; what was added stays, and every later call adds nothing.
class FileAdder
{
public:
    FileAdder(TRenFiles& files, FilesTable& table, FolderSettings settings, EngineHost* host = nullptr);

    /// Nothing for the root folder; any other path becomes an entry, existing or not.
    /// Trailing separators are dropped first, here and in AddPath.
    void AddEntry(const QString& given);
    void AddEntries(const TStringsArray& paths);
    /// A folder's contents (the folder itself and its subfolders as the settings say,
    /// then its files), or the path itself; nothing for the root folder.
    void AddPath(const QString& given);
    /// AddPath for each path in their order, as one batch of rows; the files of all the
    /// folders among them are read as one job, before the first row is added.
    void AddPaths(const TStringsArray& paths);

    /// The host asked adding to stop.
    bool Stopped() const { return m_stopped; }

private:
    void addFolder(const QString& folder, FolderScan* scan, qsizetype index);
    void addRow(TRenFile& entry);
    bool goOn(qsizetype done, qsizetype total = -1, const TRenFile* current = nullptr);

    TRenFiles& m_files;
    FilesTable& m_table;
    FolderSettings m_settings;
    EngineHost* m_host;
    qsizetype m_added = 0;
    bool m_stopped = false;
};
