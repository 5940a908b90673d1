#include "core/TRenFiles.h"

#include "util/Paths.h"

#include <QSet>

#include <algorithm>

qsizetype TRenFiles::Add(std::unique_ptr<TRenFile> entry)
{
    if (!entry)
        return -1;
    m_totalSize += entry->GetSize();
    if (!m_entries.empty())
        entry->ShareFolderWith(*m_entries.back());
    m_entries.push_back(std::move(entry));
    return Count() - 1;
}

TRenFile* TRenFiles::AddFile(const QString& path, void* node)
{
    return Items(Add(std::make_unique<TRenFile>(path, node)));
}

TRenFile* TRenFiles::AddFile(const QString& path, const ItemStat& facts, void* node)
{
    return Items(Add(std::make_unique<TRenFile>(path, facts, node)));
}

TRenFile* TRenFiles::AddFile(const QString& folder, QString&& name, const ItemStat& facts, void* node)
{
    return Items(Add(std::make_unique<TRenFile>(folder, std::move(name), facts, node)));
}

void TRenFiles::Remove(TRenFile* entry)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [entry](const auto& item) { return item.get() == entry; });
    if (found == m_entries.end())
        return;
    m_totalSize -= entry->GetSize();
    m_entries.erase(found);
}

void TRenFiles::RemoveWhere(const std::function<bool(const TRenFile&)>& doomed)
{
    std::erase_if(m_entries, [&](const std::unique_ptr<TRenFile>& entry) {
        if (!doomed(*entry))
            return false;
        m_totalSize -= entry->GetSize();
        return true;
    });
}

void TRenFiles::Clear()
{
    m_entries.clear();
    m_totalSize = 0;
}

void TRenFiles::SortByPosition()
{
    std::sort(m_entries.begin(), m_entries.end(),
              [](const auto& a, const auto& b) { return a->Position < b->Position; });
}

void TRenFiles::SyncWithTable(std::span<const TTableRow> rows)
{
    int position = 0;
    for (const TTableRow& row : rows) {
        row.entry->Position = position++;
        row.entry->Marked = row.checked;
    }
    SortByPosition();
}

namespace {

/// Targets compared as places: lexically normalised, so "t", "./t" and "s/../t" are
/// one target. Links are not followed.
QString TargetKey(const TRenFile& entry)
{
    const QString target = entry.MakeAbsolute(entry.GetNewName());
    return IsAbsolutePath(target) ? NormalizePath(target) : target;
}

} // namespace

bool TRenFiles::ValidateAll()
{
    bool result = true;
    // Up to the count it started with: entries added meanwhile wait for the next pass.
    const qsizetype count = Count();
    for (qsizetype i = 0; i < count; ++i) {
        TRenFile* entry = Items(i);
        if (entry->Marked)
            result = entry->ValidateNewName(entry->GetNewName()) && result;
        else
            entry->State = rsNone;
    }
    // An entry is a duplicate when some earlier entry that passed the checks above
    // has the same target: one set of those targets replaces comparing all pairs.
    QSet<QString> validTargets;
    validTargets.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        TRenFile* entry = Items(i);
        const QString target = TargetKey(*entry);
        if (validTargets.contains(target)) {
            entry->State = rsDuplicate;
            result = false;
        } else if (entry->State == rsValid) {
            validTargets.insert(target);
        }
    }
    return result;
}
