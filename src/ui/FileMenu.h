#pragma once

#include <QObject>
#include <QString>

class TForm_Main;
class WindowDialogs;

/// The "Файл" menu and the adding buttons of the tool bar: undo, paste, add files, add
/// folders, preview, rename, exit.
class FileMenu : public QObject
{
    Q_OBJECT

public:
    FileMenu(TForm_Main& window, WindowDialogs& dialogs);

    /// Files copied in a file manager are added; in a text box the text is pasted instead.
    void Paste();
    void AddFiles();
    void AddFolders();

    static const QString kAddFilesFilter;

private:
    TForm_Main& m_window;
    WindowDialogs& m_dialogs;
    QString m_addFilesFolder; // where the add-files dialog opens next, for this run
};
