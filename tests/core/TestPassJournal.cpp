#include "core/PassJournal.h"
#include "support/ScriptedHost.h"
#include "util/FileLookups.h"
#include "util/JournalFile.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Moves by name within one folder: item, from, to, to a temporary name.
struct NamedMove
{
    quint32 item;
    QString from;
    QString to;
    bool aside = false;
};
using NamedMoves = std::vector<NamedMove>;

/// 1→2, 2→3, 3→4 as a plan runs them: every move but the first refills a place that
/// the move before vacated.
NamedMoves ShiftByOne() { return {{2, u"3"_s, u"4"_s}, {1, u"2"_s, u"3"_s}, {0, u"1"_s, u"2"_s}}; }

/// a→b→c→a through a temporary name: after the whole cycle the same names exist as
/// before it.
NamedMoves ThreeCycle()
{
    return {{0, u"a"_s, u"t"_s, true}, {2, u"c"_s, u"a"_s}, {1, u"b"_s, u"c"_s}, {0, u"t"_s, u"b"_s}};
}

/// Every item's content (its first name) at the name the whole pass, or none of it,
/// gives it: "name<-content", sorted.
QStringList EndState(const NamedMoves& moves, TRecovery how)
{
    std::map<quint32, std::pair<QString, QString>> items; // first and last name
    for (const NamedMove& move : moves)
        items.try_emplace(move.item, move.from, move.to).first->second.second = move.to;
    QStringList state;
    for (const auto& [item, names] : items)
        state << (how == TRecovery::Finish ? names.second : names.first) + u"<-"_s + names.first;
    state.sort();
    return state;
}

/// A pass cut off in one folder: the files of its moves as they were before it, the
/// moves made on disk, and its journal with the marks that reached the disk, its lock
/// gone as the process that held it.
struct CutOffPass
{
    QTemporaryDir files;
    QTemporaryDir state;

    QString path(const QString& name) const { return files.path() + u'/' + name; }
    QString stateFolder() const { return state.path() + u'/'; }

    /// marks[k] for the first moves; the others are pending.
    bool leave(const NamedMoves& moves, int made, const std::vector<TJournalMark>& marks)
    {
        QSet<quint32> items;
        std::vector<JournalMove> records;
        for (const NamedMove& move : moves) {
            if (!items.contains(move.item))
                MakeFile(files.path(), move.from, move.from.toUtf8());
            items.insert(move.item);
            records.push_back({path(move.from), path(move.to), move.item, move.aside});
        }
        const std::unique_ptr<JournalFile> journal =
            JournalFile::Create(stateFolder() + u"pass.journal"_s, records);
        if (!journal)
            return false;
        for (int k = 0; k < made; ++k) {
            if (!QFile::rename(path(moves[size_t(k)].from), path(moves[size_t(k)].to)))
                return false;
        }
        for (size_t k = 0; k < marks.size(); ++k)
            journal->Mark(qsizetype(k), marks[k]);
        return true;
    }

    /// The folder as "name<-content", sorted.
    QStringList listing() const
    {
        QStringList found;
        for (const QString& name : QDir(files.path()).entryList(QDir::Files | QDir::Hidden))
            found << name + u"<-"_s + QString::fromUtf8(ContentOf(path(name)));
        return found;
    }
};

} // namespace

Q_DECLARE_METATYPE(NamedMoves)

class TestPassJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recoveryIsExactWhenMarksLagBehindTheDisk_data();
    void recoveryIsExactWhenMarksLagBehindTheDisk();
    void recoveryOfAPassCutOffWhileTakingItsMovesBack();
};

// A power loss keeps what the disk had: the moves made, but perhaps not the marks of
// the last ones. The pass writes its marks out between the first and the last move of
// a cycle, so a journal never lags behind a whole cycle.
void TestPassJournal::recoveryIsExactWhenMarksLagBehindTheDisk_data()
{
    QTest::addColumn<NamedMoves>("moves");
    QTest::addColumn<int>("ran");
    QTest::addColumn<int>("marked");
    QTest::newRow("shift, one move made, none marked") << ShiftByOne() << 1 << 0;
    QTest::newRow("shift, two made, none marked") << ShiftByOne() << 2 << 0;
    QTest::newRow("shift, all made, one marked") << ShiftByOne() << 3 << 1;
    QTest::newRow("cycle, none made") << ThreeCycle() << 0 << 0;
    QTest::newRow("cycle, set aside, none marked") << ThreeCycle() << 1 << 0;
    QTest::newRow("cycle, all but its last move, none marked") << ThreeCycle() << 3 << 0;
    QTest::newRow("cycle, all made, marked up to its last move") << ThreeCycle() << 4 << 3;
}

void TestPassJournal::recoveryIsExactWhenMarksLagBehindTheDisk()
{
    QFETCH(NamedMoves, moves);
    QFETCH(int, ran);
    QFETCH(int, marked);

    for (const TRecovery how : {TRecovery::Finish, TRecovery::RollBack}) {
        CutOffPass pass;
        QVERIFY(pass.leave(moves, ran, std::vector(size_t(marked), TJournalMark::Done)));
        const TRecoveryOutcome outcome = RecoverPendingPasses(pass.stateFolder(), how);
        QCOMPARE(outcome.failed, 0);
        QVERIFY(outcome.leftAside.isEmpty());
        QVERIFY(PendingJournals(pass.stateFolder()).isEmpty());
        QCOMPARE(pass.listing(), EndState(moves, how));
    }
}

// All or nothing met a failure (1→2) and took 2→3 back; the process died before 3→4
// went back too.
void TestPassJournal::recoveryOfAPassCutOffWhileTakingItsMovesBack()
{
    const std::vector marks{TJournalMark::Done, TJournalMark::Undone, TJournalMark::Failed};
    for (const TRecovery how : {TRecovery::Finish, TRecovery::RollBack}) {
        CutOffPass pass;
        QVERIFY(pass.leave(ShiftByOne(), 1, marks));
        const TRecoveryOutcome outcome = RecoverPendingPasses(pass.stateFolder(), how);
        QCOMPARE(outcome.failed, 0);
        // Finishing makes every move again but the failed one's.
        QCOMPARE(pass.listing(), how == TRecovery::Finish ? (QStringList{u"1<-1"_s, u"3<-2"_s, u"4<-3"_s})
                                                          : (QStringList{u"1<-1"_s, u"2<-2"_s, u"3<-3"_s}));
    }
}

QTEST_GUILESS_MAIN(TestPassJournal)
#include "TestPassJournal.moc"
