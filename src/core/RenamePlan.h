#pragma once

#include <QString>

#include <functional>
#include <span>
#include <vector>

// The order of a whole rename pass. A target that another entry of the pass vacates
// is free: chains run so that each target is free when its move comes, and cycles go
// through a temporary name in the same folder. A folder renamed together with items
// inside it carries them along, so every path is planned as it will be when its move
// comes.

/// The text under which a mount compares a path: two spellings of one place share it.
using TPathKey = std::function<QString(const QString& path)>;

/// Cycles are broken a batch at a time: every cycle of a batch is set aside before any
/// ends, and the batch holds about this many moves (or one cycle, however long). A pass
/// writes its journal's marks out once for each batch, and a stop waits for the batch
/// in progress.
constexpr qsizetype kCycleBatchMoves = 1024;

/// Exact names: what case-sensitive mounts compare.
QString ExactPathKey(const QString& path);

struct TPlanEntry
{
    QString source; // absolute and normalised, without a final "/"
    QString target; // likewise; a path under a source folder of the pass moves with it
    bool isFolder = false;
};

enum class TMoveStep : quint8 {
    Direct,        // source to target
    ToTemporary,   // out of the way of a cycle
    FromTemporary, // the rest of that move
};

/// Where an item is: under another entry's folder, wherever that folder then is, or
/// at a path of its own.
struct TPlacement
{
    qint32 anchor = -1; // the entry whose folder holds it, or -1
    QString rest;       // after that folder's path ("/" first), or the whole path
};

struct TPlannedMove
{
    qint32 entry = -1;
    TMoveStep step = TMoveStep::Direct;
    QString from; // the paths as the plan expects them when the move comes
    QString to;
    TPlacement destination; // to, bound to the folder that holds it
};

struct TRenamePlan
{
    /// Per entry: where its item is before the pass.
    std::vector<TPlacement> starts;
    /// Every entry's move (two for an entry that breaks a cycle), in the order they run.
    std::vector<TPlannedMove> moves;
    /// Per entry: where its item ends up once the whole pass is done.
    std::vector<QString> finalPaths;
    /// Per entry: the path that, before the pass, holds what will be at its final path
    /// (the target itself unless a folder of the pass carries it there).
    std::vector<QString> placesBefore;
    /// Per entry: the other entry whose item is at placesBefore now and moves away, or -1.
    std::vector<qint32> vacatedBy;
    /// Per entry: an earlier entry with the same final path, or -1.
    std::vector<qint32> duplicateOf;
};

/// The paths of the entries' items while a plan runs: a move that is done places its
/// item at its destination, and an item inside a folder follows that folder.
class TPlanPositions
{
public:
    explicit TPlanPositions(std::vector<TPlacement> starts) : m_places(std::move(starts)) {}

    void Place(qint32 entry, TPlacement placement) { m_places[size_t(entry)] = std::move(placement); }
    const TPlacement& At(qint32 entry) const { return m_places[size_t(entry)]; }
    QString PathOf(qint32 entry) const { return PathOf(At(entry)); }
    QString PathOf(const TPlacement& placement) const;

private:
    std::vector<TPlacement> m_places;
};

/// Plans the moves of entries; temporary names are made from token, which should be
/// unique to the pass (no name on disk holds it).
TRenamePlan PlanRenames(std::span<const TPlanEntry> entries, const TPathKey& key, const QString& token);

/// The temporary name of the n-th cycle break of a pass.
QString CycleTemporaryName(const QString& token, qsizetype n);
/// A name that TemporaryName could have made (with any token).
bool IsCycleTemporaryName(QStringView name);
