#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class FilesTableRows;
class QMenu;
class QWidget;
class TRenFile;
class WindowDialogs;

enum class TShellAction { Open, OpenInNotepad, Properties, Copy, Cut, Recycle };
enum class TMarkChange { Check, Uncheck, Invert };
enum class TRowMove { Up, Down };

/// The files table's pop-up menu and its commands: marking, selecting, clearing and moving
/// rows, the shell actions, the counts. Its keys work while the table has the focus.
class FilesCommands : public QObject
{
    Q_OBJECT

public:
    FilesCommands(QMenu& menu, FilesTableRows& table, WindowDialogs& dialogs, QWidget& window);

    void ChangeMarks(TMarkChange change);
    void MarkSelected();
    void MarkByMask();
    void InvertSelection();
    void SelectByNameLength();
    void SelectByExtension();
    void SelectByMask();
    void MoveSelected(TRowMove move);
    void ShowCount();
    void RunShellAction(TShellAction action);
    void AnalyzeName();

    static QString ShellQuestion(int count);
    static QString ClipboardQuestion();
    static QString CountMessage();

private:
    void buildMenu(QMenu& menu);
    bool anySelected() const;
    bool anyRows() const;
    /// Every row is checked exactly when the test holds for it.
    void markWhere(const std::function<bool(int row, const TRenFile& entry)>& test);
    /// Every row is selected exactly when the test holds for it.
    void selectWhere(const std::function<bool(int row, const TRenFile& entry)>& test);
    std::vector<char> selectedFlags() const;

    FilesTableRows& m_table;
    WindowDialogs& m_dialogs;
    QWidget& m_window;
};
