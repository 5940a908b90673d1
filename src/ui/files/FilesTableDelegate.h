#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

#include <array>

/// Paints the files table's cells: the state icon in column 0, changed new names in pure
/// red, and no focus rectangle.
class FilesTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FilesTableDelegate(QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::array<QIcon, 7> m_stateIcons;
};
