#pragma once

#include "app/Settings.h"
#include "util/WideStrings.h"

#include <QDialog>

class FolderTreeModel;
class QCheckBox;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTreeView;

/// The add-folders dialog: a folder tree (home, documents, the root folder and mounted
/// removable media), a file mask and four options. It is made once and keeps its tree,
/// selection and options for the whole run; the options start from the settings.
class TForm_Browse : public QDialog
{
    Q_OBJECT

public:
    /// `settings` gives the options their first values and SkipRootFoldersAsFiles each time.
    TForm_Browse(const TSettings& settings, QWidget* mainWindow);

    /// The paths the selection stands for: the files of the selected folders, then the
    /// folders themselves and those below them, as the options say. Raises the mask error
    /// for a mask that is not valid.
    TStringsArray GetPathsToAdd() const;
    /// The selected folders, each before those below it, without a final "/".
    TStringsArray GetSelectedFolders() const;

    /// Reads the roots again, keeping the current folder where it still is.
    void FillTree();
    /// Opens the tree down to the folder and makes it current; nothing is current when the
    /// tree has no such folder.
    void SelectPath(const QString& path);

    static QString statusFormat();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRoots();
    void updateStatus();
    void showTreeMenu(const QPoint& at);
    void exploreFolder();
    void goToFolder();
    QString currentPath() const;

    const TSettings& m_settings;
    QWidget* m_mainWindow;
    FolderTreeModel* m_model;
    QTreeView* m_tree;
    QLineEdit* m_mask;
    QCheckBox* m_addFilesFromFolders;
    QCheckBox* m_addFoldersAsFiles;
    QCheckBox* m_includeSubfolders;
    QCheckBox* m_includeHiddenFiles;
    QStatusBar* m_status;
    QMenu* m_treeMenu;
    QString m_lastGoToPath;
};
