#include "app/FilesTableModel.h"

#include "app/FilesTableSort.h"
#include "metatags/MetaTagExpansion.h"

#include "util/DateTimeFormat.h"
#include "util/FileNameCodec.h"
#include "util/LocaleText.h"
#include "util/NumberFormats.h"
#include "util/WideStrings.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row lives in the entry's Node, one above it so that a null Node means "no row".
void* NodeOf(size_t row) { return reinterpret_cast<void*>(quintptr(row) + 1); }

bool DiffersOtherThanInCase(const TRenFile& entry)
{
    return !LocaleTextEqualIgnoringCase(entry.GetNewName(), entry.GetName());
}

// Shown in the window's language, unlike the dates that rules write into names.
QString TimeText(TDateTime time)
{
    return time > kUnknownTime ? FormatDateTime(u"c"_s, time, QLocale()) : QString();
}

// A name may hold line breaks and bytes that are no UTF-8: each shows as one visible
// sign so the row stays one line and says what is there.
QString Readable(const QString& text)
{
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || IsFileNameEscape(c.unicode());
    });
    if (plain)
        return text;
    QString shown;
    shown.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20)
            shown += QChar(char16_t(0x2400 + unit)); // the control pictures
        else if (unit == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if (IsFileNameEscape(unit))
            shown += u"\\x"_s + QString::number(unit - 0xF700, 16).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace

FilesTableModel::FilesTableModel(TRenFiles& files, QObject* parent)
    : QAbstractTableModel(parent), m_files(files)
{
}

int FilesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_announced);
}

int FilesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFilesColumnCount;
}

QString FilesTableModel::ColumnCaption(int column)
{
    const QString captions[kFilesColumnCount] = {
        tr("Состояние"),          tr("Путь"),          tr("Папка"),        tr("Имя"),
        tr("Новое имя"),          tr("Размер"),        tr("Создан"),       tr("Изменен"),
        tr("Расширение"),         tr("Цифры в имени"), tr("Цифры в пути"), tr("Длина имени"),
        tr("Длина нового имени"), tr("Мета тэг"),
    };
    return column >= 0 && column < kFilesColumnCount ? captions[column] : QString();
}

Qt::Alignment FilesTableModel::ColumnAlignment(int column)
{
    switch (column) {
    case fcSize:
    case fcNameDigits:
    case fcNameLength:
    case fcNewNameLength: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString FilesTableModel::CellText(TRenFile& entry, int column)
{
    switch (column) {
    case fcPath: return Readable(entry.GetFullPath());
    case fcFolder: return Readable(entry.GetFolder());
    case fcName: return Readable(entry.GetName());
    case fcNewName: return Readable(entry.GetNewName());
    case fcSize: return entry.GetSize() < 0 ? QString() : FormatSizeInBytes(entry.GetSize());
    case fcCreated: return TimeText(entry.GetCreated());
    case fcModified: return TimeText(entry.GetModified());
    case fcExtension: return Readable(entry.GetExtension());
    case fcNameDigits: return ExtractDigits(entry.GetName());
    case fcPathDigits: return ExtractDigits(entry.GetFullPath());
    case fcNameLength: return QString::number(entry.GetName().size());
    case fcNewNameLength: return QString::number(entry.GetNewName().size());
    default: return QString();
    }
}

int FilesTableModel::StateImage(const TRenFile& entry)
{
    switch (entry.State) {
    case rsRenameFailed: return 1;
    case rsRenamed: return 2;
    case rsInvalidName:
    case rsTargetExists:
    case rsPathTooLong:
    case rsDuplicate: return 3;
    case rsValid: return 4;
    case rsNone: return entry.GetIsFolder() ? 6 : 5;
    }
    return 0;
}

QString FilesTableModel::StateText(const TRenFile& entry)
{
    switch (entry.State) {
    case rsRenameFailed: return tr("Не переименован");
    case rsRenamed: return tr("Переименован");
    case rsInvalidName: return tr("Недопустимое имя");
    case rsTargetExists: return tr("Такое имя уже есть");
    case rsPathTooLong: return tr("Слишком длинный путь");
    case rsDuplicate: return tr("Повторяющееся имя");
    case rsValid: return tr("Новое имя проверено");
    case rsNone: return entry.GetIsFolder() ? tr("Папка") : tr("Файл");
    }
    return {};
}

QVariant FilesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_announced || m_sealed)
        return {};
    TRenFile& entry = *m_rows[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return column == fcMetaTag ? metaTagText(entry) : CellText(entry, column);
    case Qt::EditRole: return column == fcNewName ? QVariant(entry.GetNewName()) : QVariant();
    case Qt::TextAlignmentRole: return QVariant::fromValue(ColumnAlignment(column));
    case Qt::CheckStateRole:
        return column == fcState ? QVariant(entry.Marked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case StateImageRole: return column == fcState ? QVariant(StateImage(entry)) : QVariant();
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: return column == fcState ? QVariant(StateText(entry)) : QVariant();
    case ChangedNameRole:
        return column == fcNewName && m_highlightChangedNames ? QVariant(DiffersOtherThanInCase(entry))
                                                              : QVariant();
    default: return {};
    }
}

bool FilesTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || size_t(index.row()) >= m_announced || m_sealed)
        return false;
    TRenFile& entry = *m_rows[size_t(index.row())];
    if (role == Qt::CheckStateRole && index.column() == fcState) {
        entry.Marked = value.value<Qt::CheckState>() == Qt::Checked;
    } else if (role == Qt::EditRole && index.column() == fcNewName) {
        // As typed: no trimming, no validation, the state stays.
        entry.SetNewName(value.toString());
    } else {
        return false;
    }
    Q_EMIT dataChanged(index, index.siblingAtColumn(kFilesColumnCount - 1));
    return true;
}

QVariant FilesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return section == fcMetaTag ? WrapMetaTag(MetaTagCatalogue[size_t(m_metaTag) - 1].Name)
                                    : ColumnCaption(section);
    case Qt::TextAlignmentRole: return QVariant::fromValue(ColumnAlignment(section));
    case Qt::InitialSortOrderRole: return QVariant::fromValue(Qt::AscendingOrder);
    default: return {};
    }
}

Qt::ItemFlags FilesTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                          | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == fcState)
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == fcNewName)
        flags |= Qt::ItemIsEditable;
    return flags;
}

int FilesTableModel::RowOf(const TRenFile& entry) const
{
    const quintptr node = reinterpret_cast<quintptr>(entry.Node);
    if (node == 0 || node > m_rows.size() || m_rows[node - 1] != &entry)
        return -1;
    return int(node - 1);
}

std::vector<TTableRow> FilesTableModel::TableRows() const
{
    std::vector<TTableRow> rows;
    rows.reserve(m_rows.size());
    for (TRenFile* entry : m_rows)
        rows.push_back(TTableRow{entry, entry->Marked});
    return rows;
}

void FilesTableModel::AddRow(TRenFile& entry)
{
    entry.Node = NodeOf(m_rows.size());
    m_rows.push_back(&entry);
    if (m_batchDepth == 0)
        FlushRows();
}

void FilesTableModel::BeginBatch() { ++m_batchDepth; }

void FilesTableModel::EndBatch()
{
    // Batches nest: the outermost announces the rows of all of them at once.
    if (m_batchDepth > 0 && --m_batchDepth > 0)
        return;
    FlushRows();
}

void FilesTableModel::FlushRows()
{
    if (m_announced == m_rows.size())
        return;
    beginInsertRows({}, int(m_announced), int(m_rows.size()) - 1);
    m_announced = m_rows.size();
    endInsertRows();
}

void FilesTableModel::renumberFrom(size_t first)
{
    for (size_t row = first; row < m_rows.size(); ++row)
        m_rows[row]->Node = NodeOf(row);
}

void FilesTableModel::DeleteRowsWhere(const std::function<bool(const TRenFile&)>& doomed)
{
    FlushRows();
    std::vector<TRenFile*> kept;
    kept.reserve(m_rows.size());
    for (TRenFile* entry : m_rows) {
        if (doomed(*entry))
            entry->Node = nullptr; // marks it for the list below
        else
            kept.push_back(entry);
    }
    if (kept.size() == m_rows.size())
        return;
    m_metaTagValues.clear(); // a new entry may take a freed one's place
    reorderRows(std::move(kept));
    m_files.RemoveWhere([](const TRenFile& entry) { return entry.Node == nullptr; });
}

void FilesTableModel::Rebuild()
{
    beginResetModel();
    m_metaTagValues.clear();
    m_rows.clear();
    m_rows.reserve(size_t(m_files.Count()));
    for (const auto& entry : m_files) {
        entry->Node = NodeOf(m_rows.size());
        m_rows.push_back(entry.get());
    }
    m_announced = m_rows.size();
    endResetModel();
}

void FilesTableModel::MoveRows(std::vector<int> rows, int before)
{
    FlushRows();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<char> moving(m_rows.size(), 0);
    std::vector<TRenFile*> moved;
    for (int row : rows) {
        if (row >= 0 && size_t(row) < m_rows.size()) {
            moving[size_t(row)] = 1;
            moved.push_back(m_rows[size_t(row)]);
        }
    }
    if (moved.empty())
        return;
    std::vector<TRenFile*> order;
    order.reserve(m_rows.size());
    const size_t insertAt = size_t(std::clamp(before, 0, int(m_rows.size())));
    for (size_t row = 0; row <= m_rows.size(); ++row) {
        if (row == insertAt)
            order.insert(order.end(), moved.begin(), moved.end());
        if (row < m_rows.size() && !moving[row])
            order.push_back(m_rows[row]);
    }
    reorderRows(std::move(order));
}

void FilesTableModel::ReorderRows(const std::vector<int>& order)
{
    FlushRows();
    if (order.size() != m_rows.size())
        return;
    std::vector<TRenFile*> rows;
    rows.reserve(order.size());
    for (int row : order)
        rows.push_back(m_rows.at(size_t(row)));
    reorderRows(std::move(rows));
}

void FilesTableModel::reorderRows(std::vector<TRenFile*> rows)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The old rows of the persistent indexes, read while the Nodes still tell them.
    std::vector<TRenFile*> entriesBefore;
    entriesBefore.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        entriesBefore.push_back(m_rows[size_t(index.row())]);

    // Rows that leave keep the null Node their caller gave them.
    m_rows = std::move(rows);
    renumberFrom(0);
    m_announced = m_rows.size();

    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = RowOf(*entriesBefore[size_t(i)]);
        after.append(row < 0 ? QModelIndex() : index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FilesTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kFilesColumnCount) {
        DropSort();
        return;
    }
    FlushRows();
    m_sortColumn = column;
    m_sortOrder = order;
    std::vector<TRenFile*> rows = m_rows;
    if (column == fcMetaTag)
        SortRowsByMetaTag(rows, m_metaTag, m_metaTagOptions, order);
    else
        SortRows(rows, column, order, m_nameOrder);
    reorderRows(std::move(rows));
    Q_EMIT sortChanged(m_sortColumn, m_sortOrder);
}

void FilesTableModel::DropSort()
{
    if (m_sortColumn < 0 && m_sortOrder == Qt::AscendingOrder)
        return;
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    Q_EMIT sortChanged(m_sortColumn, m_sortOrder);
}

void FilesTableModel::SetSealed(bool sealed)
{
    m_sealed = sealed;
    if (!sealed)
        RefreshAll();
}

void FilesTableModel::SetHighlightChangedNames(bool on)
{
    m_highlightChangedNames = on;
    RefreshAll();
}

void FilesTableModel::RefreshAll()
{
    FlushRows();
    m_metaTagValues.clear(); // a pass may have renamed the files
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, kFilesColumnCount - 1));
}

void FilesTableModel::SetMetaTagColumn(TMetaTagType tag, const MetaTagOptions& options)
{
    m_metaTag = tag;
    m_metaTagOptions = options;
    Q_EMIT headerDataChanged(Qt::Horizontal, fcMetaTag, fcMetaTag);
    RefreshAll();
}

QString FilesTableModel::metaTagText(TRenFile& entry) const
{
    auto found = m_metaTagValues.constFind(&entry);
    if (found == m_metaTagValues.cend())
        found = m_metaTagValues.insert(
            &entry, Readable(MetaTagValue(entry.GetFullPath(), m_metaTag, m_metaTagOptions)));
    return *found;
}
