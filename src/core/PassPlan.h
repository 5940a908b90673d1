#pragma once

#include "core/EngineHost.h"
#include "core/RenamePlan.h"
#include "util/FileMove.h"
#include "util/MountRules.h"

#include <functional>
#include <vector>

class TPassJournal;
class TRenFile;
class TRenFiles;

enum class TPassDirection { Rename, Undo };

/// The entries a planned pass moves and the plan of their moves. A rename plans the
/// marked entries whose move can be tried at all, an undo every entry with an undo path.
struct TPassPlan
{
    std::vector<TRenFile*> entries;
    TRenamePlan plan;
    /// What the pass would move but the plan cannot (a path no move can take).
    std::vector<TRenFile*> unplanned;
    /// The places as the mounts compare them, learned while planning and kept for the moves.
    PathKeys keys;
};

TPassPlan PlanPass(const TRenFiles& files, TPassDirection direction);

/// Turns the states validation found on disk into those of the pass's final state: a
/// target that another entry vacates is free, one that a folder of the pass carries an
/// item to is taken, and two entries whose items end at one place are duplicates.
void SettleStatesByPlan(const TRenFiles& files);

/// What the caller decides around the moves of a planned pass.
struct TPlanRunHooks
{
    /// Asked before a move onto a place no entry of the pass vacates; none keeps.
    std::function<ExistingTarget(const TRenFile& entry, const QString& from, const QString& to)>
        existingTarget;
    /// The entry's first move is about to start, or its last one is over.
    std::function<void(const QString& path)> starting;
    std::function<void(const QString& path)> finished;
    TPassJournal* journal = nullptr;
    /// A failed move takes back every move made before it, newest first.
    bool allOrNothing = false;
};

struct TPlanRunOutcome
{
    int moved = 0;
    int failed = 0;
    int notReached = 0;
    bool rolledBack = false;         // all or nothing: a failure took every move back
    bool rollBackIncomplete = false; // and some move could not go back
};

/// Runs the plan's moves, each from where its item now is (a folder of the pass that
/// did not move keeps what it holds), and records every entry's outcome as RenameTo
/// or UndoRename would. A move that cannot run skips the rest of that entry; an item
/// set aside under a temporary name goes on to its target, or back where it came
/// from, even after the host said stop.
TPlanRunOutcome RunPassPlan(TPassPlan& pass, TPassKind kind, EngineHost& host,
                            const TPlanRunHooks& hooks = {});

struct TMadeMove
{
    QString from;
    QString to;
    qsizetype move = -1; // in the journal; -1 for a move it does not hold
};

/// Moves every item back, newest move first, and marks those moves as taken back; false
/// when any could not go back.
bool MoveBackInReverse(const std::vector<TMadeMove>& made, TPassJournal* journal, PathKeys& keys);
