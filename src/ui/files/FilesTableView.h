#pragma once

#include "metatags/MetaTagCatalogue.h"

#include "app/FilesTableColumns.h"

#include <QAccessible>
#include <QMenu>
#include <QPointer>
#include <QTableView>

#include <vector>

class FilesSelectionModel;
class FilesTableModel;

/// The files table `VST_Files`: rows of check boxes and texts, several selected at once,
/// right-click selecting the row under the mouse, a header to resize, fit, reorder, sort
/// and hide columns by (its menu `VTHPopupMenu_Files`), new names edited in place (F2),
/// rows dragged within the table and files dropped from the desktop.
class FilesTableView : public QTableView
{
    Q_OBJECT

public:
    explicit FilesTableView(FilesTableModel& model, QWidget* parent = nullptr);

    /// The table's pop-up menu (its actions are added by the window's commands).
    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    /// Null while a new name is being edited: the menu is taken away then, and so are the
    /// shortcuts of its actions.
    QMenu* popupMenu() const { return m_popupTakenAway ? nullptr : m_popup.data(); }

    /// Opens the editor over the focused row's new name; false when there is no such row
    /// or the column is hidden.
    bool editNewName();

    /// The rows selected, from top to bottom.
    std::vector<int> selectedRows() const;
    bool isRowSelected(int row) const;
    bool anyRowSelected() const;
    /// Replaces the selection with the rows whose flag is set.
    void selectOnly(const std::vector<char>& rows);
    /// Moves the focus to the row and shows it; the selection stays as it is.
    void focusRow(int row);

    TableColumnLayout columnLayout() const;
    /// Restores a FilesTableColumns text; one without any integer leaves the layout.
    void setColumnLayout(const QString& text);
    /// Column 0 becomes 45 pixels wide (wider when its caption needs it), any other visible
    /// one 10 wider than the larger of its caption plus 10 and its widest cell text.
    void FitColumns();
    /// Shares the client width among the visible columns, the rest to the first of them.
    void SpreadColumns();

Q_SIGNALS:
    /// Files and folders dropped from outside, in the order they came.
    void filesDropped(const QStringList& paths);
    /// Rows were moved by dragging.
    void rowsDragged();
    /// The header menu chose the tag the meta tag column shows.
    void metaTagColumnChosen(TMetaTagType tag);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndexList selectedIndexes() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showHeaderMenu(const QPoint& position);
    void tellScreenReader(QAccessible::Event type, const QModelIndex& cell);
    void setPopupShortcutsEnabled(bool enabled);
    bool isOwnRowDrag(const QDropEvent& event) const;
    int widestCellText(int column) const;

    FilesTableModel& m_model;
    FilesSelectionModel* m_selection;
    QPointer<QMenu> m_popup;
    bool m_popupTakenAway = false;
    std::vector<QPointer<QAction>> m_heldActions; // disabled while the editor is open
};
