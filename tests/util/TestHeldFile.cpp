#include "shared/FileSystemFixtures.h"
#include "util/FileLookups.h"
#include "util/FileOperations.h"
#include "util/HeldFile.h"
#include "util/MorvaneError.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// FUSE keeps a removed file that is still open under a hidden name of its own.
QStringList NamesIn(const QString& folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return name.startsWith(u".fuse_hidden"_s); });
    return names;
}

} // namespace

class TestHeldFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewritesTheFileItWrote_data();
    void rewritesTheFileItWrote();
    void followsItsFolderWhenThatMoves_data();
    void followsItsFolderWhenThatMoves();
    void leavesWhatTookItsNameAlone_data();
    void leavesWhatTookItsNameAlone();
    void neverReplacesAtCreation();
};

void TestHeldFile::rewritesTheFileItWrote_data() { AddFileSystemRows("rewrite"); }

void TestHeldFile::rewritesTheFileItWrote()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder folder(fileSystem);
    REQUIRE_SCRATCH(folder);
    const QString list = folder.Path() + u"/undo.csv"_s;
    HeldFile held(list, "planned");
    QCOMPARE(FileReadContent(list), "planned");
    QCOMPARE(held.Rewrite("made"), 0);
    QCOMPARE(FileReadContent(list), "made");
    QCOMPARE(held.Rewrite("again"), 0);
    QCOMPARE(FileReadContent(list), "again");
    QCOMPARE(NamesIn(folder.Path()), QStringList{u"undo.csv"_s});
    QCOMPARE(held.CurrentPath(), list);
}

void TestHeldFile::followsItsFolderWhenThatMoves_data() { AddFileSystemRows("moved folder"); }

// A pass may move the folder that holds the list; the folder that takes its old name
// is another one, and what it holds is not the list.
void TestHeldFile::followsItsFolderWhenThatMoves()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder folder(fileSystem);
    REQUIRE_SCRATCH(folder);
    const QString d = folder.Path() + u"/d"_s;
    QVERIFY(WideCreateDir(d));
    HeldFile held(d + u"/undo.csv"_s, "planned");
    QCOMPARE(rename(QFile::encodeName(d).constData(), QFile::encodeName(folder.Path() + u"/e"_s).constData()),
             0);
    QVERIFY(WideCreateDir(d));
    FileWriteContent(d + u"/undo.csv"_s, "someone else's");
    QCOMPARE(held.Rewrite("made"), 0);
    QCOMPARE(FileReadContent(folder.Path() + u"/e/undo.csv"_s), "made");
    QCOMPARE(FileReadContent(d + u"/undo.csv"_s), "someone else's");
    QCOMPARE(held.CurrentPath(), folder.Path() + u"/e/undo.csv"_s);
}

void TestHeldFile::leavesWhatTookItsNameAlone_data()
{
    QTest::addColumn<TestFileSystem>("fileSystem");
    QTest::addColumn<bool>("link"); // a symbolic link to a file takes the name, otherwise a file

    QTest::newRow("a file in its place on ext4") << TestFileSystem::Ext4 << false;
    QTest::newRow("a link in its place on ext4") << TestFileSystem::Ext4 << true;
    QTest::newRow("a link in its place on tmpfs") << TestFileSystem::Tmpfs << true;
    QTest::newRow("a file in its place on exfat") << TestFileSystem::Exfat << false;
}

void TestHeldFile::leavesWhatTookItsNameAlone()
{
    QFETCH(TestFileSystem, fileSystem);
    QFETCH(bool, link);
    ScratchFolder folder(fileSystem);
    REQUIRE_SCRATCH(folder);
    const QString list = folder.Path() + u"/undo.csv"_s;
    const QString victim = folder.Path() + u"/victim"_s;
    HeldFile held(list, "planned");
    FileWriteContent(victim, "precious");
    QVERIFY(WideDeleteFile(list));
    if (link)
        QCOMPARE(symlink("victim", QFile::encodeName(list).constData()), 0);
    else
        FileWriteContent(list, "precious too");
    QCOMPARE(held.Rewrite("made"), ESTALE);
    QCOMPARE(FileReadContent(victim), "precious");
    QCOMPARE(FileReadContent(list), link ? "precious" : "precious too");
    QCOMPARE(StatItem(list)->kind, link ? ItemKind::Link : ItemKind::File);
    QCOMPARE(NamesIn(folder.Path()), (QStringList{u"undo.csv"_s, u"victim"_s}));
}

void TestHeldFile::neverReplacesAtCreation()
{
    ScratchFolder folder(TestFileSystem::Ext4);
    REQUIRE_SCRATCH(folder);
    const QString list = folder.Path() + u"/undo.csv"_s;
    FileWriteContent(list, "there");
    QVERIFY_THROWS_EXCEPTION(MorvaneError, HeldFile(list, "planned"));
    QCOMPARE(FileReadContent(list), "there");
    QCOMPARE(NamesIn(folder.Path()), QStringList{u"undo.csv"_s});
}

QTEST_GUILESS_MAIN(TestHeldFile)
#include "TestHeldFile.moc"
