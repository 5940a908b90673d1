#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

#include <array>

class FilesSelectionModel;

/// Paints the files table's cells: the state icon in column 0, changed new names in pure
/// red, no focus rectangle, and the rows of the table's own selection as selected.
class FilesTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FilesTableDelegate(const FilesSelectionModel& selection, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const FilesSelectionModel& m_selection;
    std::array<QIcon, 7> m_stateIcons;
};
