#include "core/PassHistory.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "support/ScriptedHost.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestPassHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoAfterARestartLeavesChangedItems();
    void limitsDropTheOldestRecords();
};

void TestPassHistory::undoAfterARestartLeavesChangedItems()
{
    QTemporaryDir dir;
    QTemporaryDir state;
    const QString stateFolder = state.path() + u'/';
    RenameSettings settings;
    settings.stateFolder = stateFolder;
    {
        TRenFiles files;
        files.AddFile(MakeFile(dir.path(), u"a"_s, "a"))->SetNewName(u"b"_s);
        files.AddFile(MakeFile(dir.path(), u"b"_s, "b"))->SetNewName(u"a"_s);
        files.AddFile(MakeFile(dir.path(), u"c"_s, "c"))->SetNewName(u"d"_s);
        ScriptedHost host;
        QCOMPARE(RenameFiles(files, settings, host).renamed, 3);
        RecordPassHistory(stateFolder, files, THistoryLimits{});
    }
    // The program ends and starts again: the table is empty, the history is not.
    const std::vector<THistoryPass> passes = ReadPassHistory(stateFolder);
    QCOMPARE(passes.size(), size_t(1));
    QCOMPARE(passes[0].moves.size(), size_t(3));
    QCOMPARE(passes[0].Folders(), QStringList{dir.path()});
    FileWriteContent(dir.path() + u"/d"_s, "changed since");

    TRenFiles empty;
    ScriptedHost host;
    host.answers = {TAnswer::Yes};
    UndoLastRename(empty, host, settings);
    QCOMPARE(host.questions.size(), 1);
    QVERIFY(host.questions[0].contains(HistoryPassSummary(passes[0])));
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "a");
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "b");
    QCOMPARE(ContentOf(dir.path() + u"/d"_s), "changed since");
    QVERIFY(!ItemExists(dir.path() + u"/c"_s));
    QCOMPARE(host.messages.last(),
             u"Отменено переименований: 1, файл(ов) возвращено: 2.\r1 файл(ов) изменились после "
             u"переименования и оставлены как есть:\r"_s
                 + dir.path() + u"/d"_s);
    QVERIFY(ReadPassHistory(stateFolder).empty());

    // With nothing in the history either, undo says so.
    host.messages.clear();
    UndoLastRename(empty, host, settings);
    QCOMPARE(host.messages, QStringList{u"Нет действий для отмены!"_s});
}

void TestPassHistory::limitsDropTheOldestRecords()
{
    QTemporaryDir dir;
    QTemporaryDir state;
    const QString stateFolder = state.path() + u'/';
    RenameSettings settings;
    settings.stateFolder = stateFolder;
    MakeFile(dir.path(), u"n0"_s, "x");
    for (int pass = 1; pass <= 5; ++pass) {
        TRenFiles files;
        files.AddFile(dir.path() + u"/n%1"_s.arg(pass - 1))->SetNewName(u"n%1"_s.arg(pass));
        ScriptedHost host;
        QCOMPARE(RenameFiles(files, settings, host).renamed, 1);
        RecordPassHistory(stateFolder, files, THistoryLimits{.passes = 3, .bytes = 1 << 20});
    }
    const std::vector<THistoryPass> passes = ReadPassHistory(stateFolder);
    QCOMPARE(passes.size(), size_t(3));
    QCOMPARE(passes.front().moves[0].to, dir.path() + u"/n5"_s);
    QCOMPARE(passes.back().moves[0].to, dir.path() + u"/n3"_s);

    // A byte limit below one record keeps only the newest.
    TRenFiles files;
    files.AddFile(dir.path() + u"/n5"_s)->SetNewName(u"n6"_s);
    ScriptedHost host;
    RenameFiles(files, settings, host);
    RecordPassHistory(stateFolder, files, THistoryLimits{.passes = 3, .bytes = 1});
    QCOMPARE(ReadPassHistory(stateFolder).size(), size_t(1));
}

QTEST_GUILESS_MAIN(TestPassHistory)
#include "TestPassHistory.moc"
