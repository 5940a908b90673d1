#pragma once

#include "util/UniqueFd.h"

#include <QString>
#include <QStringList>

#include <memory>

#include <optional>
#include <vector>

// A journal of moves that survives a crash: the moves are written and flushed to disk
// before the first one runs, and each move's outcome is one byte of a shared mapping,
// stored in place as the pass goes (no system call per move; the kernel keeps the
// page when the process dies, and writes it out in its own time unless told to now).
// While a pass runs its process holds a lock on the file, so another process can tell
// a live journal from one left behind.

struct JournalMove
{
    QString from;
    QString to;
    quint32 item = 0;   // the moves of one item share it
    bool aside = false; // to a temporary name, from which a later move of the item goes on
};

enum class TJournalMark : quint8 {
    Pending = 0,
    Done = 1,
    Failed = 2,
    Undone = 3, // made, then taken back
};

class JournalFile
{
public:
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    ~JournalFile();

    /// Writes the moves into a new file at path (its folder made when missing), flushed
    /// with the folder, and keeps it locked; nothing (errno set) when it cannot.
    static std::unique_ptr<JournalFile> Create(const QString& path, const std::vector<JournalMove>& moves);

    /// A journal that no running pass holds, locked for its recovery; nothing when
    /// another process holds it or the file is not a whole journal.
    static std::unique_ptr<JournalFile> OpenAbandoned(const QString& path);

    const QString& Path() const { return m_path; }
    const std::vector<JournalMove>& Moves() const { return m_moves; }
    TJournalMark MarkOf(qsizetype move) const { return TJournalMark(m_marks[move]); }
    void Mark(qsizetype move, TJournalMark mark) { m_marks[move] = quint8(mark); }
    /// Puts the marks made so far on disk, as a power loss would find them.
    void Flush();
    /// The pass is over: the journal goes.
    void Remove();

private:
    JournalFile(QString path, UniqueFd fd);
    bool mapMarks(qsizetype count);

    QString m_path;
    UniqueFd m_fd;
    std::vector<JournalMove> m_moves; // filled only when opened for recovery
    quint8* m_marks = nullptr;
    size_t m_mapped = 0;
};

/// The journals in folder that a pass left behind (locked ones are running passes).
QStringList AbandonedJournals(const QString& folder);
