#include "core/RenamePlan.h"
#include "support/PlanCases.h"

#include "util/Paths.h"

#include <QMap>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString FoldedKey(const QString& path) { return path.toCaseFolded(); }

/// A file tree in memory that moves as the system does: never onto an item, a folder
/// with everything in it, never into itself.
class Tree
{
public:
    Tree(const TPathKey& key, const QStringList& files) : m_key(key)
    {
        for (const QString& file : files)
            m_items.insert(m_key(file), {file, file});
    }

    void AddFolder(const QString& path) { m_items.insert(m_key(path), {path, QString()}); }

    bool Move(const QString& from, const QString& to)
    {
        const QString fromKey = m_key(from);
        const QString toKey = m_key(to);
        if (!m_items.contains(fromKey) || toKey.startsWith(fromKey + u'/'))
            return false;
        if (m_items.contains(toKey) && toKey != fromKey)
            return false;
        QMap<QString, Item> moved;
        for (auto it = m_items.begin(); it != m_items.end();) {
            if (it.key() == fromKey || it.key().startsWith(fromKey + u'/')) {
                const QString path = to + it->path.sliced(from.size());
                moved.insert(m_key(path), {path, it->content});
                it = m_items.erase(it);
            } else {
                ++it;
            }
        }
        m_items.insert(moved);
        return true;
    }

    /// "path<-content" per file, sorted.
    QStringList Files() const
    {
        QStringList files;
        for (const Item& item : m_items) {
            if (!item.content.isNull())
                files << item.path + u"<-"_s + item.content;
        }
        files.sort();
        return files;
    }

private:
    struct Item
    {
        QString path;
        QString content; // the path it started at; null for a folder
    };

    const TPathKey& m_key;
    QMap<QString, Item> m_items;
};

} // namespace

class TestRenamePlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movesEndAsPlanned_data();
    void movesEndAsPlanned();
    void caseOnlyCycleOnAFoldingMount();
    void finalStateChecks();
    void onlyCyclesTakeTemporaryNames();
};

void TestRenamePlan::movesEndAsPlanned_data() { AddPlanCases(); }

void TestRenamePlan::movesEndAsPlanned()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, renames);
    QFETCH(QStringList, expected);

    const TPathKey key = ExactPathKey;
    Tree tree(key, PlanCasePaths(files));
    for (const QString& folder : folders)
        tree.AddFolder(PlanCasePath(folder));
    const std::vector<TPlanEntry> entries = PlanCaseEntries(renames, folders);
    const TRenamePlan plan = PlanRenames(entries, key, u"t0"_s);
    for (const TPlannedMove& move : plan.moves)
        QVERIFY2(tree.Move(move.from, move.to), qPrintable(move.from + u" -> "_s + move.to));
    QCOMPARE(tree.Files(), PlanCaseExpected(expected));
}

void TestRenamePlan::caseOnlyCycleOnAFoldingMount()
{
    const TPathKey key = FoldedKey;
    Tree tree(key, {u"/r/a"_s, u"/r/b"_s});
    const std::vector<TPlanEntry> entries = {{u"/r/a"_s, u"/r/B"_s}, {u"/r/b"_s, u"/r/A"_s}};
    const TRenamePlan plan = PlanRenames(entries, key, u"t0"_s);
    QCOMPARE(plan.moves.size(), size_t(3));
    for (const TPlannedMove& move : plan.moves)
        QVERIFY(tree.Move(move.from, move.to));
    QCOMPARE(tree.Files(), (QStringList{u"/r/A<-/r/b"_s, u"/r/B<-/r/a"_s}));
}

void TestRenamePlan::finalStateChecks()
{
    // a leaves for b's place, b leaves for c; d and e both want x; f wants g, which is
    // no entry; i wants h, which keeps its name.
    const std::vector<TPlanEntry> entries = {
        {u"/r/a"_s, u"/r/b"_s}, {u"/r/b"_s, u"/r/c"_s}, {u"/r/d"_s, u"/r/x"_s}, {u"/r/e"_s, u"/r/x"_s},
        {u"/r/f"_s, u"/r/g"_s}, {u"/r/h"_s, u"/r/h"_s}, {u"/r/i"_s, u"/r/h"_s},
    };
    const TRenamePlan plan = PlanRenames(entries, ExactPathKey, u"t0"_s);
    QCOMPARE(plan.vacatedBy, (std::vector<qint32>{1, -1, -1, -1, -1, -1, -1}));
    QCOMPARE(plan.duplicateOf, (std::vector<qint32>{-1, -1, -1, 2, -1, -1, 5}));
    QCOMPARE(plan.placesBefore[4], u"/r/g"_s);

    // A file moved into a folder the pass renames lands in its new path, and what that
    // folder holds before the pass is what will be there.
    const std::vector<TPlanEntry> intoFolder = {{u"/r/d"_s, u"/r/e"_s, true}, {u"/r/a"_s, u"/r/d/a"_s}};
    const TRenamePlan moved = PlanRenames(intoFolder, ExactPathKey, u"t0"_s);
    QCOMPARE(moved.finalPaths[1], u"/r/e/a"_s);
    QCOMPARE(moved.placesBefore[1], u"/r/d/a"_s);
}

void TestRenamePlan::onlyCyclesTakeTemporaryNames()
{
    // A shift by one is a chain: no temporary name. A 10-cycle needs exactly one.
    std::vector<TPlanEntry> shift;
    std::vector<TPlanEntry> cycle;
    for (int i = 0; i < 10; ++i) {
        shift.push_back({u"/r/%1"_s.arg(i), u"/r/%1"_s.arg(i + 1)});
        cycle.push_back({u"/r/%1"_s.arg(i), u"/r/%1"_s.arg((i + 1) % 10)});
    }
    const auto temporaries = [](const TRenamePlan& plan) {
        return std::ranges::count_if(plan.moves,
                                     [](const TPlannedMove& m) { return m.step == TMoveStep::ToTemporary; });
    };
    const TRenamePlan shifted = PlanRenames(shift, ExactPathKey, u"t0"_s);
    QCOMPARE(shifted.moves.size(), size_t(10));
    QCOMPARE(temporaries(shifted), 0);
    const TRenamePlan cycled = PlanRenames(cycle, ExactPathKey, u"t0"_s);
    QCOMPARE(cycled.moves.size(), size_t(11));
    QCOMPARE(temporaries(cycled), 1);
    QVERIFY(IsCycleTemporaryName(WideExtractFileName(cycled.moves.front().to)));
}

QTEST_GUILESS_MAIN(TestRenamePlan)
#include "TestRenamePlan.moc"
