#pragma once

#include "core/ValidationPass.h"

#include <QString>
#include <QStringList>

class EngineHost;
class TRenFiles;

struct RenameSettings
{
    bool overwriteWithNewName = false;
    bool displayMsgOnSuccessfulRename = true;
    /// Plan the whole pass (chains, cycles, folders with their contents); off moves
    /// entry by entry in list order.
    TPlanning planning = TPlanning::On;
    /// With planning: an invalid entry stops the pass before anything moves, and a
    /// failed move takes back every move made before it.
    bool allOrNothing = false;
    /// Where a planned pass keeps its journal; none when empty.
    QString stateFolder = {};
};

struct TRenameOutcome
{
    // false when the list was empty, every new name was empty, or all or nothing found
    // an invalid one
    bool attempted = false;
    int renamed = 0;
    int failed = 0;
    int skipped = 0;
    int notReached = 0;              // entries left as they were because the host stopped the pass
    QStringList invalid = {};        // all or nothing: the invalid entries that kept the pass from starting
    bool rolledBack = false;         // all or nothing: a failed move took every move back
    bool rollBackIncomplete = false; // and some could not go back
};

/// Moves every marked entry to its new name in list order (the caller syncs the list
/// with the table first). An existing target is replaced only on the user's answer,
/// and then atomically. The host's Progress comes before each entry; when it says
/// stop, the entries not reached keep their state. Entries added during the pass
/// (while a question is open) wait for the next one.
TRenameOutcome RenameFiles(TRenFiles& files, const RenameSettings& settings, EngineHost& host);
/// Some entry is marked and every marked one has an empty new name: a pass refuses to start.
bool EveryMarkedNewNameEmpty(const TRenFiles& files);
QString RenameResultText(const TRenameOutcome& outcome);
/// The result message: a warning whenever something failed, otherwise only when
/// the setting asks for it.
void ReportRenameResult(const TRenameOutcome& outcome, const RenameSettings& settings, EngineHost& host);

struct TUndoOutcome
{
    int undoable = 0; // 0 also when the user declined
    int undone = 0;
    int notReached = 0; // entries that keep their undo path because the host stopped
};

/// Moves every entry that has an undo path back, from the last to the first, after
/// the user confirmed it, and reports the result. Progress and stopping as for
/// RenameFiles.
TUndoOutcome UndoLastRename(TRenFiles& files, EngineHost& host, const RenameSettings& settings = {});
