#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>

#include <vector>

class FilesTableView;
class QModelIndex;
class QTableView;

/// The files table as a screen reader reads it: a header row, then one row per entry, each
/// with the columns the user sees, in the order they are shown. Hidden columns are not
/// there at all, so cell numbers differ from model columns: the view's focus events
/// are sent with ChildIndex, never with Qt's own numbering.
class FilesTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit FilesTableAccessible(FilesTableView& view);
    ~FilesTableAccessible() override;
    FilesTableAccessible(const FilesTableAccessible&) = delete;
    FilesTableAccessible& operator=(const FilesTableAccessible&) = delete;

    /// Makes every files table read through this interface; call before the first table.
    static void install();
    /// The child number of the cell at `index`; a cell of a hidden column stands for the
    /// row's first shown cell. -1 when the row shows no cell.
    static int childIndex(const QTableView& view, const QModelIndex& index);

    QAccessible::State state() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetChildren(); }

    FilesTableView& view() const { return m_view; }
    /// The model columns shown, from left to right.
    std::vector<int> shownColumns() const;

private:
    /// The rows, the shown columns or their order changed: every cell made so far is stale.
    void forgetChildren();

    FilesTableView& m_view;
    std::vector<QMetaObject::Connection> m_watches;
    mutable QHash<int, QAccessible::Id> m_children; // by child number
};
