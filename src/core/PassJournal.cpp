#include "core/PassJournal.h"

#include "util/FileLookups.h"
#include "util/FileMove.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/SystemError.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

bool MoveBetween(const QString& from, const QString& to)
{
    if (from == to)
        return ItemExists(from);
    if (!InSameFolder(to, from))
        WideForceDirectories(WideExtractFileDir(to));
    return MoveItem(from, to) == 0;
}

/// The marks, with a move that ran but was not marked yet (the process died between
/// the two) found on disk: its item has left its place for the target.
void FindUnmarkedMoves(JournalFile& journal)
{
    const std::vector<JournalMove>& moves = journal.Moves();
    qsizetype next = 0;
    for (qsizetype k = qsizetype(moves.size()) - 1; k >= 0; --k) {
        if (journal.MarkOf(k) != TJournalMark::Pending) {
            next = k + 1;
            break;
        }
    }
    for (; next < qsizetype(moves.size()); ++next) {
        const JournalMove& move = moves[size_t(next)];
        if (move.from == move.to || ItemExists(move.from) || !ItemExists(move.to))
            break;
        journal.Mark(next, TJournalMark::Done);
    }
}

void Finish(JournalFile& journal, TRecoveryOutcome& outcome)
{
    const std::vector<JournalMove>& moves = journal.Moves();
    QHash<quint32, QString> origins; // where an item set aside came from
    QSet<quint32> failed;
    for (qsizetype k = 0; k < qsizetype(moves.size()); ++k) {
        const JournalMove& move = moves[size_t(k)];
        if (move.aside)
            origins.insert(move.item, move.from);
        const TJournalMark mark = journal.MarkOf(k);
        if (mark == TJournalMark::Failed)
            failed.insert(move.item);
        if (mark != TJournalMark::Pending || failed.contains(move.item))
            continue;
        if (MoveBetween(move.from, move.to)) {
            journal.Mark(k, TJournalMark::Done);
            ++outcome.moved;
            continue;
        }
        journal.Mark(k, TJournalMark::Failed);
        failed.insert(move.item);
        ++outcome.failed;
        // An item that cannot go on from its temporary name goes back where it was.
        if (!move.aside && origins.contains(move.item) && !MoveBetween(move.from, origins.value(move.item)))
            outcome.leftAside << move.from;
    }
}

void RollBack(JournalFile& journal, TRecoveryOutcome& outcome)
{
    const std::vector<JournalMove>& moves = journal.Moves();
    for (qsizetype k = qsizetype(moves.size()) - 1; k >= 0; --k) {
        if (journal.MarkOf(k) != TJournalMark::Done)
            continue;
        const JournalMove& move = moves[size_t(k)];
        if (MoveBetween(move.to, move.from)) {
            journal.Mark(k, TJournalMark::Pending);
            ++outcome.moved;
            continue;
        }
        ++outcome.failed;
        if (move.aside)
            outcome.leftAside << move.to;
    }
}

} // namespace

TPassJournal::~TPassJournal() { Finish(); }

void TPassJournal::Begin(const std::vector<TPlannedMove>& moves)
{
    std::vector<JournalMove> records;
    records.reserve(moves.size());
    for (const TPlannedMove& move : moves)
        records.push_back({move.from, move.to, quint32(move.entry), move.step == TMoveStep::ToTemporary});
    const QString name =
        u"pass-%1-%2.journal"_s.arg(QString::number(QRandomGenerator::system()->generate64(), 36))
            .arg(QCoreApplication::applicationPid());
    m_file = JournalFile::Create(m_folder + name, records);
    if (!m_file)
        throw MorvaneError(QCoreApplication::translate(
                               "PassJournal", "Не удалось записать журнал переименования в папку \"%1\". %2")
                               .arg(m_folder, SystemErrorText(errno)));
}

void TPassJournal::Finish()
{
    if (m_file)
        m_file->Remove();
    m_file.reset();
}

QStringList PendingJournals(const QString& stateFolder) { return AbandonedJournals(stateFolder); }

TRecoveryOutcome RecoverPendingPasses(const QString& stateFolder, TRecovery how)
{
    TRecoveryOutcome outcome;
    for (const QString& path : PendingJournals(stateFolder)) {
        const std::unique_ptr<JournalFile> journal = JournalFile::OpenAbandoned(path);
        if (!journal)
            continue;
        FindUnmarkedMoves(*journal);
        if (how == TRecovery::Finish)
            Finish(*journal, outcome);
        else
            RollBack(*journal, outcome);
        journal->Remove();
    }
    return outcome;
}

QString RecoveryResultText(const TRecoveryOutcome& outcome, TRecovery how)
{
    QString text =
        how == TRecovery::Finish
            ? QCoreApplication::translate("PassJournal",
                                          "Прерванное переименование завершено: %n файл(ов) перемещено.",
                                          nullptr, int(outcome.moved))
            : QCoreApplication::translate("PassJournal",
                                          "Прерванное переименование отменено: %n файл(ов) возвращено.",
                                          nullptr, int(outcome.moved));
    if (outcome.failed > 0)
        text += QCoreApplication::translate("PassJournal", "\r%n файл(ов) переместить не удалось.", nullptr,
                                            int(outcome.failed));
    if (!outcome.leftAside.isEmpty())
        text += QCoreApplication::translate("PassJournal", "\rОстались под временными именами:\r")
                + outcome.leftAside.join(u'\r');
    return text;
}
