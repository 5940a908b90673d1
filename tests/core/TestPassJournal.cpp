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

} // namespace

Q_DECLARE_METATYPE(NamedMoves)

class TestPassJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recoveryIsExactWhenMarksLagBehindTheDisk_data();
    void recoveryIsExactWhenMarksLagBehindTheDisk();
};

// A power loss keeps what the disk had: the moves made, but perhaps not the marks of
// the last ones. The pass writes its marks out before a cycle's last move, so a
// journal never lags behind a whole cycle.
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
        QTemporaryDir files;
        QTemporaryDir state;
        const auto path = [&](const QString& name) -> QString { return files.path() + u'/' + name; };
        QSet<quint32> made;
        for (const NamedMove& move : moves) {
            if (!made.contains(move.item))
                MakeFile(files.path(), move.from, move.from.toUtf8());
            made.insert(move.item);
        }
        std::vector<JournalMove> records;
        for (const NamedMove& move : moves)
            records.push_back({path(move.from), path(move.to), move.item, move.aside});
        {
            const std::unique_ptr<JournalFile> journal =
                JournalFile::Create(state.path() + u"/pass.journal"_s, records);
            QVERIFY(journal);
            for (int k = 0; k < ran; ++k)
                QVERIFY(QFile::rename(path(moves[size_t(k)].from), path(moves[size_t(k)].to)));
            for (int k = 0; k < marked; ++k)
                journal->Mark(k, TJournalMark::Done);
        } // the pass "dies": its lock goes, the journal stays

        const TRecoveryOutcome outcome = RecoverPendingPasses(state.path() + u'/', how);
        QCOMPARE(outcome.failed, 0);
        QVERIFY(outcome.leftAside.isEmpty());
        QVERIFY(PendingJournals(state.path() + u'/').isEmpty());
        QStringList found;
        for (const QString& name : QDir(files.path()).entryList(QDir::Files | QDir::Hidden))
            found << name + u"<-"_s + QString::fromUtf8(ContentOf(path(name)));
        QCOMPARE(found, EndState(moves, how));
    }
}

QTEST_GUILESS_MAIN(TestPassJournal)
#include "TestPassJournal.moc"
