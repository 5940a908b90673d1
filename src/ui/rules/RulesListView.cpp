#include "ui/rules/RulesListView.h"

#include "app/RulesListModel.h"
#include "rules/RuleList.h"
#include "ui/DesignPixels.h"
#include "ui/OwnRowDrag.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRuleMime = u"application/x-morvane-rule-row"_s;

} // namespace

RulesListView::RulesListView(RuleList& rules, QWidget* parent)
    : QTreeView(parent), m_rules(rules), m_model(new RulesListModel(rules, this))
{
    setObjectName(u"ListView_Rules"_s);
    setAccessibleName(tr("Правила"));
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(false);
    QHeaderView* columns = header();
    columns->setStretchLastSection(false);
    columns->setSectionsMovable(false);
    columns->resizeSection(RulesListModel::rcNumber, designPixels(*this, 30 + 16));
    columns->resizeSection(RulesListModel::rcRule, designPixels(*this, 80));
    columns->resizeSection(RulesListModel::rcStatement, designPixels(*this, 395));
}

int RulesListView::selectedRule() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void RulesListView::selectRule(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void RulesListView::FitRuleColumns()
{
    QHeaderView* header = this->header();
    const int last = RulesListModel::kRulesColumnCount - 1;
    int others = 0;
    for (int column = 0; column < last; ++column)
        others += header->sectionSize(column);
    header->resizeSection(last, std::max(0, viewport()->width() - others));
}

void RulesListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    FitRuleColumns();
}

void RulesListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

void RulesListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_popup)
        m_popup->popup(event->globalPos());
    event->accept();
}

int RulesListView::dropTargetRow(const QPoint& position) const
{
    const int count = m_model->rowCount();
    if (count == 0)
        return -1;
    const QModelIndex under = indexAt(position);
    if (under.isValid())
        return under.row();
    const QRect first = visualRect(m_model->index(0, 0));
    const QRect last = visualRect(m_model->index(count - 1, 0));
    if (position.y() > last.bottom() || position.y() > first.top())
        return count - 1;
    return 0;
}

void RulesListView::startDrag(Qt::DropActions)
{
    if (selectedRule() < 0)
        return;
    startOwnRowDrag(*this, kRuleMime);
}

bool RulesListView::isOwnRowDrag(const QDropEvent& event) const
{
    return ::isOwnRowDrag(event, *this, kRuleMime);
}

void RulesListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (isOwnRowDrag(*event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void RulesListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (isOwnRowDrag(*event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void RulesListView::dropEvent(QDropEvent* event)
{
    setState(NoState);
    const int from = selectedRule();
    const int to = dropTargetRow(event->position().toPoint());
    if (!isOwnRowDrag(*event) || from < 0 || to < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    m_rules.MoveRuleItem(from, to);
    selectRule(to);
}
