#include "ui/files/FilesTableView.h"

#include "app/FilesTableModel.h"
#include "metatags/MetaTagCatalogue.h"
#include "ui/DesignPixels.h"
#include "ui/DroppedFiles.h"
#include "ui/OwnRowDrag.h"
#include "ui/files/FilesSelectionModel.h"
#include "ui/files/FilesTableAccessible.h"
#include "ui/files/FilesTableDelegate.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows dragged within the table carry nothing: only this table takes them.
const QString kRowsMime = u"application/x-morvane-table-rows"_s;

constexpr int kDesignColumnWidth = 168;
constexpr int kStateColumnWidth = 45;
// Beyond this many rows, FitColumns measures the longest texts only.
constexpr int kMeasuredRows = 2000;
// The meta tag column reads a file for each value it measures.
constexpr int kMeasuredMetaTagRows = 50;

void collectActions(const QMenu& menu, std::vector<QAction*>& actions)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        actions.push_back(action);
        if (action->menu())
            collectActions(*action->menu(), actions);
    }
}

} // namespace

FilesTableView::FilesTableView(FilesTableModel& model, QWidget* parent) : QTableView(parent), m_model(model)
{
    // Before anything is told to a screen reader, which makes the table's interface.
    FilesTableAccessible::install();
    setObjectName(u"VST_Files"_s);
    setAccessibleName(tr("Файлы"));
    setModel(&m_model);
    QItemSelectionModel* qtSelection = selectionModel();
    m_selection = new FilesSelectionModel(m_model, this);
    setSelectionModel(m_selection);
    delete qtSelection;
    setItemDelegate(new FilesTableDelegate(*m_selection, this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + designPixels(*this, 5));

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int column = 0; column < kFilesColumnCount; ++column) {
        header->resizeSection(column, designPixels(*this, kDesignColumnWidth));
        header->setSectionHidden(column, column != fcState && column != fcName && column != fcNewName);
    }
    connect(header, &QHeaderView::customContextMenuRequested, this, &FilesTableView::showHeaderMenu);
    // A click sorts at once; the model keeps the sort column, the header shows it.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (column >= 0 && (column != m_model.SortColumn() || order != m_model.SortOrder()))
            m_model.sort(column, order);
    });
    connect(&m_model, &FilesTableModel::sortChanged, this, [header](int column, Qt::SortOrder order) {
        if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order)
            header->setSortIndicator(column, order);
    });
}

bool FilesTableView::editNewName()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || isColumnHidden(fcNewName))
        return false;
    const QModelIndex cell = current.siblingAtColumn(fcNewName);
    scrollTo(cell);
    return edit(cell, AllEditTriggers, nullptr);
}

bool FilesTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && !m_popupTakenAway) {
        m_popupTakenAway = true;
        setPopupShortcutsEnabled(false);
    }
    return opened;
}

void FilesTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // QTableView's own focus event numbers cells by model column, hidden ones included.
    QAbstractItemView::currentChanged(current, previous);
    tellScreenReader(QAccessible::Focus, current);
}

void FilesTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The selection tells a span of rows that may have changed, not the rows: a reader is
    // told that the selection within the table changed, and asks it again.
    QAbstractItemView::selectionChanged(selected, deselected);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    }
}

void FilesTableView::tellScreenReader(QAccessible::Event type, const QModelIndex& cell)
{
    if (!QAccessible::isActive() || !cell.isValid())
        return;
    const int child = FilesTableAccessible::childIndex(*this, cell);
    if (child < 0)
        return;
    QAccessibleEvent event(this, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void FilesTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (m_popupTakenAway) {
        m_popupTakenAway = false;
        setPopupShortcutsEnabled(true);
    }
}

void FilesTableView::setPopupShortcutsEnabled(bool enabled)
{
    if (!enabled) {
        m_heldActions.clear();
        if (!m_popup)
            return;
        std::vector<QAction*> actions;
        collectActions(*m_popup, actions);
        for (QAction* action : actions) {
            if (action->isEnabled()) {
                action->setEnabled(false);
                m_heldActions.emplace_back(action);
            }
        }
        return;
    }
    for (const QPointer<QAction>& action : m_heldActions)
        if (action)
            action->setEnabled(true);
    m_heldActions.clear();
}

std::vector<int> FilesTableView::selectedRows() const { return m_selection->selectedRows(); }

bool FilesTableView::isRowSelected(int row) const { return m_selection->isRowSelected(row); }

bool FilesTableView::anyRowSelected() const { return m_selection->anyRowSelected(); }

void FilesTableView::selectOnly(const std::vector<char>& rows) { m_selection->selectOnly(rows); }

QModelIndexList FilesTableView::selectedIndexes() const
{
    QModelIndexList cells;
    const int columns = m_model.columnCount();
    for (int row : selectedRows())
        for (int column = 0; column < columns; ++column)
            if (!isColumnHidden(column))
                cells.append(m_model.index(row, column));
    return cells;
}

void FilesTableView::focusRow(int row)
{
    if (row < 0 || row >= m_model.rowCount())
        return;
    const QModelIndex index = m_model.index(row, horizontalHeader()->logicalIndex(0));
    // Focus only: a row that gets selected here would be deleted by the next Del unchosen.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
}

void FilesTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && !isRowSelected(index.row()))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
        else if (index.isValid())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        event->accept();
        return;
    }
    // Qt decides what a press does (keep a selection to drag it, or select anew) by asking
    // its own selection about the row pressed.
    const FilesSelectionModel::ShownToQt pressed(*m_selection, indexAt(event->position().toPoint()));
    QTableView::mousePressEvent(event);
}

void FilesTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const FilesSelectionModel::ShownToQt released(*m_selection, indexAt(event->position().toPoint()));
    QTableView::mouseReleaseEvent(event);
}

void FilesTableView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = popupMenu())
        menu->popup(event->globalPos());
    event->accept();
}

void FilesTableView::showHeaderMenu(const QPoint& position)
{
    QHeaderView* header = horizontalHeader();
    QMenu menu(this);
    menu.setObjectName(u"VTHPopupMenu_Files"_s);
    for (int column = 0; column < kFilesColumnCount; ++column) {
        QAction* item = menu.addAction(FilesTableModel::ColumnCaption(column));
        item->setCheckable(true);
        item->setChecked(!header->isSectionHidden(column));
        item->setEnabled(column != fcState);
        connect(item, &QAction::toggled, this, [this, header, column](bool shown) {
            header->setSectionHidden(column, !shown);
            if (!shown && column == m_model.SortColumn())
                m_model.DropSort();
        });
    }
    // Which tag the meta tag column shows: one of the catalogue, the current one checked.
    QMenu* tags = menu.addMenu(tr("Мета тэг столбца"));
    tags->setObjectName(u"PopupMenu_MetaTagColumn"_s);
    for (const TMetaTagRecord& tag : MetaTagCatalogue) {
        QAction* item = tags->addAction(QString(tag.Name));
        item->setCheckable(true);
        item->setChecked(tag.TagType == m_model.MetaTagColumn());
        item->setStatusTip(QString(tag.Description));
        connect(item, &QAction::triggered, this, [this, header, type = tag.TagType] {
            Q_EMIT metaTagColumnChosen(type);
            header->setSectionHidden(fcMetaTag, false);
        });
    }
    menu.addSeparator();
    menu.addAction(tr("Отменить сортировку"), &m_model, &FilesTableModel::DropSort);
    menu.exec(header->mapToGlobal(position));
}

TableColumnLayout FilesTableView::columnLayout() const
{
    const QHeaderView* header = horizontalHeader();
    TableColumnLayout layout;
    for (int visual = 0; visual < kFilesColumnCount; ++visual)
        layout.order.append(header->logicalIndex(visual));
    for (int column = 0; column < kFilesColumnCount; ++column)
        layout.visible.append(!header->isSectionHidden(column));
    return layout;
}

void FilesTableView::setColumnLayout(const QString& text)
{
    TableColumnLayout layout = columnLayout();
    ApplyFilesTableColumns(layout, text);
    QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < kFilesColumnCount; ++visual)
        header->moveSection(header->visualIndex(layout.order[visual]), visual);
    for (int column = 0; column < kFilesColumnCount; ++column)
        header->setSectionHidden(column, !layout.visible[column]);
}

int FilesTableView::widestCellText(int column) const
{
    const auto rows = m_model.Rows();
    const QFontMetrics metrics = fontMetrics();
    const auto widthOf = [&](TRenFile* entry) {
        return metrics.horizontalAdvance(FilesTableModel::CellText(*entry, column));
    };
    int widest = 0;
    if (column == fcMetaTag) {
        // Each value is read from its file: the first rows stand for the rest.
        for (int row = 0; row < std::min(m_model.rowCount(), kMeasuredMetaTagRows); ++row)
            widest = std::max(widest,
                              metrics.horizontalAdvance(m_model.data(m_model.index(row, column)).toString()));
        return widest;
    }
    if (rows.size() <= size_t(kMeasuredRows)) {
        for (TRenFile* entry : rows)
            widest = std::max(widest, widthOf(entry));
        return widest;
    }
    // A million rows measured one by one would take seconds: the widest text is among
    // the longest ones.
    std::vector<std::pair<qsizetype, TRenFile*>> longest;
    longest.reserve(rows.size());
    for (TRenFile* entry : rows)
        longest.emplace_back(FilesTableModel::CellText(*entry, column).size(), entry);
    std::nth_element(longest.begin(), longest.begin() + kMeasuredRows, longest.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < kMeasuredRows; ++i)
        widest = std::max(widest, widthOf(longest[size_t(i)].second));
    return widest;
}

void FilesTableView::FitColumns()
{
    QHeaderView* header = horizontalHeader();
    const QFontMetrics metrics = fontMetrics();
    // Room for the check box and the state icon beside it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) * 2 + 2;
    for (int column = 0; column < kFilesColumnCount; ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int caption =
            metrics.horizontalAdvance(m_model.headerData(column, Qt::Horizontal).toString()) + 10;
        if (column == fcState) {
            // The state column holds a check box and an icon; its caption is not cut either.
            header->resizeSection(column, std::max(designPixels(*this, kStateColumnWidth), caption + 10));
            continue;
        }
        header->resizeSection(column, std::max(caption, widestCellText(column) + margin) + 10);
    }
    // The new names are what the user came to read: they get the width nothing else needs.
    const int slack = viewport()->width() - header->length();
    if (slack > 0 && !header->isSectionHidden(fcNewName))
        header->resizeSection(fcNewName, header->sectionSize(fcNewName) + slack);
}

void FilesTableView::SpreadColumns()
{
    QHeaderView* header = horizontalHeader();
    std::vector<int> shown;
    for (int column = 0; column < kFilesColumnCount; ++column)
        if (!header->isSectionHidden(column))
            shown.push_back(column);
    if (shown.empty())
        return;
    const int width = viewport()->width();
    const int each = width / int(shown.size());
    for (int column : shown)
        header->resizeSection(column, each);
    header->resizeSection(shown.front(), width - (int(shown.size()) - 1) * each);
}

void FilesTableView::startDrag(Qt::DropActions)
{
    if (!anyRowSelected())
        return;
    startOwnRowDrag(*this, kRowsMime);
}

bool FilesTableView::isOwnRowDrag(const QDropEvent& event) const
{
    return ::isOwnRowDrag(event, *this, kRowsMime);
}

void FilesTableView::dragEnterEvent(QDragEnterEvent* event)
{
    if (isOwnRowDrag(*event)) {
        setState(DraggingState);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (event->source() == nullptr && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FilesTableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isOwnRowDrag(*event)) {
        if (event->source() == nullptr && event->mimeData()->hasUrls())
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    // Near the edges the table scrolls, as a long table needs for a drag.
    const int edge = designPixels(*this, 16);
    QScrollBar* bar = verticalScrollBar();
    if (position.y() < edge)
        bar->setValue(bar->value() - 1);
    else if (position.y() > viewport()->height() - edge)
        bar->setValue(bar->value() + 1);
    if (indexAt(position).isValid()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void FilesTableView::dropEvent(QDropEvent* event)
{
    setState(NoState);
    if (!isOwnRowDrag(*event)) {
        const QStringList paths = droppedFiles(*event->mimeData());
        if (event->source() == nullptr && !paths.isEmpty()) {
            event->acceptProposedAction();
            Q_EMIT filesDropped(paths);
        }
        return;
    }
    const QPoint position = event->position().toPoint();
    const QModelIndex target = indexAt(position);
    if (!target.isValid()) {
        event->ignore();
        return;
    }
    const QRect cell = visualRect(target);
    const int before = position.y() < cell.center().y() ? target.row() : target.row() + 1;
    m_model.MoveRows(selectedRows(), before);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    Q_EMIT rowsDragged();
}
