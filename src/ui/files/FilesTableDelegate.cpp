#include "ui/files/FilesTableDelegate.h"

#include "app/FilesTableModel.h"
#include "ui/Contrast.h"
#include "ui/Icons.h"

FilesTableDelegate::FilesTableDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    for (int image = 0; image < int(m_stateIcons.size()); ++image)
        m_stateIcons[size_t(image)] = StateIcon(image);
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
        if (ContrastRatio(red, highlight) >= kReadableContrast)
            option->palette.setColor(QPalette::HighlightedText, red);
    }
}
