#include "core/RenamePass.h"
#include "core/RenamePlan.h"
#include "core/TRenFiles.h"
#include "shared/FileSystemFixtures.h"
#include "support/PlanCases.h"
#include "support/ScriptedHost.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/Paths.h"

#include <QDirIterator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const RenameSettings kPlanned{};
const RenameSettings kAllOrNothing{.allOrNothing = true};

/// Every file under root as "path<-content", and every folder, both sorted.
struct Contents
{
    QStringList files;
    QStringList folders;
};

Contents ContentsOf(const QString& root)
{
    Contents contents;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir())
            contents.folders << path;
        else
            contents.files << path + u"<-"_s + QString::fromUtf8(ContentOf(path));
    }
    contents.files.sort();
    contents.folders.sort();
    return contents;
}

/// The folders that hold the expected files, up to root.
QStringList FoldersOf(const QStringList& files, const QString& root)
{
    QSet<QString> folders;
    for (const QString& line : files) {
        QString folder = line.first(line.indexOf(u"<-"_s));
        while ((folder = folder.first(folder.lastIndexOf(u'/'))).size() > root.size())
            folders.insert(folder);
    }
    QStringList sorted(folders.begin(), folders.end());
    sorted.sort();
    return sorted;
}

/// Files and folders as the case lists them, each file holding its own path.
void MakeTree(const QString& root, const QStringList& files, const QStringList& folders)
{
    for (const QString& folder : folders)
        QVERIFY(WideForceDirectories(PlanCasePath(folder, root)));
    for (const QString& file : files) {
        const QString path = PlanCasePath(file, root);
        QVERIFY(WideForceDirectories(WideExtractFileDir(path)));
        FileWriteContent(path, path.toUtf8());
    }
}

/// One entry a rename, its new name the whole target path.
void AddRenames(TRenFiles& files, const QStringList& renames, const QStringList& folders, const QString& root)
{
    for (const TPlanEntry& rename : PlanCaseEntries(renames, folders, root))
        files.AddFile(rename.source)->SetNewName(rename.target);
}

} // namespace

class TestPlannedRename : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void permutationsOnRealFolders_data();
    void permutationsOnRealFolders();
    void validationJudgesTheFinalState();
    void overwriteAsksOnlyForItemsThatStay();
    void stopInACycleLeavesNoTemporaryName();
    void allOrNothingRefusesInvalidNames();
    void allOrNothingTakesBackAfterAFailedMove();
    void journalIsGoneAfterThePass();

private:
    std::unique_ptr<ExfatMount> m_exfat;
};

void TestPlannedRename::initTestCase() { m_exfat = std::make_unique<ExfatMount>(); }

void TestPlannedRename::permutationsOnRealFolders_data() { AddPlanCases(); }

void TestPlannedRename::permutationsOnRealFolders()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, renames);
    QFETCH(QStringList, expected);

    const QList<std::pair<QString, QString>> fileSystems = {
        {u"ext4"_s, QDir::tempPath()},
        {u"tmpfs"_s, u"/dev/shm"_s},
        {u"exfat"_s, m_exfat->IsMounted() ? m_exfat->Path() : QString()},
    };
    int tried = 0;
    for (const auto& [name, base] : fileSystems) {
        if (base.isEmpty() || !ReachesFolder(base))
            continue;
        ++tried;
        QTemporaryDir dir(base + u"/planned-XXXXXX"_s);
        QVERIFY2(dir.isValid(), qPrintable(name));
        const QString root = dir.path();
        MakeTree(root, files, folders);
        const Contents before = ContentsOf(root);

        TRenFiles entries;
        AddRenames(entries, renames, folders, root);
        ScriptedHost host;
        const TRenameOutcome outcome = RenameFiles(entries, kPlanned, host);
        QCOMPARE(outcome.failed, 0);
        QCOMPARE(outcome.renamed, int(renames.size()));
        const Contents after = ContentsOf(root);
        const QStringList planned = PlanCaseExpected(expected, root);
        QVERIFY2(after.files == planned, qPrintable(name + u": "_s + after.files.join(u", "_s)));
        QVERIFY2(after.folders == FoldersOf(planned, root),
                 qPrintable(name + u": "_s + after.folders.join(u", "_s)));

        // Undo is planned as well: everything comes back, the folders included.
        host.answers = {TAnswer::Yes};
        QCOMPARE(UndoLastRename(entries, host).undone, int(renames.size()));
        QVERIFY2(ContentsOf(root).files == before.files, qPrintable(name));
    }
    if (tried < fileSystems.size())
        qInfo("%d of %d file systems were at hand (exFAT needs exfat-fuse, a loop device and root)", tried,
              int(fileSystems.size()));
}

void TestPlannedRename::validationJudgesTheFinalState()
{
    QTemporaryDir dir;
    TRenFiles files;
    // A shift up: every target but the last is vacated; "stay" keeps its name.
    for (int i = 1; i <= 3; ++i)
        files.AddFile(MakeFile(dir.path(), QString::number(i)))->SetNewName(QString::number(i + 1));
    files.AddFile(MakeFile(dir.path(), u"stay"_s))->SetNewName(u"stay"_s);
    files.AddFile(MakeFile(dir.path(), u"x"_s))->SetNewName(u"stay"_s);
    files.AddFile(MakeFile(dir.path(), u"y"_s))->SetNewName(u"x"_s);
    QVERIFY(!files.ValidateAll());
    QCOMPARE(files.Items(0)->State, rsValid);
    QCOMPARE(files.Items(2)->State, rsValid);
    QCOMPARE(files.Items(4)->State, rsDuplicate);
    QCOMPARE(files.Items(5)->State, rsValid);

    // Without planning the same list is judged as the disk stands.
    QCOMPARE(ValidateEntries(files, nullptr, 1, TPlanning::Off).allValid, false);
    QCOMPARE(files.Items(0)->State, rsTargetExists);
    QCOMPARE(files.Items(2)->State, rsValid);
}

void TestPlannedRename::overwriteAsksOnlyForItemsThatStay()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a"_s, "a"))->SetNewName(u"b"_s);
    files.AddFile(MakeFile(dir.path(), u"b"_s, "b"))->SetNewName(u"other"_s);
    MakeFile(dir.path(), u"other"_s, "other");
    ScriptedHost host;
    host.answers = {TAnswer::Yes};
    const TRenameOutcome outcome = RenameFiles(
        files, RenameSettings{.overwriteWithNewName = true, .displayMsgOnSuccessfulRename = true}, host);
    QCOMPARE(outcome.renamed, 2);
    QCOMPARE(host.questions.size(), 1);
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "a");
    QCOMPARE(ContentOf(dir.path() + u"/other"_s), "b");
}

void TestPlannedRename::stopInACycleLeavesNoTemporaryName()
{
    QTemporaryDir dir;
    TRenFiles files;
    // Two cycles, each a batch of its own: the stop comes inside the first, which still
    // ends; the second waits.
    const int length = int(kCycleBatchMoves);
    for (int i = 0; i < 2 * length; ++i)
        files.AddFile(MakeFile(dir.path(), u"f%1"_s.arg(i), QByteArray::number(i)))
            ->SetNewName(u"f%1"_s.arg(i / length * length + (i + 1) % length));
    ScriptedHost host;
    host.stopAt = 4;
    const TRenameOutcome outcome = RenameFiles(files, kPlanned, host);
    QCOMPARE(outcome.renamed, length);
    QCOMPARE(outcome.notReached, length);
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), 2 * length);
    QSet<QByteArray> contents;
    for (const QString& name : names) {
        QVERIFY2(name.startsWith(u'f'), qPrintable(name));
        contents.insert(ContentOf(dir.path() + u'/' + name));
    }
    QCOMPARE(contents.size(), 2 * length);
    // Every entry knows where its item is.
    for (const auto& entry : files)
        QVERIFY2(ItemExists(entry->GetFullPath()), qPrintable(entry->GetFullPath()));
}

void TestPlannedRename::allOrNothingRefusesInvalidNames()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a"_s))->SetNewName(u"b"_s);
    files.AddFile(MakeFile(dir.path(), u"c"_s))->SetNewName(u"d?"_s);
    ScriptedHost host;
    const TRenameOutcome outcome = RenameFiles(files, kAllOrNothing, host);
    QVERIFY(!outcome.attempted);
    QVERIFY(ItemExists(dir.path() + u"/a"_s));
    QVERIFY(!ItemExists(dir.path() + u"/b"_s));
    QCOMPARE(host.messages, QStringList{u"Ничего не переименовано: найдено 1 неверное(ных) имя(ени,ен).\r"_s
                                        + dir.path() + u"/c → d?"_s});
    QCOMPARE(files.Items(1)->State, rsInvalidName);
}

void TestPlannedRename::allOrNothingTakesBackAfterAFailedMove()
{
    QTemporaryDir dir;
    TRenFiles files;
    // b's target lies under a file: the move fails after a has moved.
    files.AddFile(MakeFile(dir.path(), u"a"_s, "a"))->SetNewName(u"a2"_s);
    files.AddFile(MakeFile(dir.path(), u"b"_s, "b"))->SetNewName(u"x/b"_s);
    MakeFile(dir.path(), u"x"_s, "x");
    ScriptedHost host;
    const TRenameOutcome outcome = RenameFiles(files, kAllOrNothing, host);
    QVERIFY(outcome.rolledBack);
    QVERIFY(!outcome.rollBackIncomplete);
    QCOMPARE(outcome.renamed, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{u"a"_s, u"b"_s, u"x"_s}));
    QCOMPARE(files.Items(0)->GetName(), u"a"_s);
    QVERIFY(!files.Items(0)->HasUndo());
    QCOMPARE(RenameResultText(outcome),
             u"Переименование не удалось: все выполненные перемещения отменены, ничего не изменено."_s);
}

void TestPlannedRename::journalIsGoneAfterThePass()
{
    QTemporaryDir dir;
    QTemporaryDir state;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a"_s))->SetNewName(u"b"_s);
    files.AddFile(MakeFile(dir.path(), u"b"_s))->SetNewName(u"a"_s);
    ScriptedHost host;
    RenameSettings settings;
    settings.stateFolder = state.path() + u'/';
    QCOMPARE(RenameFiles(files, settings, host).renamed, 2);
    QCOMPARE(QDir(state.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestPlannedRename)
#include "TestPlannedRename.moc"
