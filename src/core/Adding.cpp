#include "core/Adding.h"

#include "core/EngineHost.h"

#include "core/ListReaders.h"
#include "core/TRenFiles.h"
#include "util/FileLookups.h"
#include "util/Paths.h"
#include "util/Scanning.h"

#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

/// The root folder, however it is spelt ("//", "/.", "/a/.."), is never an entry,
/// nor is it ever scanned whole.
bool IsRootFolder(const QString& path) { return IsAbsolutePath(path) && NormalizePath(path) == u"/"_s; }

/// "photos/" and "photos//" name the folder "photos": an entry needs its name, and the
/// paths of a folder's contents need no "//".
QString WithoutTrailingDelimiters(const QString& path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == kPathDelimiter)
        --end;
    return path.left(end);
}

} // namespace

TStringsArray ReadPathList(const QString& fileName, TSkippedLines* skipped)
{
    const QString ext = WideExtractFileExt(fileName).toLower();
    if (ext == u".txt"_s)
        return ReadTextList(fileName, skipped);
    if (ext == u".m3u"_s)
        return ReadM3UList(fileName, skipped);
    if (ext == u".pls"_s)
        return ReadPLSList(fileName);
    return {};
}

bool IsPathListName(const QString& fileName)
{
    const QString ext = WideExtractFileExt(fileName).toLower();
    return ext == u".txt"_s || ext == u".m3u"_s || ext == u".pls"_s;
}

FileAdder::FileAdder(TRenFiles& files, FilesTable& table, FolderSettings settings, EngineHost* host)
    : m_files(files), m_table(table), m_settings(std::move(settings)), m_host(host)
{
}

bool FileAdder::goOn(qsizetype done, qsizetype total, const TRenFile* current)
{
    if (m_host && !m_stopped)
        m_stopped = !m_host->Progress(TPassProgress{TPassKind::Adding, done, total, current});
    return !m_stopped;
}

void FileAdder::addRow(TRenFile& entry)
{
    m_table.AddRow(entry);
    ++m_added;
    goOn(m_added, -1, &entry);
}

void FileAdder::AddEntry(const QString& given)
{
    if (m_stopped || IsRootFolder(given))
        return;
    addRow(*m_files.AddFile(WithoutTrailingDelimiters(given)));
}

void FileAdder::AddEntries(const TStringsArray& paths)
{
    m_table.BeginBatch();
    for (const QString& path : paths)
        AddEntry(path);
    m_table.EndBatch();
}

void FileAdder::addFolder(const QString& folder, FolderScan* scan, qsizetype index)
{
    if (m_settings.addFoldersAsFiles) {
        if (!m_settings.skipRootFoldersAsFiles)
            AddEntry(folder);
        if (m_settings.includeSubfolders) {
            TStringsArray subfolders;
            WideScanSubfolders(folder, subfolders, true, m_settings.includeHiddenFiles, m_settings.nameOrder);
            AddEntries(subfolders);
        }
    }
    if (!scan || m_stopped)
        return;
    // The scan looked each file up while its folder was open, so the entries need
    // no lookup of their own.
    scan->TakeFiles(index, [&](const QString& fileFolder, QString&& name, const ItemStat& facts) {
        if (!m_stopped)
            addRow(*m_files.AddFile(fileFolder, std::move(name), facts));
    });
}

void FileAdder::AddPath(const QString& given) { AddPaths({given}); }

void FileAdder::AddPaths(const TStringsArray& paths)
{
    struct Given
    {
        QString path;
        std::optional<ItemStat> facts;
        bool isFolder() const { return facts && facts->kind == ItemKind::Folder; }
    };
    if (m_stopped)
        return;
    // One lookup per path tells a folder from an entry and gives the entry its facts.
    std::vector<Given> given;
    TStringsArray folders;
    for (const QString& path : paths) {
        if (IsRootFolder(path))
            continue;
        Given& one = given.emplace_back(Given{.path = WithoutTrailingDelimiters(path), .facts = {}});
        one.facts = StatItem(one.path);
        if (one.isFolder())
            folders.append(one.path);
    }
    // Every folder's files are read as one job on the reading threads; the entries
    // still come path after path, each folder's where it was given.
    std::optional<FolderScan> scan;
    if (m_settings.addFilesFromFolders && !folders.isEmpty())
        scan.emplace(folders, m_settings.includeSubfolders, m_settings.includeHiddenFiles, m_settings.mask,
                     m_settings.nameOrder,
                     m_host ? ScanProgress([this](qsizetype found) { return goOn(m_added + found); })
                            : ScanProgress());
    m_table.BeginBatch();
    qsizetype folderIndex = 0;
    for (const Given& one : given) {
        if (!goOn(m_added))
            break;
        if (one.isFolder())
            addFolder(one.path, scan ? &*scan : nullptr, folderIndex++);
        else
            addRow(*m_files.AddFile(one.path, one.facts.value_or(ItemStat{})));
    }
    m_table.EndBatch();
}
