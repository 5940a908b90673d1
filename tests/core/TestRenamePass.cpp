#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "shared/FileSystemFixtures.h"
#include "support/ScriptedHost.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// These cases are those of the pass that moves entry by entry in list order; the
// planned pass has tests of its own.
const RenameSettings kListOrder{.planning = TPlanning::Off};
const RenameSettings kAskBeforeOverwrite{
    .overwriteWithNewName = true, .displayMsgOnSuccessfulRename = true, .planning = TPlanning::Off};
// A success goes unreported; failures and stops are still told.
const RenameSettings kQuietListOrder{.displayMsgOnSuccessfulRename = false, .planning = TPlanning::Off};

TRenFile* AddWithNewName(TRenFiles& files, const QString& path, const QString& newName)
{
    TRenFile* entry = files.AddFile(path);
    entry->SetNewName(newName);
    return entry;
}

/// Confirms the undo question.
TUndoOutcome Undo(TRenFiles& files)
{
    ScriptedHost host;
    host.answers = {TAnswer::Yes};
    return UndoLastRename(files, host, kListOrder);
}

} // namespace

class TestRenamePass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void existingTargetFailsAndKeepsBothFiles();
    void yesReplacesTheTargetInOneStep();
    void yesNeverReplacesAFolder();
    void toAllAnswersAreRemembered();
    void replacingSparesTheItemsOfThePass();
    void replacingSparesWhatFoldersOfThePassHold_data();
    void replacingSparesWhatFoldersOfThePassHold();
    void unwritableFolderFailsAndKeepsTheSource();
    void caseOnlyRenameAsksNothing_data();
    void caseOnlyRenameAsksNothing();
    void replacingOnACardSparesTheItemsOfThePass_data();
    void replacingOnACardSparesTheItemsOfThePass();
    void replacingSparesItemsTheCardNumbersAfresh();
    void invalidNewNamesAreNotTried_data();
    void invalidNewNamesAreNotTried();
    void aFailedMoveLeavesNoFolderBehind_data();
    void aFailedMoveLeavesNoFolderBehind();
    void undoUnwindsAFolderThePassMadeAgain_data();
    void undoUnwindsAFolderThePassMadeAgain();
    void unchangedNameSucceedsOnlyWhenTheItemIsThere();
    void invalidUtf8NameRenamesAndComesBack();
    void subfolderIsCreatedAndGoesAgainOnUndo();
    void nulInANewNameTouchesNothing();
    void noQuestionForATargetThatCannotBeMovedTo_data();
    void noQuestionForATargetThatCannotBeMovedTo();
    void chainsFollowListOrder();
    void undoAfterTwoPassesUnwindsBoth();
    void undoTwiceMovesForwardAgain();
    void moveAcrossFileSystems();
    void messagesOfEmptyAndSkippedPasses();
    void undoAsksAndReports();
    void hostStopsRenameAndUndoAfterNEntries();
    void entriesAddedDuringAQuestionWaitForTheNextPass();
};

void TestRenamePass::existingTargetFailsAndKeepsBothFiles()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"b"_s);
    MakeFile(dir.path(), u"b"_s, "B");

    ScriptedHost host;
    TRenameOutcome outcome = RenameFiles(files, kListOrder, host);
    QCOMPARE(outcome.failed, 1);
    QVERIFY(host.questions.isEmpty());
    QCOMPARE(entry->State, rsRenameFailed);
    QVERIFY(!entry->HasUndo());
    QCOMPARE(entry->GetNewName(), u"b"_s);
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "A");
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "B");

    host.answers = {TAnswer::No};
    outcome = RenameFiles(files, kAskBeforeOverwrite, host);
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(
        host.questions,
        QStringList{
            u"Исходное имя: a\rНовое имя: b\r\rНовое имя уже используется другим файлом, удалить этот файл безвозвратно?"_s});
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "B");
    ReportRenameResult(outcome, kQuietListOrder, host);
    QCOMPARE(host.messageKinds.last(), TMessageKind::Warning);
    QCOMPARE(host.messages.last(),
             u"0 файл(ов) успешно переименован(о).\r1 файл(ов) переименовать не удалось!"_s);
}

void TestRenamePass::yesReplacesTheTargetInOneStep()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"b"_s);
    MakeFile(dir.path(), u"b"_s, "B");

    ScriptedHost host;
    host.answers = {TAnswer::Yes};
    QCOMPARE(RenameFiles(files, kAskBeforeOverwrite, host).renamed, 1);
    QCOMPARE(entry->State, rsRenamed);
    QVERIFY(!ItemExists(dir.path() + u"/a"_s));
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "A");
}

void TestRenamePass::yesNeverReplacesAFolder()
{
    QTemporaryDir dir;
    TRenFiles files;
    AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"folder"_s);
    QVERIFY(WideCreateDir(dir.path() + u"/folder"_s));
    MakeFile(dir.path(), u"folder/inside"_s, "I");

    ScriptedHost host;
    host.answers = {TAnswer::Yes};
    QCOMPARE(RenameFiles(files, kAskBeforeOverwrite, host).failed, 1);
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "A");
    QCOMPARE(ContentOf(dir.path() + u"/folder/inside"_s), "I");
}

void TestRenamePass::toAllAnswersAreRemembered()
{
    for (const TAnswer answer : {TAnswer::YesToAll, TAnswer::NoToAll}) {
        QTemporaryDir dir;
        TRenFiles files;
        for (const QString& name : {u"1"_s, u"2"_s, u"3"_s}) {
            AddWithNewName(files, MakeFile(dir.path(), name, "new"), u"t"_s + name);
            MakeFile(dir.path(), u"t"_s + name, "old");
        }
        ScriptedHost host;
        host.answers = {answer, TAnswer::No, TAnswer::No};
        const TRenameOutcome outcome = RenameFiles(files, kAskBeforeOverwrite, host);
        QCOMPARE(host.questions.size(), 1);
        const bool replaced = answer == TAnswer::YesToAll;
        QCOMPARE(outcome.renamed, replaced ? 3 : 0);
        QCOMPARE(ContentOf(dir.path() + u"/t3"_s), replaced ? "new" : "old");
        QCOMPARE(ContentOf(dir.path() + u"/3"_s).isNull(), replaced);
    }
}

void TestRenamePass::replacingSparesTheItemsOfThePass()
{
    struct Case
    {
        const char* name;
        QList<std::pair<QString, QString>> moves; // file (its content is its name), new name
        QMap<QString, QByteArray> after;          // every file of the folder
        int failed;
    };
    const QList<Case> cases = {
        // the second entry would replace what the first has just put there
        {"same target twice",
         {{u"a"_s, u"t"_s}, {u"b"_s, u"t"_s}},
         {{u"b"_s, "b"}, {u"old"_s, "old"}, {u"t"_s, "a"}},
         1},
        // the first would replace an item the second has still to move away
        {"chain", {{u"1"_s, u"2"_s}, {u"2"_s, u"3"_s}}, {{u"1"_s, "1"}, {u"3"_s, "2"}, {u"old"_s, "old"}}, 1},
        // after "yes to all" for "old", the second fails ("old" is no folder): the file it
        // could not move away is still one of the pass, not one to delete
        {"failed entry",
         {{u"c"_s, u"old"_s}, {u"a"_s, u"old/x"_s}, {u"b"_s, u"a"_s}},
         {{u"a"_s, "a"}, {u"b"_s, "b"}, {u"old"_s, "c"}},
         2},
        // a file outside the pass still gives way
        {"other file", {{u"a"_s, u"old"_s}}, {{u"old"_s, "a"}}, 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        MakeFile(dir.path(), u"old"_s, "old");
        TRenFiles files;
        for (const auto& [name, newName] : c.moves)
            AddWithNewName(files, MakeFile(dir.path(), name, name.toUtf8()), newName);
        ScriptedHost host;
        host.answers = {TAnswer::YesToAll};
        QCOMPARE(RenameFiles(files, kAskBeforeOverwrite, host).failed, c.failed);
        QVERIFY2(QDir(dir.path()).entryList(QDir::Files) == c.after.keys(), c.name);
        for (const auto& [name, content] : c.after.asKeyValueRange())
            QVERIFY2(ContentOf(dir.path() + u'/' + name) == content, c.name);
    }
}

void TestRenamePass::replacingSparesWhatFoldersOfThePassHold_data()
{
    QTest::addColumn<bool>("folderFirst");
    // d moves to e, then g would replace e/f, which d brought along
    QTest::newRow("folder moved before") << true;
    // g would replace d/f, and d has still to move
    QTest::newRow("folder moving later") << false;
}

void TestRenamePass::replacingSparesWhatFoldersOfThePassHold()
{
    QFETCH(bool, folderFirst);

    QTemporaryDir dir;
    QVERIFY(WideCreateDir(dir.path() + u"/d"_s));
    MakeFile(dir.path(), u"d/f"_s, "precious");
    const QString g = MakeFile(dir.path(), u"g"_s, "g");
    TRenFiles files;
    if (folderFirst) {
        AddWithNewName(files, dir.path() + u"/d"_s, u"e"_s);
        AddWithNewName(files, g, u"e/f"_s);
    } else {
        AddWithNewName(files, g, u"d/f"_s);
        AddWithNewName(files, dir.path() + u"/d"_s, u"e"_s);
    }
    ScriptedHost host;
    host.answers = {TAnswer::YesToAll};
    const TRenameOutcome outcome = RenameFiles(files, kAskBeforeOverwrite, host);
    QCOMPARE(outcome.renamed, 1);
    QCOMPARE(outcome.failed, 1);
    QVERIFY(host.questions.isEmpty());
    QCOMPARE(ContentOf(dir.path() + u"/e/f"_s), "precious");
    QCOMPARE(ContentOf(g), "g");
}

void TestRenamePass::unwritableFolderFailsAndKeepsTheSource()
{
    if (geteuid() == 0)
        QSKIP("root writes into any folder; run as a normal user to check permissions");
    QTemporaryDir dir;
    QVERIFY(WideCreateDir(dir.path() + u"/locked"_s));
    const QByteArray locked = EncodeFileName(QString(dir.path() + u"/locked"_s));
    QCOMPARE(chmod(locked.constData(), 0555), 0);
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"locked/a"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kListOrder, host).failed, 1);
    QCOMPARE(entry->State, rsRenameFailed);
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "A");
    chmod(locked.constData(), 0755);
}

void TestRenamePass::caseOnlyRenameAsksNothing_data() { AddFileSystemRows("case-only rename"); }

void TestRenamePass::caseOnlyRenameAsksNothing()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder dir(fileSystem);
    REQUIRE_SCRATCH(dir);
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.Path(), u"file.txt"_s, "A"), u"FILE.TXT"_s);
    QVERIFY(files.ValidateAll());
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kAskBeforeOverwrite, host).renamed, 1);
    QVERIFY(host.questions.isEmpty());
    QCOMPARE(entry->GetName(), u"FILE.TXT"_s);
    QCOMPARE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"FILE.TXT"_s});
    QCOMPARE(ContentOf(dir.Path() + u"/FILE.TXT"_s), "A");

    QCOMPARE(Undo(files).undone, 1);
    QCOMPARE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"file.txt"_s});
    QCOMPARE(ContentOf(dir.Path() + u"/file.txt"_s), "A");
}

void TestRenamePass::replacingOnACardSparesTheItemsOfThePass_data()
{
    QTest::addColumn<QString>("firstTarget");
    QTest::addColumn<QString>("secondTarget");
    QTest::addColumn<QStringList>("contents"); // of a, b and c after the pass; "" for none

    // b still has to move away when a is to take its name in other letters.
    QTest::newRow("a name that a later entry holds")
        << u"B"_s << u"c"_s << QStringList{u"A"_s, u""_s, u"B"_s};
    // a has just taken the name that b is to take in other letters.
    QTest::newRow("a name that an earlier entry took")
        << u"C"_s << u"c"_s << QStringList{u""_s, u"B"_s, u"A"_s};
}

void TestRenamePass::replacingOnACardSparesTheItemsOfThePass()
{
    QFETCH(QString, firstTarget);
    QFETCH(QString, secondTarget);
    QFETCH(QStringList, contents);
    ExfatMount card;
    REQUIRE_EXFAT(card);
    TRenFiles files;
    AddWithNewName(files, MakeFile(card.Path(), u"a"_s, "A"), firstTarget);
    AddWithNewName(files, MakeFile(card.Path(), u"b"_s, "B"), secondTarget);
    ScriptedHost host;
    host.answers = {TAnswer::YesToAll};
    const TRenameOutcome outcome = RenameFiles(files, kAskBeforeOverwrite, host);
    QCOMPARE(outcome.renamed + outcome.failed, 2);
    QVERIFY(host.questions.isEmpty());
    const QStringList names = {u"a"_s, u"b"_s, u"c"_s};
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(QString::fromUtf8(ContentOf(card.Path() + u'/' + names[i])), contents[i]);
}

// A card numbers its items afresh once the kernel lets go of them, so the number an
// item had when the pass began names nothing later on.
void TestRenamePass::replacingSparesItemsTheCardNumbersAfresh()
{
    ExfatMount card;
    REQUIRE_EXFAT(card);
    if (!ExfatMount::DropCachedInodes())
        QSKIP("the kernel's caches cannot be dropped from here");
    const QString b = MakeFile(card.Path(), u"b"_s, "B");
    const std::optional<ItemStat> before = StatItem(b);
    ExfatMount::DropCachedInodes();
    QVERIFY(before && StatItem(b)->inode != before->inode);

    TRenFiles files;
    AddWithNewName(files, MakeFile(card.Path(), u"a"_s, "A"), u"b"_s);
    AddWithNewName(files, b, u"c"_s);
    ScriptedHost host;
    host.answers = {TAnswer::YesToAll};
    host.onProgress = [] { ExfatMount::DropCachedInodes(); };
    const TRenameOutcome outcome = RenameFiles(files, kAskBeforeOverwrite, host);
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(ContentOf(card.Path() + u"/a"_s), "A");
    QCOMPARE(ContentOf(card.Path() + u"/c"_s), "B");
}

void TestRenamePass::invalidNewNamesAreNotTried_data()
{
    QTest::addColumn<TestFileSystem>("fileSystem");
    QTest::addColumn<QString>("newName");

    QTest::newRow("a question mark on ext4") << TestFileSystem::Ext4 << u"Фото с моря 16?.jpg"_s;
    QTest::newRow("a colon on tmpfs") << TestFileSystem::Tmpfs << u"12:30.jpg"_s;
    QTest::newRow("a final dot on a card") << TestFileSystem::Exfat << u"photo."_s;
    QTest::newRow("a final blank on a card") << TestFileSystem::Exfat << u"photo "_s;
    QTest::newRow("a folder's mark") << TestFileSystem::Ext4 << u"x/.."_s;
}

// The system would take some of these names; the list is meant for every system.
void TestRenamePass::invalidNewNamesAreNotTried()
{
    QFETCH(TestFileSystem, fileSystem);
    QFETCH(QString, newName);
    ScratchFolder dir(fileSystem);
    REQUIRE_SCRATCH(dir);
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.Path(), u"a.jpg"_s, "A"), newName);
    AddWithNewName(files, MakeFile(dir.Path(), u"b.jpg"_s, "B"), u"c.jpg"_s);
    ScriptedHost host;
    const TRenameOutcome outcome = RenameFiles(files, RenameSettings{}, host);
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(outcome.renamed, 1);
    QCOMPARE(entry->State, rsInvalidName);
    QVERIFY(!entry->HasUndo());
    QCOMPARE(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{u"a.jpg"_s, u"c.jpg"_s}));
}

void TestRenamePass::aFailedMoveLeavesNoFolderBehind_data()
{
    AddFileSystemRows("failed move into new folders");
}

void TestRenamePass::aFailedMoveLeavesNoFolderBehind()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder dir(fileSystem);
    REQUIRE_SCRATCH(dir);
    QVERIFY(WideCreateDir(dir.Path() + u"/kept"_s));
    TRenFiles files;
    for (const QString& newName : {u"new/deeper/a.txt"_s, u"kept/more/b.txt"_s}) {
        const QString gone = MakeFile(dir.Path(), u"gone"_s);
        AddWithNewName(files, gone, newName);
        QVERIFY(WideDeleteFile(gone));
    }
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, RenameSettings{}, host).failed, 2);
    QCOMPARE(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"kept"_s});
    QVERIFY(QDir(dir.Path() + u"/kept"_s).isEmpty());
}

void TestRenamePass::undoUnwindsAFolderThePassMadeAgain_data()
{
    AddFileSystemRows("undo after a folder took the place of another");
}

void TestRenamePass::undoUnwindsAFolderThePassMadeAgain()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder dir(fileSystem);
    REQUIRE_SCRATCH(dir);
    const QString d = dir.Path() + u"/d"_s;
    QVERIFY(WideCreateDir(d));
    MakeFile(d, u"inside"_s, "I");
    MakeFile(dir.Path(), u"x"_s, "X");
    // Undone in list order and as one plan.
    for (const RenameSettings& undo : {kListOrder, RenameSettings{}}) {
        TRenFiles files;
        AddWithNewName(files, d, u"e"_s);
        // In list order the second entry makes a new d.
        AddWithNewName(files, dir.Path() + u"/x"_s, u"d/x"_s);
        ScriptedHost host;
        QCOMPARE(RenameFiles(files, kListOrder, host).renamed, 2);
        QCOMPARE(ContentOf(dir.Path() + u"/d/x"_s), "X");

        host.answers = {TAnswer::Yes};
        QCOMPARE(UndoLastRename(files, host, undo).undone, 2);
        QCOMPARE(ContentOf(dir.Path() + u"/x"_s), "X");
        QCOMPARE(ContentOf(dir.Path() + u"/d/inside"_s), "I");
        QVERIFY(!ItemExists(dir.Path() + u"/e"_s));
    }
}

void TestRenamePass::unchangedNameSucceedsOnlyWhenTheItemIsThere()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), u"same"_s, "A"), u"same"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kAskBeforeOverwrite, host).renamed, 1);
    QVERIFY(host.questions.isEmpty());
    QCOMPARE(Undo(files).undone, 1);
    QCOMPARE(entry->State, rsRenamed);
    QCOMPARE(ContentOf(dir.path() + u"/same"_s), "A");

    // Nothing there, nothing renamed.
    TRenFiles missing;
    TRenFile* gone = AddWithNewName(missing, dir.path() + u"/gone"_s, u"gone"_s);
    QCOMPARE(RenameFiles(missing, kListOrder, host).failed, 1);
    QCOMPARE(gone->State, rsRenameFailed);
    QVERIFY(!gone->HasUndo());
}

void TestRenamePass::invalidUtf8NameRenamesAndComesBack()
{
    QTemporaryDir dir;
    const QString broken = DecodeFileName("bad-\xff\xfe.txt");
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), broken, "A"), u"good.txt"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kListOrder, host).renamed, 1);
    QCOMPARE(ContentOf(dir.path() + u"/good.txt"_s), "A");
    QCOMPARE(entry->GetUndoPath(), dir.path() + u'/' + broken);

    QCOMPARE(Undo(files).undone, 1);
    QCOMPARE(entry->GetName(), broken);
    struct stat info;
    const QByteArray original = EncodeFileName(dir.path()) + "/bad-\xff\xfe.txt";
    QCOMPARE(lstat(original.constData(), &info), 0);
    unlink(original.constData()); // QTemporaryDir cannot see such a name to remove it
}

void TestRenamePass::subfolderIsCreatedAndGoesAgainOnUndo()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), u"a.txt"_s, "A"), u"x/y/b.txt"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kListOrder, host).renamed, 1);
    QCOMPARE(entry->GetFolder(), dir.path() + u"/x/y/"_s);
    QCOMPARE(entry->GetName(), u"b.txt"_s);
    QVERIFY(entry->GetNewName().isEmpty());
    QCOMPARE(ContentOf(dir.path() + u"/x/y/b.txt"_s), "A");

    QCOMPARE(Undo(files).undone, 1);
    QCOMPARE(ContentOf(dir.path() + u"/a.txt"_s), "A");
    QVERIFY(!ItemExists(dir.path() + u"/x"_s));
}

void TestRenamePass::nulInANewNameTouchesNothing()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry =
        AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"sub"_s + QChar(u'\0') + u"x/b"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kListOrder, host).failed, 1);
    QCOMPARE(entry->State, rsRenameFailed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"a"_s});
}

void TestRenamePass::noQuestionForATargetThatCannotBeMovedTo_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test folder, also the current one
    QTest::addColumn<QString>("newName");

    // The system calls would stop at the NUL, at the file "b".
    QTest::newRow("NUL in the new name") << u"@/a"_s << QString(u"b"_s + QChar(u'\0') + u"x"_s);
    QTest::newRow("relative path") << u"a"_s << u"b"_s;
    // A folder never gives way, and a folder never replaces anything.
    QTest::newRow("folder at the target") << u"@/a"_s << u"folder"_s;
    QTest::newRow("folder onto a file") << u"@/folder"_s << u"b"_s;
    // Both names lead to one file: there is nothing else to delete.
    QTest::newRow("second link of the file") << u"@/a"_s << u"a-link"_s;
}

// Asking to delete a file that the move would never touch is a question about the
// wrong file, and a Yes to one that cannot be replaced promises what does not happen:
// these targets are refused without one.
void TestRenamePass::noQuestionForATargetThatCannotBeMovedTo()
{
    QFETCH(QString, path);
    QFETCH(QString, newName);

    QTemporaryDir dir;
    MakeFile(dir.path(), u"a"_s, "A");
    MakeFile(dir.path(), u"b"_s, "B");
    QVERIFY(WideCreateDir(dir.path() + u"/folder"_s));
    const QByteArray a = EncodeFileName(QString(dir.path() + u"/a"_s));
    QCOMPARE(link(a.constData(), QByteArray(a + "-link").constData()), 0);
    TRenFiles files;
    AddWithNewName(files, QString(path).replace(u'@', dir.path()), newName);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    ScriptedHost host;
    host.answers = {TAnswer::Yes};
    const TRenameOutcome outcome = RenameFiles(files, kAskBeforeOverwrite, host);
    QDir::setCurrent(previous);
    QVERIFY(host.questions.isEmpty());
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "A");
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "B");
}

void TestRenamePass::chainsFollowListOrder()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* a = AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"b"_s);
    TRenFile* b = AddWithNewName(files, MakeFile(dir.path(), u"b"_s, "B"), u"c"_s);
    ScriptedHost host;
    TRenameOutcome outcome = RenameFiles(files, kListOrder, host);
    QCOMPARE(outcome.renamed, 1);
    QCOMPARE(a->State, rsRenameFailed);
    QCOMPARE(b->State, rsRenamed);

    // The other order lets both through.
    QTemporaryDir dir2;
    TRenFiles reversed;
    AddWithNewName(reversed, MakeFile(dir2.path(), u"b"_s, "B"), u"c"_s);
    AddWithNewName(reversed, MakeFile(dir2.path(), u"a"_s, "A"), u"b"_s);
    QCOMPARE(RenameFiles(reversed, kListOrder, host).renamed, 2);
    QCOMPARE(ContentOf(dir2.path() + u"/c"_s), "B");
    QCOMPARE(ContentOf(dir2.path() + u"/b"_s), "A");
    QCOMPARE(Undo(reversed).undone, 2);
    QCOMPARE(ContentOf(dir2.path() + u"/a"_s), "A");
    QCOMPARE(ContentOf(dir2.path() + u"/b"_s), "B");
}

void TestRenamePass::undoAfterTwoPassesUnwindsBoth()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* a = AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"a1"_s);
    TRenFile* b = AddWithNewName(files, MakeFile(dir.path(), u"b"_s, "B"), u"b1"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kListOrder, host).renamed, 2);
    a->SetNewName(u"a2"_s);
    b->Marked = false;
    const TRenameOutcome second = RenameFiles(files, kListOrder, host);
    QCOMPARE(second.renamed, 1);
    QCOMPARE(second.skipped, 1);

    const TUndoOutcome undo = Undo(files);
    QCOMPARE(undo.undoable, 2);
    QCOMPARE(undo.undone, 2);
    QCOMPARE(ContentOf(dir.path() + u"/a1"_s), "A"); // where a's last move started
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "B");
}

void TestRenamePass::undoTwiceMovesForwardAgain()
{
    QTemporaryDir dir;
    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"b"_s);
    ScriptedHost host;
    RenameFiles(files, kListOrder, host);
    Undo(files);
    QCOMPARE(Undo(files).undone, 1);
    QCOMPARE(entry->GetName(), u"b"_s);
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "A");

    // A failed undo forgets the path.
    MakeFile(dir.path(), u"a"_s, "other");
    QCOMPARE(Undo(files).undone, 0);
    QCOMPARE(entry->State, rsRenameFailed);
    QVERIFY(!entry->HasUndo());
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "other");
}

void TestRenamePass::moveAcrossFileSystems()
{
    QTemporaryDir shm(u"/dev/shm/morvane-test-XXXXXX"_s);
    QTemporaryDir tmp(u"/tmp/morvane-test-XXXXXX"_s);
    if (!shm.isValid() || !tmp.isValid())
        QSKIP("needs /dev/shm and /tmp");
    const auto shmItem = StatItem(shm.path());
    const auto tmpItem = StatItem(tmp.path());
    if (!shmItem || !tmpItem || shmItem->device == tmpItem->device)
        QSKIP("/dev/shm and /tmp are one file system here");

    TRenFiles files;
    TRenFile* entry = AddWithNewName(files, MakeFile(shm.path(), u"a"_s, "A"), tmp.path() + u"/moved"_s);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, kListOrder, host).renamed, 1);
    QVERIFY(!ItemExists(shm.path() + u"/a"_s));
    QCOMPARE(ContentOf(tmp.path() + u"/moved"_s), "A");
    QCOMPARE(Undo(files).undone, 1);
    QCOMPARE(entry->GetFullPath(), shm.path() + u"/a"_s);
    QCOMPARE(ContentOf(shm.path() + u"/a"_s), "A");
}

void TestRenamePass::messagesOfEmptyAndSkippedPasses()
{
    ScriptedHost host;
    TRenFiles files;
    QVERIFY(!RenameFiles(files, kListOrder, host).attempted);
    QCOMPARE(host.messages.last(), u"Нечего переименовывать!"_s);

    files.AddFile(u"/nonexistent/a"_s);
    files.AddFile(u"/nonexistent/b"_s)->Marked = false;
    QVERIFY(!RenameFiles(files, kListOrder, host).attempted);
    QCOMPARE(host.messages.last(),
             u"Все новые имена пустые!\r\rПодсказка: Измените правила и нажмите кнопку Предпросмотр."_s);

    files.Items(0)->Marked = false;
    const TRenameOutcome outcome = RenameFiles(files, kListOrder, host);
    QVERIFY(outcome.attempted);
    QCOMPARE(outcome.skipped, 2);
    host.messages.clear();
    ReportRenameResult(outcome, kListOrder, host);
    QCOMPARE(host.messages, QStringList{u"0 файл(ов) успешно переименован(о).\r2 файл(ов) пропущен(о)."_s});
    ReportRenameResult(outcome, kQuietListOrder, host);
    QCOMPARE(host.messages.size(), 1);
}

void TestRenamePass::undoAsksAndReports()
{
    QTemporaryDir dir;
    TRenFiles files;
    ScriptedHost host;
    QCOMPARE(UndoLastRename(files, host, kListOrder).undoable, 0);
    QCOMPARE(host.messages.last(), u"Нет действий для отмены!"_s);

    AddWithNewName(files, MakeFile(dir.path(), u"a"_s), u"b"_s);
    RenameFiles(files, kListOrder, host);
    host.answers = {TAnswer::Cancel};
    QCOMPARE(UndoLastRename(files, host, kListOrder).undone, 0);
    QCOMPARE(host.questions.last(),
             u"Вы действительно хотите отменить оставшуюся операцию для 1 файла(ов)?"_s);
    QVERIFY(ItemExists(dir.path() + u"/b"_s));

    host.answers = {TAnswer::Yes};
    UndoLastRename(files, host, kListOrder);
    QCOMPARE(host.messages.last(), u"Результаты отмены:\r\r1 из 1 файла(ов) успешно пересортированы!"_s);
}

void TestRenamePass::hostStopsRenameAndUndoAfterNEntries()
{
    QTemporaryDir dir;
    TRenFiles files;
    for (const QString& name : {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s})
        AddWithNewName(files, MakeFile(dir.path(), name, name.toUtf8()), u"n"_s + name)->State = rsValid;
    files.Items(1)->Marked = false;
    ScriptedHost host;
    host.stopAt = 3;
    const TRenameOutcome outcome = RenameFiles(files, kListOrder, host);
    QCOMPARE(outcome.renamed, 2);
    QCOMPARE(outcome.skipped, 1);
    QCOMPARE(outcome.notReached, 2);
    QCOMPARE(host.progress.size(), 4); // the fourth report said stop
    QCOMPARE(host.progress.last().total, 5);
    QCOMPARE(host.progress.last().current, files.Items(3));
    for (const QString& name : {u"n1"_s, u"2"_s, u"n3"_s, u"4"_s, u"5"_s})
        QVERIFY2(ItemExists(dir.path() + u'/' + name), qPrintable(name));
    QCOMPARE(files.Items(3)->State, rsValid);
    QCOMPARE(files.Items(3)->GetNewName(), u"n4"_s);
    QVERIFY(!files.Items(3)->HasUndo());
    ReportRenameResult(outcome, kQuietListOrder, host);
    QCOMPARE(host.messages.last(), u"2 файл(ов) успешно переименован(о).\r1 файл(ов) пропущен(о).\r"
                                   u"2 файл(ов) не обработано: переименование остановлено."_s);

    // Undo goes from the last entry back: stopping after one leaves entry 1 moved,
    // still with its undo path.
    host.answers = {TAnswer::Yes};
    host.progress.clear();
    host.Stop().Clear(); // as the window does before its next command
    host.stopAt = 1;
    const TUndoOutcome undo = UndoLastRename(files, host, kListOrder);
    QCOMPARE(undo.undoable, 2);
    QCOMPARE(undo.undone, 1);
    QCOMPARE(undo.notReached, 1);
    QCOMPARE(host.progress.first().current, files.Items(2));
    QCOMPARE(ContentOf(dir.path() + u"/3"_s), "3");
    QCOMPARE(ContentOf(dir.path() + u"/n1"_s), "1");
    QVERIFY(files.Items(0)->HasUndo());
    QCOMPARE(host.messages.last(), u"Результаты отмены:\r\r1 из 2 файла(ов) успешно пересортированы!\r"
                                   u"1 файл(ов) не обработано: отмена остановлена."_s);
    host.stopAt = -1;
    QCOMPARE(Undo(files).undone, 2); // entry 1 back, entry 3 forward again
    QCOMPARE(ContentOf(dir.path() + u"/1"_s), "1");
}

// The overwrite question lets the window run its events: a path that arrives then
// appends an entry, which this pass leaves alone.
void TestRenamePass::entriesAddedDuringAQuestionWaitForTheNextPass()
{
    QTemporaryDir dir;
    TRenFiles files;
    MakeFile(dir.path(), u"t1"_s, "old");
    AddWithNewName(files, MakeFile(dir.path(), u"a"_s, "A"), u"t1"_s);
    AddWithNewName(files, MakeFile(dir.path(), u"b"_s, "B"), u"t2"_s);
    const QString late = MakeFile(dir.path(), u"late"_s, "L");
    ScriptedHost host;
    host.answers = {TAnswer::No};
    host.onAsked = [&] {
        for (int i = 0; i < 1000; ++i) // enough to move the list's storage
            AddWithNewName(files, late, u"moved"_s);
    };
    const TRenameOutcome outcome = RenameFiles(files, kAskBeforeOverwrite, host);
    QCOMPARE(outcome.renamed, 1);
    QCOMPARE(outcome.failed, 1);
    QCOMPARE(outcome.renamed + outcome.failed + outcome.skipped, 2);
    QCOMPARE(files.Count(), 1002);
    QCOMPARE(ContentOf(late), "L");
    QCOMPARE(files.Items(2)->State, rsNone);

    host.onAsked = nullptr;
    host.answers = {TAnswer::Yes};
    QCOMPARE(UndoLastRename(files, host, kListOrder).undone, 1);
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "B");
}

QTEST_GUILESS_MAIN(TestRenamePass)
#include "TestRenamePass.moc"
