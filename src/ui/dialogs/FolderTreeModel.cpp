#include "ui/dialogs/FolderTreeModel.h"

#include "ui/Icons.h"
#include "ui/WaitCursor.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/Scanning.h"
#include "util/WideStrings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Bytes that are not UTF-8 keep their exact value in the path; the caption shows them as
// the usual replacement mark.
QString caption(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown)
        if (IsFileNameEscape(c.unicode()))
            c = QChar::ReplacementCharacter;
    return shown;
}

} // namespace

FolderTreeModel::~FolderTreeModel() = default;

void FolderTreeModel::clear()
{
    beginResetModel();
    m_roots.clear();
    m_folderCount = 0;
    endResetModel();
}

void FolderTreeModel::addRoot(const QString& path, const QString& caption, const QIcon& icon)
{
    auto node = std::make_unique<Node>();
    node->name = caption;
    node->path = path;
    node->icon = icon;
    node->row = int(m_roots.size());
    beginInsertRows({}, node->row, node->row);
    m_roots.push_back(std::move(node));
    ++m_folderCount;
    endInsertRows();
}

QString FolderTreeModel::pathOf(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    return node ? node->path : QString();
}

QModelIndexList FolderTreeModel::loadedInDisplayOrder() const
{
    QModelIndexList found;
    found.reserve(m_folderCount);
    std::vector<const Node*> pending;
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        found.append(createIndex(node->row, 0, const_cast<Node*>(node)));
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(it->get());
    }
    return found;
}

QModelIndex FolderTreeModel::findChild(const QModelIndex& parent, const QString& name)
{
    if (canFetchMore(parent))
        fetchMore(parent);
    const auto& children = childrenOf(nodeOf(parent));
    const auto exact =
        std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->name == name; });
    if (exact != children.end())
        return indexOf(exact->get());
    const QString upper = WideUpperCase(name);
    for (const auto& child : children)
        if (WideUpperCase(child->name) == upper)
            return indexOf(child.get());
    return {};
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

QModelIndex FolderTreeModel::indexOf(const Node* node) const
{
    return node ? createIndex(node->row, 0, const_cast<Node*>(node)) : QModelIndex();
}

const std::vector<std::unique_ptr<FolderTreeModel::Node>>& FolderTreeModel::childrenOf(const Node* node) const
{
    return node ? node->children : m_roots;
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const auto& children = childrenOf(nodeOf(parent));
    if (column != 0 || row < 0 || size_t(row) >= children.size())
        return {};
    return createIndex(row, 0, children[size_t(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    const Node* node = nodeOf(child);
    return node ? indexOf(node->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(childrenOf(nodeOf(parent)).size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

// The header is hidden; screen readers still read its caption.
QVariant FolderTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Папки");
    return {};
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    if (!node)
        return !m_roots.empty();
    if (node->loaded)
        return !node->children.empty();
    if (!node->hasSubfolders)
        node->hasSubfolders = HasSubfolders(node->path, false);
    return *node->hasSubfolders;
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* node = nodeOf(parent);
    return node && !node->loaded;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent)
{
    Node* node = nodeOf(parent);
    if (!node || node->loaded)
        return;
    node->loaded = true;
    // One read of each subfolder as well, to know which can expand: a long wait for a
    // folder of very many subfolders.
    BeginWaitCursor();
    const QString prefix = WideIncludeTrailingPathDelimiter(node->path);
    TStringsArray paths;
    try {
        WideScanSubfolders(node->path, paths, false, false);
    } catch (const MorvaneError&) {
        // The tree only shows folders; adding from this one reads it again and says why it fails.
        paths.clear();
    }
    QStringList names;
    names.reserve(paths.size());
    for (const QString& path : paths)
        names.append(path.mid(prefix.size()));
    node->hasSubfolders = !names.empty();
    if (names.empty()) {
        EndWaitCursor();
        return;
    }
    beginInsertRows(parent, 0, int(names.size()) - 1);
    node->children.reserve(size_t(names.size()));
    for (QString& name : names) {
        auto child = std::make_unique<Node>();
        child->path = prefix + name;
        child->name = std::move(name);
        child->parent = node;
        child->row = int(node->children.size());
        child->hasSubfolders = HasSubfolders(child->path, false);
        node->children.push_back(std::move(child));
    }
    m_folderCount += int(names.size());
    endInsertRows();
    EndWaitCursor();
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    const Node* node = nodeOf(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole: return caption(node->name);
    case Qt::DecorationRole: return node->icon.isNull() ? iconOf(Icon::Folder) : node->icon;
    case PathRole: return node->path;
    default: return {};
    }
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
