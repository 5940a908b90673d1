#include "app/FilesTableModel.h"
#include "core/TRenFiles.h"
#include "ui/files/FilesSelectionModel.h"
#include "ui/files/FilesTableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Flags = QItemSelectionModel::SelectionFlags;
constexpr auto kRows = QItemSelectionModel::Rows;

/// Ten entries, "e0.txt" to "e9.txt", in a table.
struct Table
{
    Table()
    {
        for (int i = 0; i < 10; ++i)
            model.AddRow(*files.AddFile(u"/nowhere/e%1.txt"_s.arg(i)));
    }

    QList<int> rowsSelectedBy(const QItemSelectionModel& qt) const
    {
        QList<int> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            if (qt.isRowSelected(row, {}))
                rows.append(row);
        return rows;
    }

    TRenFiles files;
    FilesTableModel model{files};
};

QList<int> Rows(const std::vector<int>& rows) { return QList<int>(rows.begin(), rows.end()); }

/// The same table shown by Qt's own view and selection, as the reference.
void LikeTheFilesTable(QTableView& view, const FilesTableView& files)
{
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setDragEnabled(true);
    view.setDragDropMode(QAbstractItemView::DragDrop);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(files.verticalHeader()->defaultSectionSize());
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        view.setColumnHidden(column, files.isColumnHidden(column));
        view.setColumnWidth(column, files.columnWidth(column));
    }
    view.resize(files.size());
}

} // namespace

class TestFilesSelectionModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandsSelectWhatQtsSelectionSelects();
    void theMouseAndTheKeysSelectAsInQtsTable();
    void selectedEntriesStaySelectedWhereverTheirRowsGo();
};

void TestFilesSelectionModel::commandsSelectWhatQtsSelectionSelects()
{
    Table table;
    QItemSelectionModel qt(&table.model);
    FilesSelectionModel ours(table.model, nullptr);
    const auto rows = [&](int top, int bottom) {
        return QItemSelection(table.model.index(top, 0), table.model.index(bottom, 0));
    };
    QItemSelection twoRuns = rows(0, 2);
    twoRuns.merge(rows(5, 6), QItemSelectionModel::Select);
    const struct
    {
        const char* step;
        QItemSelection selection;
        Flags command;
    } steps[] = {
        {"a click", rows(2, 4), QItemSelectionModel::ClearAndSelect | kRows},
        {"one row more", rows(6, 6), QItemSelectionModel::Select | kRows},
        {"toggled over both", rows(3, 7), QItemSelectionModel::Toggle | kRows},
        {"a part kept apart", rows(0, 1), QItemSelectionModel::SelectCurrent | kRows},
        {"that part replaced", rows(0, 3), QItemSelectionModel::SelectCurrent | kRows},
        {"replaced by a toggle", rows(1, 2), QItemSelectionModel::ToggleCurrent | kRows},
        {"deselected", rows(5, 8), QItemSelectionModel::Deselect | kRows},
        {"two runs", twoRuns, QItemSelectionModel::Select | kRows},
        {"nothing changes", rows(9, 9), QItemSelectionModel::NoUpdate},
        {"deselected as the current part", rows(1, 1),
         QItemSelectionModel::Deselect | QItemSelectionModel::Current | kRows},
        {"cleared", QItemSelection(), QItemSelectionModel::Clear},
        {"all", rows(0, 9), QItemSelectionModel::ClearAndSelect | kRows},
        {"toggled after all", rows(4, 5), QItemSelectionModel::Toggle | kRows},
    };
    for (const auto& step : steps) {
        qt.select(step.selection, step.command);
        ours.select(step.selection, step.command);
        QCOMPARE(Rows(ours.selectedRows()), table.rowsSelectedBy(qt));
        QCOMPARE(ours.anyRowSelected(), !table.rowsSelectedBy(qt).isEmpty());
    }
    // A select command's rows are, as Qt keeps them, the part a later Current replaces.
    std::vector<char> everyOther(10, 0);
    QItemSelection sameRows;
    for (int row = 1; row < 10; row += 2) {
        everyOther[size_t(row)] = 1;
        sameRows.merge(rows(row, row), QItemSelectionModel::Select);
    }
    ours.selectOnly(everyOther);
    qt.clearSelection();
    qt.select(sameRows, QItemSelectionModel::Select | kRows);
    QCOMPARE(Rows(ours.selectedRows()), table.rowsSelectedBy(qt));
    for (QItemSelectionModel* selection : {static_cast<QItemSelectionModel*>(&ours), &qt})
        selection->select(rows(4, 5), QItemSelectionModel::SelectCurrent | kRows);
    QCOMPARE(Rows(ours.selectedRows()), table.rowsSelectedBy(qt));

    // Qt's own clearSelection reaches the rows too.
    static_cast<QItemSelectionModel&>(ours).clearSelection();
    QVERIFY(!ours.anyRowSelected());
}

void TestFilesSelectionModel::theMouseAndTheKeysSelectAsInQtsTable()
{
    Table table;
    FilesTableView files(table.model);
    files.resize(400, 300);
    QTableView qt;
    qt.setModel(&table.model);
    LikeTheFilesTable(qt, files);
    files.show();
    qt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&files));
    QVERIFY(QTest::qWaitForWindowExposed(&qt));

    const auto mouse = [&](QTest::MouseAction action, int row, Qt::KeyboardModifiers modifiers) {
        for (QTableView* view : {static_cast<QTableView*>(&files), &qt}) {
            const QPoint at = view->visualRect(table.model.index(row, fcName)).center();
            QTest::mouseEvent(action, view->viewport(), Qt::LeftButton, modifiers, at);
        }
    };
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        mouse(QTest::MouseClick, row, modifiers);
    };
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
        for (QTableView* view : {static_cast<QTableView*>(&files), &qt})
            QTest::keyClick(view, pressed, modifiers);
    };
    const struct
    {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"a click", [&] { click(1, {}); }},
        {"Ctrl and a click", [&] { click(3, Qt::ControlModifier); }},
        {"Shift and a click", [&] { click(6, Qt::ShiftModifier); }},
        {"Ctrl and a click on a selected row", [&] { click(4, Qt::ControlModifier); }},
        // Qt keeps the selection until the release, so that it can be dragged.
        {"a press on a selected row", [&] { mouse(QTest::MousePress, 5, {}); }},
        {"its release", [&] { mouse(QTest::MouseRelease, 5, {}); }},
        {"Shift and Down, twice",
         [&] { key(Qt::Key_Down, Qt::ShiftModifier), key(Qt::Key_Down, Qt::ShiftModifier); }},
        {"Shift and Up", [&] { key(Qt::Key_Up, Qt::ShiftModifier); }},
        {"Ctrl and Down, then Ctrl and Space",
         [&] { key(Qt::Key_Down, Qt::ControlModifier), key(Qt::Key_Space, Qt::ControlModifier); }},
        {"Down", [&] { key(Qt::Key_Down, {}); }},
        {"Ctrl and A", [&] { key(Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const auto& step : steps) {
        step.act();
        QCOMPARE(Rows(files.selectedRows()), table.rowsSelectedBy(*qt.selectionModel()));
        QCOMPARE(files.currentIndex().row(), qt.currentIndex().row());
    }
}

void TestFilesSelectionModel::selectedEntriesStaySelectedWhereverTheirRowsGo()
{
    Table table;
    FilesSelectionModel selection(table.model, nullptr);
    const auto selectedNames = [&] {
        QStringList names;
        for (int row : selection.selectedRows())
            names.append(table.model.Entry(row)->GetName());
        names.sort();
        return names;
    };
    for (int row : {1, 2, 7})
        selection.select(table.model.index(row, 0), QItemSelectionModel::Select | kRows);
    table.model.sort(fcName, Qt::DescendingOrder);
    QCOMPARE(selection.selectedRows(), (std::vector<int>{2, 7, 8}));
    QCOMPARE(selectedNames(), (QStringList{u"e1.txt"_s, u"e2.txt"_s, u"e7.txt"_s}));
    table.model.DeleteRowsWhere([](const TRenFile& entry) { return entry.GetName() == u"e2.txt"; });
    QCOMPARE(selectedNames(), (QStringList{u"e1.txt"_s, u"e7.txt"_s}));
    table.model.AddRow(*table.files.AddFile(u"/nowhere/new.txt"_s));
    QCOMPARE(selectedNames(), (QStringList{u"e1.txt"_s, u"e7.txt"_s}));
    QVERIFY(!selection.isRowSelected(table.model.rowCount() - 1));
}

QTEST_MAIN(TestFilesSelectionModel)
#include "TestFilesSelectionModel.moc"
