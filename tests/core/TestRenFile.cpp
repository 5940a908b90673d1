#include "core/TRenFiles.h"
#include "support/ScriptedHost.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRenFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathParts_data();
    void pathParts();
    void makeAbsolute_data();
    void makeAbsolute();
    void targetExistsIgnoresTheEntrysOwnItem();
    void missingPathHasSizeZeroAndUnknownTimes();
    void sizeAndTimesOfARealFile();
    void listCountsEverySizeAndRefusesNull();
    void syncTakesRowOrderAndChecks();
    void entriesOfAFolderShareOneTextUntilOneMoves();
};

void TestRenFile::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");

    QTest::newRow("plain file") << u"/music/a.mp3"_s << u"/music/"_s << u"a.mp3"_s << u".mp3"_s;
    QTest::newRow("trailing separator leaves the name empty")
        << u"/music/"_s << u"/music/"_s << QString() << QString();
    QTest::newRow("only the last extension")
        << u"/a/archive.tar.gz"_s << u"/a/"_s << u"archive.tar.gz"_s << u".gz"_s;
    QTest::newRow("no dot, no extension") << u"/a/README"_s << u"/a/"_s << u"README"_s << QString();
    QTest::newRow("a leading only dot is the whole name")
        << u"/a/.profile"_s << u"/a/"_s << u".profile"_s << u".profile"_s;
    QTest::newRow("backslash and colon are name characters")
        << u"/a/b\\c:d.txt"_s << u"/a/"_s << u"b\\c:d.txt"_s << u".txt"_s;
    QTest::newRow("relative path keeps no folder") << u"x.txt"_s << QString() << u"x.txt"_s << u".txt"_s;
}

void TestRenFile::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, extension);

    const TRenFile entry(path);
    QCOMPARE(entry.GetFolder(), folder);
    QCOMPARE(entry.GetName(), name);
    QCOMPARE(entry.GetExtension(), extension);
    QCOMPARE(entry.GetFullPath(), path);
    QVERIFY(entry.Marked);
    QCOMPARE(entry.State, rsNone);
}

void TestRenFile::makeAbsolute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("relative subfolder") << u"sub/new.txt"_s << u"/a/sub/new.txt"_s;
    QTest::newRow("absolute unchanged") << u"/b/c.txt"_s << u"/b/c.txt"_s;
    QTest::newRow("parent kept, not shortened") << u"../x.txt"_s << u"/a/../x.txt"_s;
    QTest::newRow("empty gives the folder") << QString() << u"/a/"_s;
}

void TestRenFile::makeAbsolute()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(TRenFile(u"/a/old.txt"_s).MakeAbsolute(text), expected);
}

void TestRenFile::targetExistsIgnoresTheEntrysOwnItem()
{
    QTemporaryDir dir;
    const QString own = MakeFile(dir.path(), u"own.txt"_s);
    MakeFile(dir.path(), u"other.txt"_s);
    const TRenFile entry(own);

    QVERIFY(!entry.TargetExists(u"own.txt"_s));
    QVERIFY(entry.TargetExists(u"other.txt"_s));
    QVERIFY(entry.TargetExists(dir.path()));
    QVERIFY(!entry.TargetExists(u"missing.txt"_s));
}

void TestRenFile::missingPathHasSizeZeroAndUnknownTimes()
{
    QTemporaryDir dir;
    TRenFile entry(dir.path() + u"/missing.txt"_s);
    QCOMPARE(entry.GetSize(), 0);
    QVERIFY(!entry.GetIsFolder());
    QVERIFY(!entry.ReadTimes());
    QCOMPARE(entry.GetCreated(), kUnknownTime);
    QCOMPARE(entry.GetModified(), kUnknownTime);
}

void TestRenFile::sizeAndTimesOfARealFile()
{
    QTemporaryDir dir;
    TRenFile entry(MakeFile(dir.path(), u"f.bin"_s, "12345"));
    TRenFile folder(dir.path());
    QCOMPARE(entry.GetSize(), 5);
    QVERIFY(folder.GetIsFolder());
    QCOMPARE(folder.GetSize(), 0);
    QVERIFY(entry.ReadTimes());
    QVERIFY(entry.GetModified() > kUnknownTime);
}

void TestRenFile::listCountsEverySizeAndRefusesNull()
{
    QTemporaryDir dir;
    const QString path = MakeFile(dir.path(), u"f.bin"_s, "1234");
    TRenFiles files;
    TRenFile* first = files.AddFile(path);
    files.AddFile(path);
    QCOMPARE(files.Count(), 2);
    QCOMPARE(files.TotalSize(), 8);

    QCOMPARE(files.Add(nullptr), -1);
    QCOMPARE(files.Count(), 2);
    QCOMPARE(files.TotalSize(), 8);

    files.Remove(first);
    QCOMPARE(files.Count(), 1);
    QCOMPARE(files.TotalSize(), 4);
    files.Clear();
    QCOMPARE(files.TotalSize(), 0);
}

void TestRenFile::syncTakesRowOrderAndChecks()
{
    TRenFiles files;
    TRenFile* a = files.AddFile(u"/x/a"_s);
    TRenFile* b = files.AddFile(u"/x/b"_s);
    TRenFile* c = files.AddFile(u"/x/c"_s);
    const TTableRow rows[] = {{c, true}, {a, false}, {b, true}};
    files.SyncWithTable(rows);
    QCOMPARE(files.Items(0), c);
    QCOMPARE(files.Items(1), a);
    QCOMPARE(files.Items(2), b);
    QVERIFY(!a->Marked);
    QCOMPARE(b->Position, 2);
}

void TestRenFile::entriesOfAFolderShareOneTextUntilOneMoves()
{
    TRenFiles files;
    TRenFile* a = files.AddFile(u"/x/a"_s);
    TRenFile* b = files.AddFile(u"/x/b"_s);
    TRenFile* other = files.AddFile(u"/y/o"_s);
    const QString scanned = u"/x/"_s;
    TRenFile* c = files.AddFile(scanned, u"c"_s, ItemStat{});
    TRenFile* d = files.AddFile(scanned, u"d"_s, ItemStat{});
    QCOMPARE(&b->GetFolder(), &a->GetFolder());
    QCOMPARE(&d->GetFolder(), &c->GetFolder());
    QCOMPARE(other->GetFolder(), u"/y/"_s);
    QCOMPARE(c->GetFullPath(), u"/x/c"_s);

    b->RecordMove(u"/x/b"_s, u"/z/b2"_s);
    QCOMPARE(b->GetFullPath(), u"/z/b2"_s);
    QCOMPARE(a->GetFullPath(), u"/x/a"_s);
    c->RecordMove(u"/x/c"_s, u"/x/c2"_s);
    QCOMPARE(&d->GetFolder(), &c->GetFolder());
    QCOMPARE(d->GetFullPath(), u"/x/d"_s);
}

QTEST_GUILESS_MAIN(TestRenFile)
#include "TestRenFile.moc"
