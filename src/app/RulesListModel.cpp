#include "app/RulesListModel.h"

#include "rules/RuleList.h"

using namespace Qt::Literals::StringLiterals;

RulesListModel::RulesListModel(RuleList& rules, QObject* parent) : QAbstractTableModel(parent), m_rules(rules)
{
    // The list tells only that its rows changed, after the change; every row is new then.
    connect(&m_rules, &RuleList::RulesChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int RulesListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rules.Count();
}

int RulesListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRulesColumnCount;
}

QVariant RulesListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rules.Count())
        return {};
    const RuleItem& item = m_rules.Item(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case rcNumber: return QString::number(index.row() + 1);
        case rcRule: return item.Name;
        case rcStatement: return item.Statement;
        default: return {};
        }
    }
    if (role == Qt::CheckStateRole && index.column() == rcNumber)
        return item.Enabled ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ToolTipRole && index.column() == rcStatement)
        return item.Statement;
    return {};
}

bool RulesListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != rcNumber || role != Qt::CheckStateRole)
        return false;
    m_rules.SetRuleEnabled(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant RulesListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case rcNumber: return u"*"_s;
    case rcRule: return tr("Правило");
    case rcStatement: return tr("Оператор");
    default: return {};
    }
}

Qt::ItemFlags RulesListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == rcNumber)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
