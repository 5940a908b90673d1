#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QWidget;
class StepsToolBar;
class TableCommandRunner;
class WindowDialogs;

/// The "Файл" menu and the four steps of the tool bar: undo, paste, add files, add
/// folders, preview, rename, exit.
class FileMenu : public QObject
{
    Q_OBJECT

public:
    FileMenu(QMenu& menu, StepsToolBar& steps, TableCommandRunner& commands, WindowDialogs& dialogs,
             QWidget& window);

    /// Files copied in a file manager are added; in a text box the text is pasted instead.
    void paste();
    void addFiles();
    void addFolders();

    static const QString kAddFilesFilter;

private:
    TableCommandRunner& m_commands;
    QWidget& m_window;
    WindowDialogs& m_dialogs;
    QString m_addFilesFolder; // where the add-files dialog opens next, for this run
};
