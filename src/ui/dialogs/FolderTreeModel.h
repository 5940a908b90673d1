#pragma once

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>
#include <optional>
#include <vector>

/// The folder tree of the add-folders dialog. Each folder's subfolders are read the first
/// time it is expanded, each of them once more to learn whether it can expand in turn.
/// Hidden folders and links are never listed (so links cannot loop); a folder that cannot
/// be read is empty.
class FolderTreeModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int PathRole = Qt::UserRole + 1;

    using QAbstractItemModel::QAbstractItemModel;
    ~FolderTreeModel() override;

    /// Starts again with no folders.
    void clear();
    void addRoot(const QString& path, const QString& caption, const QIcon& icon);

    /// The full path of the folder, without a final "/" but for the root folder itself.
    QString pathOf(const QModelIndex& index) const;
    /// Folders in the tree so far.
    int folderCount() const { return m_folderCount; }
    /// Every folder read so far, each before its subfolders.
    QModelIndexList loadedInDisplayOrder() const;

    /// The subfolder of that name: the one spelled so, else the first that differs only in
    /// letter case; invalid when there is none. Reads the parent's subfolders first.
    QModelIndex findChild(const QModelIndex& parent, const QString& name);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node
    {
        QString name; // the caption: a root's own, a folder's name otherwise
        QString path;
        QIcon icon;
        Node* parent = nullptr;
        int row = 0;
        bool loaded = false;
        mutable std::optional<bool> hasSubfolders;
        std::vector<std::unique_ptr<Node>> children;
    };

    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(const Node* node) const;
    const std::vector<std::unique_ptr<Node>>& childrenOf(const Node* node) const;

    std::vector<std::unique_ptr<Node>> m_roots;
    int m_folderCount = 0;
};
