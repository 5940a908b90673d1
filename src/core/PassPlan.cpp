#include "core/PassPlan.h"

#include "core/PassJournal.h"
#include "core/TRenFiles.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/MountRules.h"
#include "util/Paths.h"

#include <QRandomGenerator>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

enum EntryStatus : quint8 { Pending, Failed, NotReached };

/// A token no name on disk holds, so that temporary names never meet one.
QString PassToken() { return QString::number(QRandomGenerator::system()->generate64(), 36); }

/// 0 or the errno; a name that stays as it is moves nothing when the item is there.
/// The folders the move makes are appended to made (gone again when it fails).
int MoveOne(const QString& from, const QString& to, ExistingTarget existing, QStringList& made,
            PathKeys& keys)
{
    if (from == to)
        return ItemExists(from) ? 0 : ENOENT;
    return MoveIntoFolders(from, to, existing, made, keys);
}

int MoveOne(const QString& from, const QString& to, PathKeys& keys)
{
    QStringList made;
    return MoveOne(from, to, ExistingTarget::Keep, made, keys);
}

/// The path a plan moves from and to: normalised, so that every spelling of a place
/// is one key.
QString PlanPath(const QString& path) { return NormalizePath(path); }

bool PlannableFrom(const QString& path) { return IsAbsolutePath(path) && !path.contains(QChar(u'\0')); }

} // namespace

TPassPlan PlanPass(const TRenFiles& files, TPassDirection direction)
{
    TPassPlan pass;
    std::vector<TPlanEntry> entries;
    // An undo plans the entries backwards, as an undo in list order runs them: where
    // nothing else orders two moves, the later rename goes back first (and takes the
    // folders it made along, which may hold an earlier entry's old name).
    const std::vector<TRenFile*> all = files.Snapshot();
    const auto inOrder = [&](const auto& visit) {
        if (direction == TPassDirection::Undo)
            std::for_each(all.rbegin(), all.rend(), visit);
        else
            std::for_each(all.begin(), all.end(), visit);
    };
    inOrder([&](TRenFile* entry) {
        const QString source = entry->GetFullPath();
        QString target;
        if (direction == TPassDirection::Rename) {
            if (!entry->Marked)
                return;
            target = entry->MakeAbsolute(entry->GetNewName());
            if (!entry->MovableTo(target)) {
                pass.unplanned.push_back(entry);
                return;
            }
        } else {
            if (!entry->HasUndo())
                return;
            target = entry->GetUndoPath();
            if (!PlannableFrom(source) || !PlannableFrom(target)) {
                pass.unplanned.push_back(entry);
                return;
            }
        }
        entries.push_back({PlanPath(source), PlanPath(target), entry->GetIsFolder()});
        pass.entries.push_back(entry);
    });
    // Names compared as each folder's mount compares them: on a case-folding one,
    // a.txt → B.txt and b.txt → A.txt is a cycle.
    const TPathKey key = [&keys = pass.keys](const QString& path) { return keys.Key(path); };
    pass.plan = PlanRenames(entries, key, PassToken());
    return pass;
}

void SettleStatesByPlan(const TRenFiles& files)
{
    // Without a taken target or a folder among the entries, the final state is the one
    // on disk: nothing to plan.
    const bool worthPlanning = std::ranges::any_of(files, [](const auto& entry) {
        return entry->Marked && (entry->State == rsTargetExists || entry->GetIsFolder());
    });
    if (!worthPlanning)
        return;
    TPassPlan pass = PlanPass(files, TPassDirection::Rename);
    const TRenamePlan& plan = pass.plan;
    for (size_t i = 0; i < pass.entries.size(); ++i) {
        TRenFile& entry = *pass.entries[i];
        if (entry.State == rsTargetExists && plan.vacatedBy[i] >= 0)
            entry.ValidateNewName(entry.GetNewName(), TTargetPlace::VacatedByThePass, pass.keys);
        const QString target = PlanPath(entry.MakeAbsolute(entry.GetNewName()));
        if (entry.State != rsValid || plan.finalPaths[i] == target)
            continue;
        // A folder of the pass carries this item elsewhere: what it holds now decides.
        if (plan.vacatedBy[i] < 0 && ItemExists(plan.placesBefore[i]))
            entry.State = rsTargetExists;
        else if (const qint32 other = plan.duplicateOf[i];
                 other >= 0 && pass.entries[size_t(other)]->State == rsValid)
            entry.State = rsDuplicate;
    }
}

TPlanRunOutcome RunPassPlan(TPassPlan& pass, TPassKind kind, EngineHost& host, const TPlanRunHooks& hooks)
{
    TPlanRunOutcome outcome;
    const std::vector<TPlannedMove>& moves = pass.plan.moves;
    TPlanPositions positions(pass.plan.starts);
    std::vector<EntryStatus> status(pass.entries.size(), Pending);
    std::vector<QStringList> madeFolders(pass.entries.size());
    std::vector<TMadeMove> made;
    if (hooks.journal)
        hooks.journal->Begin(moves);
    bool stopping = false;
    int aside = 0; // items under a temporary name now
    bool asideSinceFlush = false;
    for (size_t k = 0; k < moves.size(); ++k) {
        const TPlannedMove& move = moves[k];
        const qint32 e = move.entry;
        TRenFile& entry = *pass.entries[size_t(e)];
        const bool firstStep = move.step != TMoveStep::FromTemporary;
        const bool lastStep = move.step != TMoveStep::ToTemporary;
        if (!stopping
            && !host.Progress(TPassProgress{
                .pass = kind, .done = qsizetype(k), .total = qsizetype(moves.size()), .current = &entry}))
            stopping = true;
        if (status[size_t(e)] != Pending)
            continue;
        // A stop waits for the cycle in progress, so that no temporary name stays behind.
        if (stopping && firstStep && aside == 0) {
            status[size_t(e)] = NotReached;
            continue;
        }
        const QString from = positions.PathOf(e);
        const QString to = positions.PathOf(move.destination);
        if (firstStep && hooks.starting)
            hooks.starting(from);
        ExistingTarget existing = ExistingTarget::Keep;
        if (move.step == TMoveStep::Direct && pass.plan.vacatedBy[size_t(e)] < 0 && hooks.existingTarget)
            existing = hooks.existingTarget(entry, from, to);
        // Once a cycle's last move is made every name it touched is there again, as
        // before its first: only the marks can tell the two apart after a power loss.
        // One flush serves every cycle whose first move came before it.
        if (hooks.journal && move.step == TMoveStep::FromTemporary && asideSinceFlush) {
            hooks.journal->Flush();
            asideSinceFlush = false;
        }
        const int error = MoveOne(from, to, existing, madeFolders[size_t(e)], pass.keys);
        if (error == 0) {
            // An item back where it was leaves the folders its rename made: they go, so
            // that an item whose old name one of them took can come back too.
            if (kind == TPassKind::Undo && lastStep)
                entry.RemoveMadeFolders();
            aside += move.step == TMoveStep::ToTemporary ? 1 : move.step == TMoveStep::FromTemporary ? -1 : 0;
            asideSinceFlush = asideSinceFlush || move.step == TMoveStep::ToTemporary;
            positions.Place(e, move.destination);
            if (hooks.journal)
                hooks.journal->Mark(qsizetype(k), TJournalMark::Done);
            if (hooks.allOrNothing)
                made.push_back({from, to, qsizetype(k)});
            if (lastStep && hooks.finished)
                hooks.finished(to);
            continue;
        }
        // Recovery takes every move before a marked one as made, except an item's
        // that failed: its failure goes to disk before anything else moves.
        if (hooks.journal) {
            hooks.journal->Mark(qsizetype(k), TJournalMark::Failed);
            hooks.journal->Flush();
            asideSinceFlush = false;
        }
        status[size_t(e)] = Failed;
        host.MoveFailed(entry, to, error);
        if (move.step == TMoveStep::FromTemporary) {
            --aside;
            const QString origin = positions.PathOf(pass.plan.starts[size_t(e)]);
            if (MoveOne(from, origin, pass.keys) == 0) {
                positions.Place(e, pass.plan.starts[size_t(e)]);
                if (hooks.allOrNothing)
                    made.push_back({from, origin, -1});
            }
        }
        if (hooks.finished)
            hooks.finished(positions.PathOf(e));
        if (hooks.allOrNothing) {
            outcome.rolledBack = true;
            outcome.rollBackIncomplete = !MoveBackInReverse(made, hooks.journal, pass.keys);
            break;
        }
    }

    for (size_t e = 0; e < pass.entries.size(); ++e) {
        TRenFile& entry = *pass.entries[e];
        const qint32 index = qint32(e);
        if (outcome.rolledBack && status[e] != Failed) {
            // Back where it was; the undo path of the attempt is gone as after a failure.
            entry.RecordFailure(entry.GetFullPath());
            entry.State = rsNone;
            ++outcome.notReached;
        } else if (status[e] == Pending) {
            entry.RecordMove(positions.PathOf(pass.plan.starts[e]), positions.PathOf(index),
                             std::move(madeFolders[e]));
            ++outcome.moved;
        } else if (status[e] == Failed || positions.PathOf(index) != entry.GetFullPath()) {
            entry.RecordFailure(outcome.rolledBack ? entry.GetFullPath() : positions.PathOf(index));
            ++outcome.failed;
        } else {
            ++outcome.notReached;
        }
    }
    return outcome;
}

bool MoveBackInReverse(const std::vector<TMadeMove>& made, TPassJournal* journal, PathKeys& keys)
{
    bool all = true;
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (MoveOne(it->to, it->from, keys) != 0) {
            all = false;
            continue;
        }
        if (journal && it->move >= 0)
            journal->Mark(it->move, TJournalMark::Undone);
    }
    return all;
}
