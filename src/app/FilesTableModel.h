#pragma once

#include "core/Adding.h"
#include "core/TRenFiles.h"
#include "metatags/TMetaTagReader.h"
#include "util/NameOrder.h"

#include <QAbstractTableModel>

#include <QHash>

#include <functional>
#include <span>
#include <vector>

/// The files table's columns by index; the index is also what the column layout stores.
enum FilesColumn : int {
    fcState,
    fcPath,
    fcFolder,
    fcName,
    fcNewName,
    fcSize,
    fcCreated,
    fcModified,
    fcExtension,
    fcNameDigits,
    fcPathDigits,
    fcNameLength,
    fcNewNameLength,
    fcMetaTag, // the value of one meta tag the user chose
    kFilesColumnCount
};

/// The files table over the entries: one row per entry, no object per row. A row's check
/// box is its entry's Marked; the row order is the table's own until a sync hands it to the
/// list. Each entry's Node holds its row, kept true through sorting, moving and deleting.
class FilesTableModel : public QAbstractTableModel, public FilesTable
{
    Q_OBJECT

public:
    enum Role {
        /// Column 0: the position of the entry's state icon among the seven.
        StateImageRole = Qt::UserRole + 1,
        /// Column 4: the new name differs from the name other than in letter case.
        ChangedNameRole,
    };

    explicit FilesTableModel(TRenFiles& files, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static QString ColumnCaption(int column);
    static Qt::Alignment ColumnAlignment(int column);
    /// The cell's text as the table shows it (line breaks and other control characters
    /// as visible symbols, so every name reads on one line).
    static QString CellText(TRenFile& entry, int column);
    /// Image position for a state: 1 failed, 2 renamed, 3 invalid, 4 valid, 5 file, 6 folder.
    static int StateImage(const TRenFile& entry);
    /// What the state icon says, for screen readers and the tool tip.
    static QString StateText(const TRenFile& entry);

    TRenFile* Entry(int row) const { return m_rows[size_t(row)]; }
    /// The row of an entry that the table shows, -1 for one it does not.
    int RowOf(const TRenFile& entry) const;
    std::span<TRenFile* const> Rows() const { return m_rows; }
    /// The rows from top to bottom with their check boxes, for the list's sync.
    std::vector<TTableRow> TableRows() const;

    /// A new last row for the entry, checked when it is marked. Inside a batch the rows
    /// are announced to the views together at the end of the outermost (or at FlushRows).
    void AddRow(TRenFile& entry) override;
    void BeginBatch() override;
    void EndBatch() override;
    /// Announces the rows appended so far in an open batch, so a long adding shows them.
    void FlushRows();

    /// Deletes the rows whose entries satisfy the test; each entry leaves the list and is freed.
    void DeleteRowsWhere(const std::function<bool(const TRenFile&)>& doomed);
    /// Detaches every row and makes one row per entry of the list, in list order.
    void Rebuild();

    /// Moves the given rows (any order) together, in table order, to stand before the row
    /// `before` (the row count to put them last).
    void MoveRows(std::vector<int> rows, int before);
    /// Puts the rows in the order given: order[i] is the row that becomes row i (a
    /// permutation of every row).
    void ReorderRows(const std::vector<int>& order);

    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }
    /// No sort column any more, ascending; rows stay where they are.
    void DropSort();

    /// While sealed the model reads no entry (a pass on other threads writes them); the
    /// views must not paint meanwhile. Unsealing refreshes every row.
    void SetSealed(bool sealed);

    /// How the name and path columns sort: the natural order takes numbers by value.
    void SetNameOrder(NameOrder order) { m_nameOrder = order; }

    /// The tag the meta tag column shows, read from each file when its row is first shown
    /// and kept until the next refresh; the options format its dates.
    void SetMetaTagColumn(TMetaTagType tag, const MetaTagOptions& options);
    TMetaTagType MetaTagColumn() const { return m_metaTag; }

    bool HighlightChangedNames() const { return m_highlightChangedNames; }
    void SetHighlightChangedNames(bool on);
    /// Every cell may have changed (after a pass over the entries).
    void RefreshAll();

Q_SIGNALS:
    /// The sort column or direction changed (also to none).
    void sortChanged(int column, Qt::SortOrder order);

private:
    /// Puts the rows in a new order (a permutation of a subset of them), keeping the
    /// views' selection and current row on the rows that stay.
    void reorderRows(std::vector<TRenFile*> rows);
    void renumberFrom(size_t first);

    TRenFiles& m_files;
    std::vector<TRenFile*> m_rows;
    size_t m_announced = 0; // rows the views know of; the rest wait for the batch's end
    int m_batchDepth = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString metaTagText(TRenFile& entry) const;

    NameOrder m_nameOrder = NameOrder::Natural;
    TMetaTagType m_metaTag = TMetaTagType::EXIF_Date;
    MetaTagOptions m_metaTagOptions;
    mutable QHash<const TRenFile*, QString> m_metaTagValues; // of the rows shown so far
    bool m_highlightChangedNames = false;
    bool m_sealed = false;
};
