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
#include <functional>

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

/// The first move after next that has not left its item at its target, as the disk
/// shows it move by move.
qsizetype FirstMoveNotMade(const std::vector<JournalMove>& moves, qsizetype next)
{
    for (; next < qsizetype(moves.size()); ++next) {
        const JournalMove& move = moves[size_t(next)];
        if (move.from == move.to || ItemExists(move.from) || !ItemExists(move.to))
            break;
    }
    return next;
}

/// How many moves from next on the pass made, from the disk alone: the first count
/// whose moves leave every place the remaining moves touch as the disk has it. Places
/// that a cycle empties and fills again look the same before and after it, which the
/// marks written out between its first move and its last settle. -1 when no count
/// fits (a folder moved what was inside it, or something else changed the disk).
qsizetype MovesMadeOnDisk(const std::vector<JournalMove>& moves, qsizetype next,
                          const std::function<bool(qsizetype)>& runs)
{
    struct Place
    {
        bool expected = false; // as the moves so far leave it
        bool found = false;    // on disk
    };
    QHash<QString, Place> places;
    // Before its first move from next on, a place holds an item exactly when that move
    // takes one away.
    for (qsizetype k = qsizetype(moves.size()) - 1; k >= next; --k) {
        if (!runs(k))
            continue;
        places[moves[size_t(k)].to].expected = false;
        places[moves[size_t(k)].from].expected = true;
    }
    qsizetype differing = 0;
    for (auto it = places.begin(); it != places.end(); ++it) {
        it->found = ItemExists(it.key());
        differing += it->found != it->expected;
    }
    const auto settle = [&](const QString& path, bool present) {
        Place& place = places[path];
        if (place.expected != present) {
            differing += place.found == present ? -1 : 1;
            place.expected = present;
        }
    };
    qsizetype made = next;
    for (; differing > 0 && made < qsizetype(moves.size()); ++made) {
        if (!runs(made))
            continue;
        settle(moves[size_t(made)].from, false);
        settle(moves[size_t(made)].to, true);
    }
    return differing == 0 ? made : -1;
}

/// The marks as the pass left them in memory, from what reached the disk: after a
/// power loss the last ones may be missing (and after a kill, the one of the move in
/// progress). A pass makes its moves in order, skipping only the rest of an item that
/// failed, and a failure's mark is on disk before the next move: every move before a
/// marked one was made unless its item failed (or it was taken back, and marked so),
/// and from the last mark on the disk tells.
void FindUnmarkedMoves(JournalFile& journal)
{
    const std::vector<JournalMove>& moves = journal.Moves();
    QSet<quint32> failed;
    qsizetype next = 0;
    for (qsizetype k = 0; k < qsizetype(moves.size()); ++k) {
        const TJournalMark mark = journal.MarkOf(k);
        if (mark == TJournalMark::Failed)
            failed.insert(moves[size_t(k)].item);
        if (mark != TJournalMark::Pending)
            next = k + 1;
    }
    const auto runs = [&](qsizetype k) {
        return !failed.contains(moves[size_t(k)].item) && moves[size_t(k)].from != moves[size_t(k)].to;
    };
    for (qsizetype k = 0; k < next; ++k) {
        if (journal.MarkOf(k) == TJournalMark::Pending && runs(k))
            journal.Mark(k, TJournalMark::Done);
    }
    qsizetype made = MovesMadeOnDisk(moves, next, runs);
    if (made < 0)
        made = FirstMoveNotMade(moves, next);
    for (qsizetype k = next; k < made; ++k) {
        if (runs(k))
            journal.Mark(k, TJournalMark::Done);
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
        const bool toMake = mark == TJournalMark::Pending || mark == TJournalMark::Undone;
        if (!toMake || failed.contains(move.item))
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
            journal.Mark(k, TJournalMark::Undone);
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
