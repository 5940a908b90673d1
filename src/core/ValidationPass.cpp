#include "core/ValidationPass.h"

#include "core/ChunkedPass.h"
#include "core/EngineHost.h"
#include "core/PassPlan.h"
#include "core/TRenFiles.h"
#include "util/FileNameCodec.h"
#include "util/FolderLookupConcurrency.h"
#include "util/MountRules.h"
#include "util/Paths.h"
#include "util/UniqueFd.h"

#include <algorithm>
#include <bit>
#include <vector>

#include <fcntl.h>

namespace {

constexpr quint64 kHashSeed = 14695981039346656037ull;

/// FNV-1a over code units, so that a key's hash can go on from its folder's.
quint64 HashUnits(quint64 hash, QStringView text)
{
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    return hash;
}

/// Spreads the bits of a hash for the table's low-bit slots.
quint64 Mixed(quint64 hash)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

/// Targets compared as places, as their mounts compare names: lexically normalised, so
/// "t", "./t" and "s/../t" are one target, and "T" is "t" where the mount folds case.
/// Links are not followed.
QString TargetKey(const TRenFile& entry, PathKeys& keys)
{
    return keys.Key(entry.MakeAbsolute(entry.GetNewName()));
}

/// A name part that adds nothing to normalise after a normal folder.
bool IsPlainPart(const QString& name)
{
    return !name.isEmpty() && !name.contains(kPathDelimiter) && name != u"." && name != u"..";
}

/// The folder a thread's entries are in: open for lookups inside it (the entries of
/// one folder share its text), with what the duplicate keys there start from.
class OpenFolder
{
public:
    void MoveTo(const QString& folder)
    {
        if (m_known && (folder.isSharedWith(m_folder) || folder == m_folder))
            return;
        m_known = true;
        m_folder = folder;
        const bool usable = IsAbsolutePath(folder) && !folder.contains(QChar(u'\0'));
        m_fd = UniqueFd(usable ? open(EncodeFileName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)
                               : -1);
        m_plainKeys = usable && folder.endsWith(kPathDelimiter) && NormalizePath(folder) == folder;
        m_rules = m_keys.RulesOfFolder(folder);
        const QString key = m_keys.Key(folder);
        m_hash = HashUnits(kHashSeed, key == u"/" ? key : key + kPathDelimiter);
    }

    int Fd() const { return m_fd.get(); }
    const MountRules& Rules() const { return m_rules; }
    PathKeys& Keys() { return m_keys; }

    quint64 KeyHash(const TRenFile& entry) const
    {
        const QString& newName = entry.GetNewName();
        if (m_plainKeys && IsPlainPart(newName))
            return Mixed(HashUnits(m_hash, m_rules.NameKey(newName)));
        return Mixed(HashUnits(kHashSeed, TargetKey(entry, m_keys)));
    }

private:
    bool m_known = false;
    QString m_folder;
    UniqueFd m_fd;
    bool m_plainKeys = false;
    quint64 m_hash = kHashSeed;
    mutable PathKeys m_keys;
    MountRules m_rules;
};

/// Earlier valid targets by key hash: open addressing, one probe run per entry
/// whatever the size; keys are compared whole only where hashes are equal.
class ValidTargets
{
public:
    ValidTargets(const TRenFiles& files, qsizetype count)
        : m_files(files), m_mask(std::bit_ceil(quint64(std::max<qsizetype>(count, 8)) * 2) - 1),
          m_slots(m_mask + 1, Slot{0, -1})
    {
    }

    /// True when an earlier valid entry has the same target; otherwise a valid entry is kept.
    bool HeldBefore(qsizetype index, quint64 hash, bool valid)
    {
        QString key;
        const auto check = quint32(hash >> 32);
        quint64 at = hash & m_mask;
        for (; m_slots[at].index >= 0; at = (at + 1) & m_mask) {
            if (m_slots[at].check != check)
                continue;
            if (key.isNull())
                key = TargetKey(*m_files.Items(index), m_keys);
            if (TargetKey(*m_files.Items(m_slots[at].index), m_keys) == key)
                return true;
        }
        if (valid)
            m_slots[at] = Slot{check, qint32(index)};
        return false;
    }

private:
    // Small, as a million entries take two million slots: the hash's high half, as
    // its low bits are the slot.
    struct Slot
    {
        quint32 check;
        qint32 index; // -1: empty
    };

    const TRenFiles& m_files;
    PathKeys m_keys;
    const quint64 m_mask;
    std::vector<Slot> m_slots;
};

/// Threads for looking the new names up. In one folder of a file system whose lookups
/// there take turns more threads only wait for each other (100,000 names in one tmpfs
/// folder: 1.1 times as fast on 8 threads, in one ext4 folder 2.7 times, spread over
/// tmpfs folders 2.4 times), so such a list is looked up on one.
unsigned ValidationThreads(const std::vector<TRenFile*>& entries, int wanted)
{
    const unsigned threads = ChunkedPassThreads(qsizetype(entries.size()), wanted);
    if (threads == 1)
        return 1;
    const QString& folder = entries.front()->GetFolder();
    const bool oneFolder = std::ranges::all_of(entries, [&folder](const TRenFile* entry) {
        return entry->GetFolder().isSharedWith(folder) || entry->GetFolder() == folder;
    });
    return oneFolder && FolderLookupsTakeTurns(folder) ? 1 : threads;
}

} // namespace

TValidationOutcome ValidateEntries(TRenFiles& files, EngineHost* host, int threads, TPlanning planning)
{
    const qsizetype count = files.Count();
    std::vector<quint64> hashes(static_cast<size_t>(count));
    const TChunkedRun run = [&] {
        // The host runs the window's events between entries, and a path arriving then
        // appends to the list under the other threads' feet. Freed before the table
        // below is made, as a million entries need both to be small.
        const std::vector<TRenFile*> entries = files.Snapshot();
        return RunInChunks(
            count, ValidationThreads(entries, threads),
            [&](bool) {
                return [&entries, &hashes, folder = OpenFolder()](qsizetype i) mutable {
                    TRenFile* entry = entries[size_t(i)];
                    folder.MoveTo(entry->GetFolder());
                    if (entry->Marked)
                        entry->ValidateInFolder(folder.Fd(), folder.Rules(), folder.Keys());
                    else
                        entry->State = rsNone;
                    hashes[size_t(i)] = folder.KeyHash(*entry);
                };
            },
            [&](qsizetype done) {
                return !host
                       || host->Progress(
                           TPassProgress{.pass = TPassKind::Validation, .done = done, .total = count});
            });
    }();
    if (run.stopped)
        return TValidationOutcome{.allValid = false, .stopped = true, .validated = run.done};

    if (planning == TPlanning::On)
        SettleStatesByPlan(files);

    // An entry is a duplicate when some earlier entry that passed the checks above has
    // the same target: one set of those targets replaces comparing all pairs.
    TValidationOutcome outcome{.allValid = true, .stopped = false, .validated = count};
    ValidTargets validTargets(files, count);
    // No host call runs from here on, so the list stays as it is.
    for (qsizetype i = 0; i < count; ++i) {
        TRenFile* entry = files.Items(i);
        if (validTargets.HeldBefore(i, hashes[size_t(i)], entry->State == rsValid))
            entry->State = rsDuplicate;
        outcome.allValid = outcome.allValid && !IsInvalidState(entry->State);
    }
    return outcome;
}
