#pragma once

#include "core/Validation.h"

#include <QStringList>

#include <functional>

/// How a table update ends: after adding (the after-adding steps run), done, or aborted.
enum class TableUpdateKind { tuFilesAdded, tuDone, tuAborted };

/// The window's commands over the file list as a whole, as menus and buttons run them:
/// each runs inside the table update bracket and the command guard, one at a time.
class TableCommandRunner
{
public:
    /// Runs a command inside the bracket and the command guard: an error becomes the error
    /// box and the update ends as aborted; otherwise it ends as the command says.
    virtual void runTableCommand(const std::function<TableUpdateKind()>& command) = 0;
    virtual void AddPaths(const QStringList& paths) = 0;
    /// Paths expanded already (the add-folders dialog's): each becomes one entry.
    virtual void addEntries(const QStringList& paths) = 0;
    /// After the list was replaced (an import): one row per entry, in list order.
    virtual void RebuildTable() = 0;
    virtual void PreviewFiles() = 0;
    virtual void RenameFiles() = 0;
    virtual void UndoLastRename() = 0;
    virtual void showRenameHistory() = 0;
    virtual void ValidateNewNames(TValidationReport report) = 0;

protected:
    ~TableCommandRunner() = default;
};
