#pragma once

#include <QItemSelectionModel>

#include <utility>
#include <vector>

class FilesTableModel;
class TRenFile;

/// The files table's selection, one flag per row. Qt's own selection model keeps a list of
/// ranges and walks all of them for every cell it paints, so a scattered selection of a
/// long table (every other row of a million) takes seconds to make and to paint; here each
/// question is one look-up. Whole rows are selected, as the table selects them.
///
/// Commands follow Qt's rules (Clear, Select, Deselect, Toggle, and Current replacing the
/// part made since the last command without it), so the mouse and the keys select what
/// they select in any table. The base class holds no rows: its non-virtual questions
/// (isSelected, selection, selectedRows, hasSelection) do not tell the selection, so ask
/// IsRowSelected and SelectedRows; its clearSelection works. selectionChanged carries the
/// span of rows that may have changed, not the exact rows.
class FilesSelectionModel final : public QItemSelectionModel
{
    Q_OBJECT

public:
    FilesSelectionModel(FilesTableModel& model, QObject* parent);

    bool isRowSelected(int row) const;
    bool anyRowSelected() const;
    /// The rows selected, from top to bottom.
    std::vector<int> selectedRows() const;
    /// Replaces the selection with the rows whose flag is set, in one step, as a Clear and
    /// Select command would.
    void selectOnly(const std::vector<char>& rows);

    /// Lets Qt's own code see, for the while it lives, whether one row is selected: the
    /// view's mouse handling asks the base class about the row under the mouse.
    class ShownToQt
    {
    public:
        ShownToQt(FilesSelectionModel& selection, const QModelIndex& index);
        ~ShownToQt();
        ShownToQt(const ShownToQt&) = delete;
        ShownToQt& operator=(const ShownToQt&) = delete;

    private:
        FilesSelectionModel& m_selection;
    };

    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void clear() override;

private:
    using Runs = std::vector<std::pair<int, int>>; // first and last row of each run
    bool inCurrent(int row) const { return size_t(row) < m_inCurrent.size() && m_inCurrent[size_t(row)]; }
    bool committed(int row) const { return size_t(row) < m_committed.size() && m_committed[size_t(row)]; }
    void finalize();
    void dropCurrent();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void keepEntries();
    void restoreEntries();
    void clearFlags();
    void announce(int first, int last);
    void keepBaseClearable();

    FilesTableModel& m_model;
    std::vector<char> m_committed;
    // The part made by the last command, kept apart while later ones carry Current.
    Runs m_current;
    std::vector<char> m_inCurrent;
    QItemSelectionModel::SelectionFlags m_currentCommand;
    std::vector<TRenFile*> m_keptEntries; // the selected entries while the rows reorder
};
