#pragma once

#include "core/FileListExchange.h"

#include <QObject>
#include <QString>

class TForm_Main;
class WindowDialogs;

/// The menu of the "Опции" button: column fitting, validation, highlighting, the analyzer,
/// and the file lists written and read.
class OptionsMenu : public QObject
{
    Q_OBJECT

public:
    OptionsMenu(TForm_Main& window, WindowDialogs& dialogs);

    /// False when the dialog was cancelled.
    bool ExportList(TExportMode mode);
    bool ImportList();
    void ImportPathLists();
    /// The marked entries' new names in the names editor; what it applies becomes theirs.
    void EditNewNamesAsText();

    static const QString kListFilters;
    static const QString kPathListFilter;

private:
    /// The list file the dialog gave, with the extension of the filter chosen.
    static QString withFilterExtension(const QString& fileName, const QString& filter);

    TForm_Main& m_window;
};
