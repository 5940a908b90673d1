#include "ui/files/FilesTableDelegate.h"

#include "app/FilesTableModel.h"
#include "ui/Contrast.h"
#include "ui/Icons.h"
#include "ui/files/FilesSelectionModel.h"

#include <QApplication>

FilesTableDelegate::FilesTableDelegate(const FilesSelectionModel& selection, QObject* parent)
    : QStyledItemDelegate(parent), m_selection(selection)
{
    for (int image = 0; image < int(m_stateIcons.size()); ++image)
        m_stateIcons[size_t(image)] = stateIcon(image);
}

void FilesTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    if (!m_selection.isRowSelected(index.row())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The view asked Qt's selection, which holds no rows: the row's panel is drawn here as
    // the view draws it for a selected cell.
    QStyleOptionViewItem selected = option;
    selected.state |= QStyle::State_Selected;
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &selected, painter, view);
    QStyledItemDelegate::paint(painter, selected, index);
}

void FilesTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    const QVariant image = index.data(FilesTableModel::StateImageRole);
    if (image.isValid()) {
        option->icon = m_stateIcons[size_t(std::clamp(image.toInt(), 0, 6))];
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
    if (index.data(FilesTableModel::ChangedNameRole).toBool()) {
        const QColor red(255, 0, 0);
        option->palette.setColor(QPalette::Text, red);
        // On the selection red reads only where it stands out from the highlight.
        const QColor highlight = option->palette.color(QPalette::Highlight);
        if (contrastRatio(red, highlight) >= kReadableContrast)
            option->palette.setColor(QPalette::HighlightedText, red);
    }
}
