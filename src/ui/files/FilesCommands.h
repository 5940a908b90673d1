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

enum class ShellAction { Open, OpenInNotepad, Properties, Copy, Cut, Recycle };
enum class MarkChange { Check, Uncheck, Invert };
enum class RowMove { Up, Down };

/// The files table's pop-up menu and its commands: marking, selecting, clearing and moving
/// rows, the shell actions, the counts. Its keys work while the table has the focus.
class FilesCommands : public QObject
{
    Q_OBJECT

public:
    FilesCommands(QMenu& menu, FilesTableRows& table, WindowDialogs& dialogs, QWidget& window);

    void changeMarks(MarkChange change);
    void markSelected();
    void markByMask();
    void invertSelection();
    void selectByNameLength();
    void selectByExtension();
    void selectByMask();
    void moveSelected(RowMove move);
    void showCount();
    void runShellAction(ShellAction action);
    void analyzeName();

    static QString shellQuestion(int count);
    static QString clipboardQuestion();
    static QString countMessage();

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
