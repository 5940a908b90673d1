#include "core/RenamePlan.h"

#include "util/Paths.h"

#include <QHash>

#include <deque>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView kTemporaryPrefix = u".morvane-";
constexpr QStringView kTemporarySuffix = u".tmp";

using KeyIndex = QHash<QString, qint32>;

/// The deepest folder of the map that holds path (not path itself), and the length of
/// path's part that names it; {-1, 0} when none does.
struct Ancestor
{
    qint32 entry = -1;
    qsizetype length = 0;
};

class AncestorLookup
{
public:
    AncestorLookup(const KeyIndex& folders, const TPathKey& key) : m_folders(folders), m_key(key) {}

    Ancestor Of(const QString& path)
    {
        if (m_folders.isEmpty())
            return {};
        const qsizetype slash = path.lastIndexOf(kPathDelimiter);
        if (slash <= 0)
            return {};
        // Neighbours share a folder: the answer depends on it alone.
        const QStringView folder = QStringView(path).first(slash);
        if (m_known && folder == m_lastFolder)
            return m_last;
        m_known = true;
        m_lastFolder = folder.toString();
        m_last = {};
        for (qsizetype end = slash; end > 0; end = path.lastIndexOf(kPathDelimiter, end - 1)) {
            const auto found = m_folders.constFind(m_key(path.first(end)));
            if (found != m_folders.constEnd()) {
                m_last = {found.value(), end};
                break;
            }
        }
        return m_last;
    }

private:
    const KeyIndex& m_folders;
    const TPathKey& m_key;
    bool m_known = false;
    QString m_lastFolder;
    Ancestor m_last;
};

/// Adjacency of "runs before" in one block: the successors of node n are
/// targets[starts[n] .. starts[n + 1]).
struct Graph
{
    Graph(qsizetype nodes, const std::vector<std::pair<qint32, qint32>>& edges)
        : starts(size_t(nodes) + 1, 0), targets(edges.size())
    {
        for (const auto& edge : edges)
            ++starts[size_t(edge.first) + 1];
        for (size_t n = 1; n < starts.size(); ++n)
            starts[n] += starts[n - 1];
        std::vector<qint32> fill(starts.begin(), starts.end() - 1);
        for (const auto& edge : edges)
            targets[size_t(fill[size_t(edge.first)]++)] = edge.second;
    }

    std::span<const qint32> Successors(qint32 node) const
    {
        return std::span(targets).subspan(size_t(starts[size_t(node)]),
                                          size_t(starts[size_t(node) + 1] - starts[size_t(node)]));
    }

    std::vector<qint32> starts;
    std::vector<qint32> targets;
};

class Planner
{
public:
    Planner(std::span<const TPlanEntry> entries, const TPathKey& key, const QString& token)
        : m_entries(entries), m_key(key), m_token(token), m_count(qint32(entries.size())), m_positions({})
    {
    }

    TRenamePlan Run()
    {
        indexSources();
        findFinalPaths();
        findPlacesBefore();
        order();
        return std::move(m_plan);
    }

private:
    void indexSources()
    {
        m_sources.reserve(m_count);
        m_sourceKeys.reserve(size_t(m_count));
        for (qint32 i = 0; i < m_count; ++i) {
            const QString& key = m_sourceKeys.emplace_back(m_key(m_entries[size_t(i)].source));
            m_sources.insert(key, i);
            if (m_entries[size_t(i)].isFolder)
                m_sourceFolders.insert(key, i);
        }
        m_sourceAnchor.assign(size_t(m_count), -1);
        m_plan.starts.resize(size_t(m_count));
        AncestorLookup lookup(m_sourceFolders, m_key);
        for (qint32 i = 0; i < m_count; ++i) {
            const QString& source = m_entries[size_t(i)].source;
            const Ancestor anchor = lookup.Of(source);
            m_sourceAnchor[size_t(i)] = anchor.entry;
            m_plan.starts[size_t(i)] = {anchor.entry,
                                        anchor.entry < 0 ? source : source.sliced(anchor.length)};
        }
        m_positions = TPlanPositions(m_plan.starts);
    }

    void findFinalPaths()
    {
        m_plan.finalPaths.resize(size_t(m_count));
        m_finalState.assign(size_t(m_count), Unknown);
        m_targetAnchor.assign(size_t(m_count), {});
        AncestorLookup lookup(m_sourceFolders, m_key);
        for (qint32 i = 0; i < m_count; ++i)
            m_targetAnchor[size_t(i)] = lookup.Of(m_entries[size_t(i)].target);
        for (qint32 i = 0; i < m_count; ++i)
            finalPath(i);

        m_plan.duplicateOf.assign(size_t(m_count), -1);
        KeyIndex finals;
        finals.reserve(m_count);
        m_finalKeys.reserve(size_t(m_count));
        for (qint32 i = 0; i < m_count; ++i) {
            const QString& key = m_finalKeys.emplace_back(m_key(m_plan.finalPaths[size_t(i)]));
            const auto at = finals.constFind(key);
            if (at != finals.constEnd())
                m_plan.duplicateOf[size_t(i)] = at.value();
            else
                finals.insert(key, i);
            if (m_entries[size_t(i)].isFolder)
                m_finalFolders.insert(key, i);
        }
    }

    /// A target under a folder of the pass follows that folder to its own final path.
    const QString& finalPath(qint32 i)
    {
        QString& path = m_plan.finalPaths[size_t(i)];
        if (m_finalState[size_t(i)] == Known)
            return path;
        const TPlanEntry& entry = m_entries[size_t(i)];
        const Ancestor anchor = m_targetAnchor[size_t(i)];
        // Two folders each moved into the other have no final place: the targets stand.
        if (anchor.entry < 0 || m_finalState[size_t(i)] == Visiting) {
            path = entry.target;
        } else {
            m_finalState[size_t(i)] = Visiting;
            const QString& folder = finalPath(anchor.entry);
            path = folder + QStringView(entry.target).sliced(anchor.length);
        }
        m_finalState[size_t(i)] = Known;
        return path;
    }

    void findPlacesBefore()
    {
        m_plan.placesBefore.resize(size_t(m_count));
        m_plan.vacatedBy.assign(size_t(m_count), -1);
        m_finalAnchor.assign(size_t(m_count), {});
        AncestorLookup lookup(m_finalFolders, m_key);
        for (qint32 i = 0; i < m_count; ++i) {
            const QString& path = m_plan.finalPaths[size_t(i)];
            const Ancestor anchor = lookup.Of(path);
            m_finalAnchor[size_t(i)] = anchor;
            QString& before = m_plan.placesBefore[size_t(i)];
            before = anchor.entry < 0
                         ? path
                         : m_entries[size_t(anchor.entry)].source + QStringView(path).sliced(anchor.length);
            // An occupant that ends where it is vacates nothing.
            const qint32 occupant =
                m_sources.value(anchor.entry < 0 ? m_finalKeys[size_t(i)] : m_key(before), -1);
            if (occupant >= 0 && occupant != i && !stays(occupant))
                m_plan.vacatedBy[size_t(i)] = occupant;
        }
    }

    bool stays(qint32 i) const { return m_finalKeys[size_t(i)] == m_sourceKeys[size_t(i)]; }

    bool isSourceAncestor(qint32 folder, qint32 i) const
    {
        for (qint32 at = m_sourceAnchor[size_t(i)]; at >= 0; at = m_sourceAnchor[size_t(at)]) {
            if (at == folder)
                return true;
        }
        return false;
    }

    void order()
    {
        // Edges "runs before": an occupant leaves before its place is taken; what a
        // folder holds moves before the folder (so its path is still the one it was
        // given); a folder is in place before what goes into it, unless it already
        // holds that item.
        std::vector<std::pair<qint32, qint32>> edges;
        std::vector<std::pair<qint32, qint32>> vacating;
        edges.reserve(size_t(m_count));
        for (qint32 i = 0; i < m_count; ++i) {
            if (const qint32 occupant = m_plan.vacatedBy[size_t(i)]; occupant >= 0) {
                edges.emplace_back(occupant, i);
                vacating.emplace_back(occupant, i);
            }
            if (const qint32 folder = m_sourceAnchor[size_t(i)]; folder >= 0)
                edges.emplace_back(i, folder);
            if (const qint32 folder = m_finalAnchor[size_t(i)].entry;
                folder >= 0 && !isSourceAncestor(folder, i))
                edges.emplace_back(folder, i);
        }
        const Graph graph(m_count, edges);
        const Graph waiting(m_count, vacating);
        edges = {};
        vacating = {};

        std::vector<qint32> waits(size_t(m_count), 0);
        for (const qint32 to : graph.targets)
            ++waits[size_t(to)];
        std::vector<quint8> done(size_t(m_count), 0);
        std::vector<quint8> aside(size_t(m_count), 0);
        std::vector<quint8> freed(size_t(m_count), 0); // its cycle has a cut
        std::deque<qint32> ready;
        for (qint32 i = 0; i < m_count; ++i) {
            if (waits[size_t(i)] == 0)
                ready.push_back(i);
        }
        m_plan.moves.reserve(size_t(m_count));
        qint32 left = m_count;
        qint32 scan = 0;
        const auto release = [&](std::span<const qint32> next) {
            for (const qint32 to : next) {
                if (--waits[size_t(to)] == 0)
                    ready.push_back(to);
            }
        };
        while (left > 0) {
            while (!ready.empty()) {
                const qint32 i = ready.front();
                ready.pop_front();
                moveHome(i, aside[size_t(i)] ? TMoveStep::FromTemporary : TMoveStep::Direct);
                done[size_t(i)] = 1;
                --left;
                // A place vacated through a temporary name was released already.
                for (const qint32 to : graph.Successors(i)) {
                    const bool vacate = aside[size_t(i)] && m_plan.vacatedBy[size_t(to)] == i;
                    if (!vacate && --waits[size_t(to)] == 0)
                        ready.push_back(to);
                }
            }
            if (left == 0)
                break;
            // Only cycles remain: set aside one item of each that another one waits for,
            // a batch of cycles at a time, whose other items then wait for no cut.
            qint32 cuts = 0;
            qsizetype batch = 0;
            for (; scan < m_count && batch < kCycleBatchMoves; ++scan) {
                if (done[size_t(scan)] || aside[size_t(scan)] || freed[size_t(scan)])
                    continue;
                const auto next = waiting.Successors(scan);
                if (std::ranges::none_of(next, [&](qint32 to) { return !done[size_t(to)]; }))
                    continue;
                moveAside(scan);
                aside[size_t(scan)] = 1;
                release(next);
                batch += 1 + markFreed(waiting, scan, freed);
                ++cuts;
            }
            if (cuts == 0) {
                // Folders that would each have to move first: let the moves refuse.
                for (qint32 i = 0; i < m_count; ++i) {
                    if (!done[size_t(i)]) {
                        moveHome(i, aside[size_t(i)] ? TMoveStep::FromTemporary : TMoveStep::Direct);
                        done[size_t(i)] = 1;
                    }
                }
                break;
            }
        }
    }

    /// Every item that waits, directly or through others, for the one set aside at cut:
    /// each waits for one occupant at most, so these are its cycle and what hangs on it.
    static qsizetype markFreed(const Graph& waiting, qint32 cut, std::vector<quint8>& freed)
    {
        qsizetype marked = 0;
        std::vector<qint32> next{cut};
        while (!next.empty()) {
            const qint32 at = next.back();
            next.pop_back();
            for (const qint32 to : waiting.Successors(at)) {
                if (!freed[size_t(to)]) {
                    freed[size_t(to)] = 1;
                    ++marked;
                    next.push_back(to);
                }
            }
        }
        return marked;
    }

    void moveAside(qint32 i)
    {
        const TPlacement& now = m_positions.At(i);
        const QString aside = now.rest.first(now.rest.lastIndexOf(kPathDelimiter) + 1)
                              + CycleTemporaryName(m_token, m_temporaries++);
        addMove(i, TMoveStep::ToTemporary, {now.anchor, aside});
    }

    void moveHome(qint32 i, TMoveStep step)
    {
        const Ancestor anchor = m_finalAnchor[size_t(i)];
        const QString& path = m_plan.finalPaths[size_t(i)];
        addMove(i, step, {anchor.entry, anchor.entry < 0 ? path : path.sliced(anchor.length)});
    }

    void addMove(qint32 i, TMoveStep step, TPlacement destination)
    {
        QString from = m_positions.PathOf(i);
        QString to = m_positions.PathOf(destination);
        m_positions.Place(i, destination);
        m_plan.moves.push_back({i, step, std::move(from), std::move(to), std::move(destination)});
    }

    enum FinalState : quint8 { Unknown, Visiting, Known };

    std::span<const TPlanEntry> m_entries;
    const TPathKey& m_key;
    const QString& m_token;
    const qint32 m_count;
    TRenamePlan m_plan;
    KeyIndex m_sources;
    // Every entry's source and final path as the mounts compare them.
    std::vector<QString> m_sourceKeys;
    std::vector<QString> m_finalKeys;
    KeyIndex m_sourceFolders;
    KeyIndex m_finalFolders;
    std::vector<qint32> m_sourceAnchor;
    std::vector<Ancestor> m_targetAnchor;
    std::vector<Ancestor> m_finalAnchor;
    std::vector<FinalState> m_finalState;
    TPlanPositions m_positions;
    qsizetype m_temporaries = 0;
};

} // namespace

QString ExactPathKey(const QString& path) { return path; }

QString TPlanPositions::PathOf(const TPlacement& placement) const
{
    if (placement.anchor < 0)
        return placement.rest;
    return PathOf(placement.anchor) + placement.rest;
}

TRenamePlan PlanRenames(std::span<const TPlanEntry> entries, const TPathKey& key, const QString& token)
{
    return Planner(entries, key, token).Run();
}

QString CycleTemporaryName(const QString& token, qsizetype n)
{
    return kTemporaryPrefix + token + u'-' + QString::number(n) + kTemporarySuffix;
}

bool IsCycleTemporaryName(QStringView name)
{
    return name.startsWith(kTemporaryPrefix) && name.endsWith(kTemporarySuffix);
}
