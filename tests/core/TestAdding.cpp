#include "core/Adding.h"
#include "core/Preview.h"
#include "core/TRenFiles.h"
#include "rules/TRuleSerialize.h"
#include "support/ScriptedHost.h"
#include "util/FileOperations.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Keeps the rows it was given, as the table model would.
class RecordingTable final : public FilesTable
{
public:
    void AddRow(TRenFile& entry) override { rows.append(&entry); }
    void BeginBatch() override { ++batches; }

    QList<TRenFile*> rows;
    int batches = 0;
};

QStringList Paths(const TRenFiles& files, qsizetype from = 0, qsizetype to = -1)
{
    QStringList paths;
    for (qsizetype i = from; i < (to < 0 ? files.Count() : to); ++i)
        paths.append(files.Items(i)->GetFullPath());
    return paths;
}

QSet<QString> AsSet(const QStringList& list) { return QSet<QString>(list.begin(), list.end()); }

/// Settings that take every file of a folder (no mask).
FolderSettings Folders(bool filesFromFolders, bool foldersAsFiles, bool subfolders, bool hidden,
                       bool skipRoot)
{
    return FolderSettings{.addFilesFromFolders = filesFromFolders,
                          .addFoldersAsFiles = foldersAsFiles,
                          .includeSubfolders = subfolders,
                          .includeHiddenFiles = hidden,
                          .skipRootFoldersAsFiles = skipRoot,
                          .mask = {}};
}

/// root/ holds a.txt, .hidden.txt, .git/config, sub/b.txt, sub/deep/c.txt.
QString MakeTree(const QTemporaryDir& dir)
{
    const QString root = dir.path() + u"/root"_s;
    WideForceDirectories(root + u"/sub/deep"_s);
    WideForceDirectories(root + u"/.git"_s);
    for (const QString& file :
         {u"a.txt"_s, u".hidden.txt"_s, u".git/config"_s, u"sub/b.txt"_s, u"sub/deep/c.txt"_s})
        MakeFile(root, file);
    return root;
}

/// Records every report and presses stop at the report numbered stopAt (from 1).
class ProgressHost final : public EngineHost
{
public:
    void Tell(TMessageKind, const QString&) override {}
    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::No; }
    QList<TPassProgress> reports;
    qsizetype stopAt = -1;

protected:
    void Report(const TPassProgress& progress) override
    {
        reports.append(progress);
        if (reports.size() == stopAt)
            Stop().Request();
    }
};

} // namespace

class TestAdding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderFirstThenSubfoldersThenFiles();
    void folderOptions_data();
    void folderOptions();
    void entriesAndRowsMatch();
    void listsAreReadByTheirExtension();
    void trailingSeparatorsAreDropped();
    void serializeNumbersAFolderInNameOrder_data();
    void serializeNumbersAFolderInNameOrder();
    void severalPathsGiveWhatEachGivesAlone();
    void reportsProgress();
    void stopsWhenTheHostSaysSo_data();
    void stopsWhenTheHostSaysSo();
};

void TestAdding::folderFirstThenSubfoldersThenFiles()
{
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    TRenFiles files;
    RecordingTable table;
    FileAdder adder(files, table, Folders(true, true, true, false, false));
    adder.AddPath(root);
    const QStringList paths = Paths(files);
    QCOMPARE(paths.size(), 6);
    QCOMPARE(paths[0], root);
    QCOMPARE(AsSet(paths.mid(1, 2)), (QSet<QString>{root + u"/sub"_s, root + u"/sub/deep"_s}));
    QCOMPARE(AsSet(paths.mid(3)),
             (QSet<QString>{root + u"/a.txt"_s, root + u"/sub/b.txt"_s, root + u"/sub/deep/c.txt"_s}));
    QVERIFY(files.Items(0)->GetIsFolder());
}

void TestAdding::folderOptions_data()
{
    QTest::addColumn<bool>("filesFromFolders");
    QTest::addColumn<bool>("foldersAsFiles");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("skipRoot");
    QTest::addColumn<QStringList>("expected"); // relative to root; "." is root itself

    QTest::newRow("defaults: every file below, no dot names")
        << true << false << true << false << false
        << QStringList{u"a.txt"_s, u"sub/b.txt"_s, u"sub/deep/c.txt"_s};
    QTest::newRow("without subfolders only the folder's own files")
        << true << false << false << false << false << QStringList{u"a.txt"_s};
    QTest::newRow("hidden files included")
        << true << false << false << true << false << QStringList{u"a.txt"_s, u".hidden.txt"_s};
    QTest::newRow("skip root without subfolders adds no folder")
        << true << true << false << false << true << QStringList{u"a.txt"_s};
    QTest::newRow("folders only, hidden ones too")
        << false << true << true << true << false << QStringList{u"."_s, u"sub"_s, u"sub/deep"_s, u".git"_s};
    QTest::newRow("both off adds nothing") << false << false << true << true << false << QStringList();
}

void TestAdding::folderOptions()
{
    QFETCH(bool, filesFromFolders);
    QFETCH(bool, foldersAsFiles);
    QFETCH(bool, subfolders);
    QFETCH(bool, hidden);
    QFETCH(bool, skipRoot);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    TRenFiles files;
    RecordingTable table;
    FileAdder adder(files, table, Folders(filesFromFolders, foldersAsFiles, subfolders, hidden, skipRoot));
    adder.AddPaths({root});
    QSet<QString> expectedPaths;
    for (const QString& relative : expected)
        expectedPaths.insert(relative == u"."_s ? root : root + u'/' + relative);
    QCOMPARE(AsSet(Paths(files)), expectedPaths);
    QCOMPARE(files.Count(), expected.size());
}

void TestAdding::entriesAndRowsMatch()
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir.path(), u"f.txt"_s, "123");
    TRenFiles files;
    RecordingTable table;
    FileAdder adder(files, table, FolderSettings{});
    adder.AddPaths({u"/"_s, file, file, dir.path() + u"/missing"_s});
    QCOMPARE(Paths(files), (QStringList{file, file, dir.path() + u"/missing"_s}));
    QCOMPARE(files.TotalSize(), 6);
    QCOMPARE(table.rows.size(), 3);
    for (qsizetype i = 0; i < files.Count(); ++i)
        QCOMPARE(table.rows[i], files.Items(i));

    const int batches = table.batches;
    adder.AddPath(dir.path()); // one batch for the folder's files
    QCOMPARE(table.batches, batches + 1);
    QCOMPARE(files.Count(), 4);

    // The root in any spelling (here it would only become an entry, never scanned).
    FileAdder foldersOnly(files, table, Folders(false, true, false, false, false));
    foldersOnly.AddPaths(
        {u"//"_s, u"/."_s, u"/./"_s, dir.path() + u"/.."_s.repeated(dir.path().count(u'/'))});
    QCOMPARE(files.Count(), 4);
}

void TestAdding::listsAreReadByTheirExtension()
{
    QTemporaryDir dir;
    const QByteArray lines = "a.mp3\r\n#EXTINF:1,x\r\nhttp://host/b.mp3\r\n";
    const QString folder = dir.path() + u'/';
    QCOMPARE(ReadPathList(MakeFile(dir.path(), u"list.TXT"_s, lines)).size(), 3);
    QCOMPARE(ReadPathList(MakeFile(dir.path(), u"list.m3u"_s, lines)), QStringList{folder + u"a.mp3"_s});
    QCOMPARE(
        ReadPathList(MakeFile(dir.path(), u"list.pls"_s, "[playlist]\r\nFile2=b\r\nTitle1=t\r\nFile1=a\r\n")),
        (QStringList{folder + u"b"_s, folder + u"a"_s}));
    QVERIFY(ReadPathList(MakeFile(dir.path(), u"list.dat"_s, lines)).isEmpty());
}

void TestAdding::trailingSeparatorsAreDropped()
{
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    TRenFiles files;
    RecordingTable table;
    FileAdder adder(files, table, Folders(true, true, false, false, false));
    adder.AddPaths({root + u"/"_s, root + u"/sub//"_s, dir.path() + u"/missing/"_s});
    adder.AddEntry(root + u"/sub/deep/"_s);
    QCOMPARE(Paths(files), (QStringList{root, root + u"/a.txt"_s, root + u"/sub"_s, root + u"/sub/b.txt"_s,
                                        dir.path() + u"/missing"_s, root + u"/sub/deep"_s}));
    for (const auto& entry : files)
        QVERIFY(!entry->GetName().isEmpty());
}

void TestAdding::serializeNumbersAFolderInNameOrder_data()
{
    QTest::addColumn<NameOrder>("order");
    QTest::addColumn<QStringList>("created"); // in this order, so the file system's own is no help
    QTest::addColumn<QStringList>("numbered");

    const QStringList scans = {u"scan 10.jpg"_s, u"scan 2.jpg"_s, u"Scan 1.jpg"_s};
    QTest::newRow("natural: numbers by value")
        << NameOrder::Natural << scans << QStringList{u"1Scan 1.jpg"_s, u"2scan 2.jpg"_s, u"3scan 10.jpg"_s};
    QTest::newRow("listing: digits one by one")
        << NameOrder::Listing << scans << QStringList{u"1Scan 1.jpg"_s, u"2scan 10.jpg"_s, u"3scan 2.jpg"_s};
    const QStringList padded = {u"IMG_0100.jpg"_s, u"img_0002.jpg"_s, u"IMG_0010.jpg"_s, u"IMG_0001.jpg"_s};
    const QStringList paddedNumbered = {u"1IMG_0001.jpg"_s, u"2img_0002.jpg"_s, u"3IMG_0010.jpg"_s,
                                        u"4IMG_0100.jpg"_s};
    QTest::newRow("natural: padded numbers as before") << NameOrder::Natural << padded << paddedNumbered;
    QTest::newRow("listing: padded numbers") << NameOrder::Listing << padded << paddedNumbered;
}

void TestAdding::serializeNumbersAFolderInNameOrder()
{
    QFETCH(NameOrder, order);
    QFETCH(QStringList, created);
    QFETCH(QStringList, numbered);

    QTemporaryDir dir;
    for (const QString& name : created)
        MakeFile(dir.path(), name);
    TRenFiles files;
    RecordingTable table;
    FolderSettings settings;
    settings.nameOrder = order;
    FileAdder(files, table, settings).AddPath(dir.path());
    TRules rules;
    rules.push_back(std::make_unique<TRuleSerialize>());
    ScriptedHost host;
    const PreviewSettings noValidation{.validateOnPreview = false, .realTimeUpdate = false};
    QCOMPARE(PreviewFiles(files, std::move(rules), {}, noValidation, host).result, TPreviewResult::Done);
    QStringList newNames;
    for (const auto& entry : files)
        newNames.append(entry->GetNewName());
    QCOMPARE(newNames, numbered);
}

void TestAdding::severalPathsGiveWhatEachGivesAlone()
{
    // Folders read as one job, among them one inside another and one given twice, beside a
    // file, a missing path and the root: the same entries in the same order as path by path.
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    const QString other = dir.path() + u"/other"_s;
    WideForceDirectories(other + u"/x"_s);
    MakeFile(other, u"o.txt"_s, "12");
    MakeFile(other, u"x/y.txt"_s, "345");
    const QStringList paths = {root + u"/sub"_s, other, root + u"/a.txt"_s, dir.path() + u"/missing"_s,
                               u"/"_s,           root,  root + u"/sub/"_s};
    for (const FolderSettings& settings :
         {Folders(true, false, true, false, false), Folders(true, true, true, true, false),
          Folders(true, true, false, false, true), Folders(false, true, true, false, false)}) {
        TRenFiles together;
        TRenFiles oneByOne;
        RecordingTable table;
        FileAdder(together, table, settings).AddPaths(paths);
        FileAdder single(oneByOne, table, settings);
        for (const QString& path : paths)
            single.AddPath(path);
        QVERIFY(together.Count() > 4);
        QCOMPARE(Paths(together), Paths(oneByOne));
        QCOMPARE(together.TotalSize(), oneByOne.TotalSize());
    }
}

void TestAdding::reportsProgress()
{
    QTemporaryDir dir;
    const QString root = MakeTree(dir);
    TRenFiles files;
    RecordingTable table;
    ProgressHost host;
    FileAdder adder(files, table, FolderSettings{}, &host);
    adder.AddPaths({root, root + u"/a.txt"_s});
    QCOMPARE(files.Count(), 4);
    QVERIFY(!adder.Stopped());
    qsizetype entries = 0;
    for (const TPassProgress& progress : host.reports) {
        QCOMPARE(progress.pass, TPassKind::Adding);
        QCOMPARE(progress.total, -1);
        if (progress.current) {
            QCOMPARE(progress.current, files.Items(entries));
            QCOMPARE(progress.done, ++entries);
        }
    }
    QCOMPARE(entries, 4);
}

void TestAdding::stopsWhenTheHostSaysSo_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<int>("added");

    // Reports: while the folders are read, before the folder, one per file (3), before
    // the second path, its entry.
    QTest::newRow("while the folder is read: none of its files") << 1 << 0;
    QTest::newRow("before the first path") << 2 << 0;
    QTest::newRow("after a folder's first file") << 3 << 1;
    QTest::newRow("before the second path") << 6 << 3;
}

void TestAdding::stopsWhenTheHostSaysSo()
{
    QFETCH(int, stopAt);
    QFETCH(int, added);

    QTemporaryDir dir; // one folder of three files: its tree is read in one step
    const QString root = dir.path();
    for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s})
        MakeFile(root, name);
    TRenFiles files;
    RecordingTable table;
    ProgressHost host;
    host.stopAt = stopAt;
    FileAdder adder(files, table, FolderSettings{}, &host);
    adder.AddPaths({root, root + u"/a.txt"_s});
    QCOMPARE(files.Count(), added);
    QVERIFY(adder.Stopped());
    QCOMPARE(host.reports.size(), stopAt); // asked no more once told
    adder.AddPath(root + u"/a.txt"_s);
    adder.AddEntry(root);
    QCOMPARE(files.Count(), added);
}

QTEST_GUILESS_MAIN(TestAdding)
#include "TestAdding.moc"
