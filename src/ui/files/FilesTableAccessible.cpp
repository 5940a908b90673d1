#include "ui/files/FilesTableAccessible.h"

#include "ui/files/FilesTableView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace {

std::vector<int> shownColumnsOf(const QTableView& view)
{
    const QHeaderView& header = *view.horizontalHeader();
    std::vector<int> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!header.isSectionHidden(column))
            columns.push_back(column);
    }
    return columns;
}

/// Where on the screen a rectangle of the widget lies.
QRect onScreen(const QWidget& widget, QRect rect)
{
    return rect.translated(widget.mapToGlobal(QPoint(0, 0)));
}

/// One cell of an entry's row. Like its number, it names a place in the table (a row and
/// a shown column), whatever entry and model column are there now.
class Cell final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    Cell(FilesTableAccessible& table, int row, int position)
        : m_table(table), m_row(row), m_position(position)
    {
    }

    bool isValid() const override { return index().isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name: {
            const QString told = index().data(Qt::AccessibleTextRole).toString();
            return told.isEmpty() ? index().data(Qt::DisplayRole).toString() : told;
        }
        case QAccessible::Description: return index().data(Qt::AccessibleDescriptionRole).toString();
        default: return {};
        }
    }

    QRect rect() const override
    {
        const QTableView& view = m_table.view();
        return onScreen(*view.viewport(), view.visualRect(index()));
    }

    QAccessible::State state() const override
    {
        const QTableView& view = m_table.view();
        const QModelIndex cell = index();
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = view.hasFocus()
                        && FilesTableAccessible::childIndex(view, view.currentIndex())
                               == FilesTableAccessible::childIndex(view, cell);
        state.invisible = !view.viewport()->rect().intersects(view.visualRect(cell));
        const Qt::ItemFlags flags = cell.flags();
        if (flags & Qt::ItemIsUserCheckable) {
            state.checkable = true;
            state.checked = cell.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        }
        state.editable = flags.testFlag(Qt::ItemIsEditable);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return isValid() && m_table.view().isRowSelected(m_row); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {m_table.child(m_position)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_position; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &m_table; }

private:
    QModelIndex index() const
    {
        const std::vector<int> columns = m_table.shownColumns();
        return size_t(m_position) < columns.size() && m_row < m_table.rowCount()
                   ? m_table.view().model()->index(m_row, columns[size_t(m_position)])
                   : QModelIndex();
    }

    FilesTableAccessible& m_table;
    const int m_row;
    const int m_position; // among the shown columns
};

/// The caption of a shown column, named by its place as the cells are.
class HeaderCell final : public QAccessibleInterface
{
public:
    HeaderCell(FilesTableAccessible& table, int position) : m_table(table), m_position(position) {}

    bool isValid() const override { return column() >= 0; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && isValid()
                   ? m_table.view().model()->headerData(column(), Qt::Horizontal).toString()
                   : QString();
    }

    QRect rect() const override
    {
        const QHeaderView& header = *m_table.view().horizontalHeader();
        return onScreen(header, QRect(header.sectionViewportPosition(column()), 0,
                                      header.sectionSize(column()), header.height()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_table.view().horizontalHeader()->isVisible();
        return state;
    }

private:
    int column() const
    {
        const std::vector<int> columns = m_table.shownColumns();
        return size_t(m_position) < columns.size() ? columns[size_t(m_position)] : -1;
    }

    FilesTableAccessible& m_table;
    const int m_position; // among the shown columns
};

QAccessibleInterface* filesTableFactory(const QString& key, QObject* object)
{
    auto* view = qobject_cast<FilesTableView*>(object);
    return view && key == u"FilesTableView" ? new FilesTableAccessible(*view) : nullptr;
}

} // namespace

FilesTableAccessible::FilesTableAccessible(FilesTableView& view)
    : QAccessibleWidget(&view, QAccessible::Table), m_view(view)
{
    // The interface may be made before the view has its model (a name set in the view's
    // constructor makes it), so only the header is watched here; model changes come
    // through modelChange while a reader listens. Cells read their place afresh each
    // time, so what is forgotten here is only what a reader was told before.
    m_watches = {
        QObject::connect(view.horizontalHeader(), &QHeaderView::sectionMoved, [this] { forgetChildren(); }),
        // A section is hidden or shown by a size of 0 or from 0.
        QObject::connect(view.horizontalHeader(), &QHeaderView::sectionResized,
                         [this](int, int oldSize, int newSize) {
                             if ((oldSize == 0) != (newSize == 0))
                                 forgetChildren();
                         }),
    };
}

FilesTableAccessible::~FilesTableAccessible()
{
    for (const QMetaObject::Connection& watch : m_watches)
        QObject::disconnect(watch);
    forgetChildren();
}

void FilesTableAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&filesTableFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

int FilesTableAccessible::childIndex(const QTableView& view, const QModelIndex& index)
{
    const std::vector<int> columns = shownColumnsOf(view);
    if (!index.isValid() || columns.empty())
        return -1;
    const auto found = std::find(columns.begin(), columns.end(), index.column());
    const int position = found == columns.end() ? 0 : int(found - columns.begin());
    // Row 0 of the children is the header.
    return (index.row() + 1) * int(columns.size()) + position;
}

std::vector<int> FilesTableAccessible::shownColumns() const { return shownColumnsOf(m_view); }

void FilesTableAccessible::forgetChildren()
{
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
}

QAccessible::State FilesTableAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

int FilesTableAccessible::columnCount() const { return int(shownColumns().size()); }

int FilesTableAccessible::rowCount() const { return m_view.model() ? m_view.model()->rowCount() : 0; }

int FilesTableAccessible::childCount() const { return (rowCount() + 1) * columnCount(); }

QAccessibleInterface* FilesTableAccessible::child(int index) const
{
    const std::vector<int> columns = shownColumns();
    if (index < 0 || columns.empty() || index >= (rowCount() + 1) * int(columns.size()))
        return nullptr;
    if (const auto known = m_children.constFind(index); known != m_children.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto* self = const_cast<FilesTableAccessible*>(this);
    const int row = index / int(columns.size()) - 1;
    const int position = index % int(columns.size());
    QAccessibleInterface* made = row < 0 ? static_cast<QAccessibleInterface*>(new HeaderCell(*self, position))
                                         : new Cell(*self, row, position);
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int FilesTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it)
        if (it.value() == id)
            return it.key();
    return -1;
}

QAccessibleInterface* FilesTableAccessible::childAt(int x, int y) const
{
    const QPoint inViewport = m_view.viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = m_view.indexAt(inViewport);
    return index.isValid() ? child(childIndex(m_view, index)) : nullptr;
}

QAccessibleInterface* FilesTableAccessible::focusChild() const
{
    return m_view.hasFocus() ? child(childIndex(m_view, m_view.currentIndex())) : nullptr;
}

void* FilesTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* FilesTableAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return nullptr;
    return child((row + 1) * columnCount() + column);
}

QList<int> FilesTableAccessible::selectedRows() const
{
    // Not QItemSelectionModel::selectedRows, which is quadratic in the selection's ranges.
    const std::vector<int> rows = m_view.selectedRows();
    return QList<int>(rows.begin(), rows.end());
}

int FilesTableAccessible::selectedRowCount() const { return int(selectedRows().size()); }

int FilesTableAccessible::selectedCellCount() const { return selectedRowCount() * columnCount(); }

QList<QAccessibleInterface*> FilesTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const int columns = columnCount();
    for (int row : selectedRows())
        for (int column = 0; column < columns; ++column)
            cells.append(cellAt(row, column));
    return cells;
}

QString FilesTableAccessible::columnDescription(int column) const
{
    const std::vector<int> columns = shownColumns();
    if (column < 0 || size_t(column) >= columns.size())
        return {};
    return m_view.model()->headerData(columns[size_t(column)], Qt::Horizontal).toString();
}

bool FilesTableAccessible::isRowSelected(int row) const { return m_view.isRowSelected(row); }

bool FilesTableAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    m_view.selectionModel()->select(m_view.model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

bool FilesTableAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    m_view.selectionModel()->select(m_view.model()->index(row, 0),
                                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}
