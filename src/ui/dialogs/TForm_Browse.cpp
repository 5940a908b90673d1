#include "ui/dialogs/TForm_Browse.h"

#include "ui/CommandGuard.h"
#include "ui/Icons.h"
#include "ui/Prompts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/FolderTreeModel.h"
#include "util/FileLookups.h"
#include "util/MountTable.h"
#include "util/Paths.h"
#include "util/Scanning.h"
#include "util/ShellVerbs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Longer than any path the system accepts, so a real path always fits.
constexpr int kGoToPathMaxLength = 4096;

QCheckBox* addOption(QVBoxLayout& layout, const QString& name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(u"CheckBox_"_s + name);
    box->setChecked(checked);
    layout.addWidget(box);
    return box;
}
} // namespace

QString TForm_Browse::statusFormat() { return tr("Папок: %L1 проверено, %L2 выделено."); }

TForm_Browse::TForm_Browse(const TSettings& settings, QWidget* mainWindow)
    : QDialog(mainWindow), m_settings(settings), m_mainWindow(mainWindow), m_model(new FolderTreeModel(this)),
      m_tree(new QTreeView(this)), m_mask(new QLineEdit(u"*.*"_s, this)), m_status(new QStatusBar(this)),
      m_treeMenu(new QMenu(this))
{
    setObjectName(u"Form_Browse"_s);
    setWindowTitle(tr("Обзор"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_mask->setObjectName(u"Edit_Mask"_s);
    m_mask->setMinimumWidth(m_mask->fontMetrics().horizontalAdvance(u"*.jpeg*.jpeg"_s));
    m_tree->setObjectName(u"TreeView"_s);
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    m_tree->setAccessibleName(tr("Папки"));
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->viewport()->installEventFilter(this);

    auto* options = new QFrame(this);
    options->setObjectName(u"Panel_Options"_s);
    options->setFrameShape(QFrame::StyledPanel);
    auto* inOptions = new QVBoxLayout(options);
    m_addFilesFromFolders = addOption(*inOptions, u"AddFilesFromFolders"_s, tr("Добавить файлы из папок"),
                                      settings.AddFilesFromFolders);
    m_addFoldersAsFiles = addOption(*inOptions, u"AddFoldersAsFiles"_s, tr("Добавить папки как файлы"),
                                    settings.AddFoldersAsFiles);
    m_includeSubfolders =
        addOption(*inOptions, u"IncludeSubfolders"_s, tr("Включить подкаталоги"), settings.IncludeSubfolders);
    m_includeHiddenFiles = addOption(*inOptions, u"IncludeHiddenFiles"_s, tr("Включить скрытые файлы"),
                                     settings.IncludeHiddenFiles);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Добавить папки"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"BitBtn_Ok"_s);
    ok->setIcon(iconOf(Icon::AddFolder));
    ok->setDefault(true);
    QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(u"BitBtn_Cancel"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_status->setObjectName(u"StatusBar"_s);
    m_status->setSizeGripEnabled(true);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("Выберите папки для добавления:"), this), 0, 0, Qt::AlignBottom);
    auto* maskLabel = new QLabel(tr("Маска файлов:"), this);
    maskLabel->setBuddy(m_mask);
    top->addWidget(maskLabel, 0, 1, Qt::AlignBottom | Qt::AlignRight);
    top->addWidget(m_mask, 0, 2);
    top->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tree, 1);
    layout->addWidget(options);
    layout->addWidget(buttons);
    layout->addWidget(m_status);
    layout->setContentsMargins(layout->contentsMargins().left(), layout->contentsMargins().top(),
                               layout->contentsMargins().right(), 0);

    const auto addMenuItem = [this](const QString& name, const QString& caption, auto slot) {
        auto* action = m_treeMenu->addAction(caption);
        action->setObjectName(u"MenuItem_"_s + name);
        connect(action, &QAction::triggered, this,
                [this, slot] { runCommand(this, [this, slot] { (this->*slot)(); }); });
        return action;
    };
    addMenuItem(u"ExploreFolder"_s, tr("Открыть в Проводнике"), &TForm_Browse::exploreFolder);
    m_treeMenu->addSeparator();
    addMenuItem(u"RefreshTree"_s, tr("Обновить дерево"), &TForm_Browse::FillTree);
    auto* collapse = m_treeMenu->addAction(tr("Свернуть все"));
    collapse->setObjectName(u"MenuItem_CollapseAll"_s);
    connect(collapse, &QAction::triggered, m_tree, &QTreeView::collapseAll);
    addMenuItem(u"GoToFolder"_s, tr("Перейти к папке"), &TForm_Browse::goToFolder);

    connect(m_tree, &QTreeView::customContextMenuRequested, this, &TForm_Browse::showTreeMenu);
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm_Browse::updateStatus);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TForm_Browse::updateStatus);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TForm_Browse::updateStatus);

    const QSize design = designSize(*this, 369, 434).expandedTo(layout->minimumSize());
    setMinimumSize(design);
    resize(design);
    updateStatus();
}

void TForm_Browse::showEvent(QShowEvent* event)
{
    CenterOnMainWindow(*this, m_mainWindow);
    if (m_model->rowCount() == 0)
        FillTree();
    m_tree->setFocus();
    QDialog::showEvent(event);
}

bool TForm_Browse::eventFilter(QObject* watched, QEvent* event)
{
    // A right press picks the folder under the pointer (or none), so the menu acts on it.
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            const QModelIndex at = m_tree->indexAt(press->position().toPoint());
            if (at.isValid())
                m_tree->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
            else
                m_tree->clearSelection();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_Browse::FillTree()
{
    const QString remembered = currentPath();
    m_model->clear();
    addRoots();
    // The model's reset and insertions and the selection's change keep the status line.
    if (!remembered.isEmpty())
        SelectPath(remembered);
}

void TForm_Browse::addRoots()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    if (ReachesFolder(home))
        m_model->addRoot(home, tr("Домашняя папка"), iconOf(Icon::Home));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents != home && ReachesFolder(documents))
        m_model->addRoot(documents, WideExtractFileName(documents), iconOf(Icon::Documents));
    m_model->addRoot(u"/"_s, u"/"_s, iconOf(Icon::Drive));
    for (const MountEntry& mount : ParseMountTable(ReadMountTable())) {
        if (!IsRemovableMount(mount) || !ReachesFolder(mount.mountPoint))
            continue;
        const QString label = QStorageInfo(mount.mountPoint).name();
        m_model->addRoot(mount.mountPoint, label.isEmpty() ? WideExtractFileName(mount.mountPoint) : label,
                         iconOf(Icon::Removable));
    }
}

void TForm_Browse::SelectPath(const QString& path)
{
    const QStringList parts = WideExcludeTrailingPathDelimiter(path).split(u'/');
    QModelIndex found;
    // A root is compared by its whole path, so only the root folder "/" (an empty first
    // part) leads anywhere; the other roots are passed over.
    for (int row = 0; row < m_model->rowCount() && !found.isValid(); ++row) {
        const QModelIndex root = m_model->index(row, 0);
        const QString rootPath = WideExcludeTrailingPathDelimiter(m_model->pathOf(root));
        if (rootPath == parts.first() || WideUpperCase(rootPath) == WideUpperCase(parts.first()))
            found = root;
    }
    for (qsizetype part = 1; part < parts.size() && found.isValid(); ++part) {
        if (parts[part].isEmpty())
            continue;
        const QModelIndex child = m_model->findChild(found, parts[part]);
        if (child.isValid())
            m_tree->expand(found);
        found = child;
    }
    if (!found.isValid()) {
        m_tree->selectionModel()->clearCurrentIndex();
        m_tree->clearSelection();
        return;
    }
    m_tree->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
    m_tree->scrollTo(found);
}

TStringsArray TForm_Browse::GetSelectedFolders() const
{
    TStringsArray folders;
    const QItemSelectionModel* selection = m_tree->selectionModel();
    if (!selection->hasSelection())
        return folders;
    for (const QModelIndex& index : m_model->loadedInDisplayOrder())
        if (selection->isSelected(index))
            folders.append(WideExcludeTrailingPathDelimiter(m_model->pathOf(index)));
    return folders;
}

TStringsArray TForm_Browse::GetPathsToAdd() const
{
    const TStringsArray folders = GetSelectedFolders();
    const bool subfolders = m_includeSubfolders->isChecked();
    const bool hidden = m_includeHiddenFiles->isChecked();
    TStringsArray paths;
    if (m_addFilesFromFolders->isChecked())
        for (const QString& folder : folders)
            WideScanDir(folder, paths, subfolders, hidden, m_mask->text());
    if (m_addFoldersAsFiles->isChecked()) {
        if (!m_settings.SkipRootFoldersAsFiles)
            paths.append(folders);
        if (subfolders)
            for (const QString& folder : folders)
                WideScanSubfolders(folder, paths, true, hidden);
    }
    return paths;
}

void TForm_Browse::updateStatus()
{
    const qsizetype selected = m_tree->selectionModel()->selectedRows().size();
    m_status->showMessage(statusFormat().arg(m_model->folderCount()).arg(selected));
}

void TForm_Browse::showTreeMenu(const QPoint& at) { m_treeMenu->popup(m_tree->viewport()->mapToGlobal(at)); }

QString TForm_Browse::currentPath() const
{
    const QModelIndex current = m_tree->currentIndex();
    return current.isValid() && m_tree->selectionModel()->isSelected(current) ? m_model->pathOf(current)
                                                                              : QString();
}

void TForm_Browse::exploreFolder()
{
    const QString path = currentPath();
    if (!path.isEmpty())
        ExploreFolder(path);
}

void TForm_Browse::goToFolder()
{
    const QString selected = currentPath();
    if (!selected.isEmpty())
        m_lastGoToPath = selected;
    const std::optional<QString> typed = Prompts::input(
        this, tr("Открыть папку"), tr("Введите полный путь к папке, которую вы хотите открыть:"),
        m_lastGoToPath, kGoToPathMaxLength);
    if (!typed)
        return;
    m_lastGoToPath = *typed;
    SelectPath(m_lastGoToPath);
}
