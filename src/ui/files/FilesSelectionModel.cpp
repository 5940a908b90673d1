#include "ui/files/FilesSelectionModel.h"

#include "app/FilesTableModel.h"

#include <QSignalBlocker>

#include <algorithm>

FilesSelectionModel::FilesSelectionModel(FilesTableModel& model, QObject* parent)
    : QItemSelectionModel(&model, parent), m_model(model)
{
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); });
    connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { keepEntries(); });
    connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { restoreEntries(); });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { clearFlags(); });
    keepBaseClearable();
}

bool FilesSelectionModel::isRowSelected(int row) const
{
    bool selected = committed(row);
    if (m_current.empty())
        return selected;
    // Qt's rule for the part the last command made.
    if ((m_currentCommand & Deselect) && selected)
        return !inCurrent(row);
    if (m_currentCommand & Toggle)
        return selected != inCurrent(row);
    if ((m_currentCommand & Select) && !selected)
        return inCurrent(row);
    return selected;
}

bool FilesSelectionModel::anyRowSelected() const
{
    const int count = m_model.rowCount();
    for (int row = 0; row < count; ++row)
        if (isRowSelected(row))
            return true;
    return false;
}

std::vector<int> FilesSelectionModel::selectedRows() const
{
    std::vector<int> rows;
    const int count = m_model.rowCount();
    for (int row = 0; row < count; ++row)
        if (isRowSelected(row))
            rows.push_back(row);
    return rows;
}

void FilesSelectionModel::selectOnly(const std::vector<char>& rows)
{
    // As Qt keeps a Clear and Select: the rows are the part the last command made.
    clearFlags();
    m_currentCommand = Select | Rows;
    const int count = std::min(m_model.rowCount(), int(rows.size()));
    m_inCurrent.resize(std::max(m_inCurrent.size(), size_t(count)), 0);
    for (int row = 0; row < count; ++row) {
        if (!rows[size_t(row)])
            continue;
        m_inCurrent[size_t(row)] = 1;
        if (m_current.empty() || m_current.back().second != row - 1)
            m_current.emplace_back(row, row);
        else
            m_current.back().second = row;
    }
    announce(0, m_model.rowCount() - 1);
    keepBaseClearable();
}

FilesSelectionModel::ShownToQt::ShownToQt(FilesSelectionModel& selection, const QModelIndex& index)
    : m_selection(selection)
{
    if (!index.isValid() || !selection.isRowSelected(index.row()))
        return;
    const QSignalBlocker quiet(selection);
    selection.QItemSelectionModel::select(QItemSelection(index, index), Select | Rows);
}

FilesSelectionModel::ShownToQt::~ShownToQt()
{
    const QSignalBlocker quiet(m_selection);
    m_selection.QItemSelectionModel::select(QItemSelection(), Clear);
    m_selection.keepBaseClearable();
}

void FilesSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    select(QItemSelection(index, index), command);
}

void FilesSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    if (command == NoUpdate)
        return;
    int first = m_model.rowCount();
    int last = -1;
    const auto touch = [&](int top, int bottom) {
        first = std::min(first, top);
        last = std::max(last, bottom);
    };
    for (const auto& [top, bottom] : m_current)
        touch(top, bottom);
    if (command & Clear) {
        clearFlags();
        touch(0, m_model.rowCount() - 1);
    }
    if (!(command & Current))
        finalize();
    if (command & (Toggle | Select | Deselect)) {
        dropCurrent();
        m_currentCommand = command;
        const int count = m_model.rowCount();
        for (const QItemSelectionRange& range : selection) {
            if (!range.isValid() || range.parent().isValid())
                continue;
            const int top = std::max(range.top(), 0);
            const int bottom = std::min(range.bottom(), count - 1);
            if (top > bottom)
                continue;
            m_current.emplace_back(top, bottom);
            touch(top, bottom);
        }
        if (m_inCurrent.size() < size_t(count))
            m_inCurrent.resize(size_t(count), 0);
        // A row given twice counts once, as in Qt's merged ranges.
        for (const auto& [top, bottom] : m_current)
            std::fill(m_inCurrent.begin() + top, m_inCurrent.begin() + bottom + 1, 1);
    }
    if (first <= last)
        announce(first, last);
    keepBaseClearable();
}

void FilesSelectionModel::keepBaseClearable()
{
    // The base class's clearSelection does nothing when it holds no range; a range of no
    // cells keeps it calling select, where the rows are cleared.
    QItemSelection nothing;
    nothing.append(QItemSelectionRange());
    const QSignalBlocker quiet(this);
    QItemSelectionModel::select(nothing, Select);
}

void FilesSelectionModel::clear()
{
    select(QItemSelection(), Clear);
    clearCurrentIndex();
}

void FilesSelectionModel::finalize()
{
    if (m_current.empty())
        return;
    size_t end = m_committed.size();
    for (const auto& run : m_current)
        end = std::max(end, size_t(run.second) + 1);
    m_committed.resize(end, 0);
    // Only rows of the last part can change; a row in two of its ranges is taken once.
    for (const auto& [top, bottom] : m_current) {
        for (int row = top; row <= bottom; ++row) {
            if (!m_inCurrent[size_t(row)])
                continue;
            const bool selected = isRowSelected(row);
            m_inCurrent[size_t(row)] = 0;
            m_committed[size_t(row)] = selected;
        }
    }
    dropCurrent();
}

void FilesSelectionModel::dropCurrent()
{
    // Only the runs are cleared: a row selected at a time stays one step.
    for (const auto& [top, bottom] : m_current)
        std::fill(m_inCurrent.begin() + top, m_inCurrent.begin() + bottom + 1, 0);
    m_current.clear();
}

void FilesSelectionModel::clearFlags()
{
    m_committed.clear();
    dropCurrent();
}

void FilesSelectionModel::rowsInserted(int first, int last)
{
    // Rows added after every selected one, as adding adds them, move nothing.
    const bool below = std::all_of(m_current.begin(), m_current.end(),
                                   [first](const auto& run) { return run.second < first; });
    if (size_t(first) >= m_committed.size() && below)
        return;
    finalize();
    if (size_t(first) < m_committed.size())
        m_committed.insert(m_committed.begin() + first, size_t(last - first + 1), 0);
}

void FilesSelectionModel::rowsRemoved(int first, int last)
{
    finalize();
    if (size_t(first) < m_committed.size())
        m_committed.erase(m_committed.begin() + first,
                          m_committed.begin() + std::min(size_t(last) + 1, m_committed.size()));
}

void FilesSelectionModel::keepEntries()
{
    m_keptEntries.clear();
    for (int row : selectedRows())
        m_keptEntries.push_back(m_model.Entry(row));
}

void FilesSelectionModel::restoreEntries()
{
    // Each selected entry stays selected wherever it went; the ones that left go.
    clearFlags();
    m_committed.assign(size_t(m_model.rowCount()), 0);
    for (const TRenFile* entry : m_keptEntries) {
        const int row = m_model.RowOf(*entry);
        if (row >= 0)
            m_committed[size_t(row)] = 1;
    }
    m_keptEntries.clear();
}

void FilesSelectionModel::announce(int first, int last)
{
    const int lastColumn = m_model.columnCount() - 1;
    if (first > last || lastColumn < 0)
        return;
    Q_EMIT selectionChanged(QItemSelection(m_model.index(first, 0), m_model.index(last, lastColumn)), {});
}
