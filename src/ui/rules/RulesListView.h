#pragma once

#include <QMenu>
#include <QPointer>
#include <QTreeView>

class RuleList;
class RulesListModel;

/// The rules list `ListView_Rules`: a check box per row, one selected row at most, the
/// columns "*", "Правило" and "Оператор", rows dragged within the list.
class RulesListView : public QTreeView
{
    Q_OBJECT

public:
    RulesListView(RuleList& rules, QWidget* parent = nullptr);

    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    QMenu* popupMenu() const { return m_popup; }

    /// The selected row, -1 when none is.
    int selectedRule() const;
    void selectRule(int row);
    /// The last column fills what the others leave of the client width.
    void FitRuleColumns();

    /// Where a drop at this point puts the dragged row: the row under the point; the last
    /// row below the last row, or in empty space lower than the top of the first row;
    /// otherwise the first row.
    int dropTargetRow(const QPoint& position) const;

Q_SIGNALS:
    /// A double click: the window edits the selected rule, or adds one when none is.
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isOwnRowDrag(const QDropEvent& event) const;

    RuleList& m_rules;
    RulesListModel* m_model;
    QPointer<QMenu> m_popup;
};
