#pragma once

#include "core/RenamePlan.h"
#include "util/JournalFile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// The journal of one planned pass in the state folder: written before the first move,
/// marked as the moves go, removed when the pass is over.
class TPassJournal
{
public:
    explicit TPassJournal(QString stateFolder) : m_folder(std::move(stateFolder)) {}
    ~TPassJournal();

    /// Raises when the journal cannot be written: then nothing may move.
    void Begin(const std::vector<TPlannedMove>& moves);
    void Mark(qsizetype move, TJournalMark mark)
    {
        if (m_file)
            m_file->Mark(move, mark);
    }
    /// The marks so far are on disk: a pass does this where recovery could not tell
    /// from the disk alone how far it went (before the first move that ends one of the
    /// cycles set aside since, after a failure).
    void Flush()
    {
        if (m_file)
            m_file->Flush();
    }
    /// The pass is over (also when it stopped or failed): nothing is left to recover.
    void Finish();

private:
    QString m_folder;
    std::unique_ptr<JournalFile> m_file;
};

enum class TRecovery { Finish, RollBack };

struct TRecoveryOutcome
{
    int moved = 0;
    int failed = 0;
    QStringList leftAside; // items still under a temporary name
};

/// The journals of passes that did not end, in the state folder.
QStringList PendingJournals(const QString& stateFolder);
/// Finishes every pending pass, or takes every move it made back (newest first).
TRecoveryOutcome RecoverPendingPasses(const QString& stateFolder, TRecovery how);
/// The text that says what recovery did.
QString RecoveryResultText(const TRecoveryOutcome& outcome, TRecovery how);
