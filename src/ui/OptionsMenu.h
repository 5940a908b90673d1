#pragma once

#include "core/FileListExchange.h"

#include <QObject>
#include <QString>

class FilesTableRows;
class QBoxLayout;
class QMenu;
class QWidget;
class TableCommandRunner;
class TRenFiles;
class WindowDialogs;
struct TSettings;

/// The menu of the "Опции" button: column fitting, validation, highlighting, the analyzer,
/// and the file lists written and read.
class OptionsMenu : public QObject
{
    Q_OBJECT

public:
    /// The menu pops up from its button, which goes at the end of `toolBar`, not from the menu
    /// bar: its keys work anywhere in `window`.
    OptionsMenu(QMenu& menu, QBoxLayout& toolBar, TableCommandRunner& commands, FilesTableRows& table,
                TRenFiles& files, TSettings& settings, WindowDialogs& dialogs, QWidget& window);

    void exportList(TExportMode mode);
    void importList();
    void importPathLists();
    /// The marked entries' new names in the names editor; what it applies becomes theirs.
    void editNewNamesAsText();

    static const QString kListFilters;
    static const QString kPathListFilter;

private:
    /// The list file the dialog gave, with the extension of the filter chosen.
    static QString withFilterExtension(const QString& fileName, const QString& filter);

    TableCommandRunner& m_commands;
    FilesTableRows& m_table;
    TRenFiles& m_files;
    TSettings& m_settings;
    QWidget& m_window;
};
