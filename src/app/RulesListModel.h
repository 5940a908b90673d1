#pragma once

#include <QAbstractTableModel>

class RuleList;

/// The rules list as a table: "*" (the row's number and its check box), "Правило" (the
/// type name) and "Оператор" (the statement). The Config strings are never shown.
class RulesListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { rcNumber, rcRule, rcStatement, kRulesColumnCount };

    explicit RulesListModel(RuleList& rules, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    RuleList& m_rules;
};
