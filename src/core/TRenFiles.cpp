#include "core/TRenFiles.h"

#include "core/ValidationPass.h"
#include "util/Paths.h"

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

std::vector<TRenFile*> TRenFiles::Snapshot() const
{
    std::vector<TRenFile*> entries;
    entries.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        entries.push_back(entry.get());
    return entries;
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

bool TRenFiles::ValidateAll() { return ValidateEntries(*this, nullptr).allValid; }
