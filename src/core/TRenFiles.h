#pragma once

#include "core/TRenFile.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

/// One row of the files table as the sync sees it, from top to bottom.
struct TTableRow
{
    TRenFile* entry = nullptr;
    bool checked = true;
};

/// The ordered list of entries; it owns them. Its order is the processing order of
/// preview, validation, rename and export.
class TRenFiles
{
public:
    TRenFiles() = default;
    TRenFiles(const TRenFiles&) = delete;
    TRenFiles& operator=(const TRenFiles&) = delete;

    /// Appends and returns the index; a null entry is not added and gives -1. An entry
    /// in the same folder as the last one shares its folder text.
    qsizetype Add(std::unique_ptr<TRenFile> entry);
    TRenFile* AddFile(const QString& path, void* node = nullptr);
    TRenFile* AddFile(const QString& path, const ItemStat& facts, void* node = nullptr);
    TRenFile* AddFile(const QString& folder, QString&& name, const ItemStat& facts, void* node = nullptr);
    qsizetype Count() const { return qsizetype(m_entries.size()); }
    TRenFile* Items(qsizetype index) const { return m_entries[size_t(index)].get(); }
    /// The entries as the list holds them now. The pointers stay good while entries are
    /// appended (as a path arriving during a pass is), so threads of a pass use these.
    std::vector<TRenFile*> Snapshot() const;
    /// Takes the entry out of the list and frees it.
    void Remove(TRenFile* entry);
    /// Takes every entry the test picks out of the list and frees it, in one pass.
    void RemoveWhere(const std::function<bool(const TRenFile&)>& doomed);
    void Clear();
    qint64 TotalSize() const { return m_totalSize; }

    /// Orders by ascending Position; positions are unique after a sync.
    void SortByPosition();
    /// Gives the entry of the n-th row Position n and the row's check as its mark,
    /// then takes the row order.
    void SyncWithTable(std::span<const TTableRow> rows);

    /// Validates every marked entry, clears the state of the others, and makes every
    /// entry whose target an earlier valid entry holds a duplicate. True when none
    /// ended invalid.
    bool ValidateAll();

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::unique_ptr<TRenFile>> m_entries;
    qint64 m_totalSize = 0;
};
