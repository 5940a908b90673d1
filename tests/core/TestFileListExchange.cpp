#include "core/FileListExchange.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "support/ScriptedHost.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestFileListExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNameFollowsTheFilter_data();
    void fileNameFollowsTheFilter();
    void exportWritesEveryEntryWithCrLf();
    void importTakesTwoFieldsAndSkipsShortLines();
    void undoListMovesEverythingBack();
    void unreadableFileRaisesAndKeepsTheList();
    void fieldsThatWouldNotReadBackAreRefused_data();
    void fieldsThatWouldNotReadBackAreRefused();
    void relativePathsNeverMove();
};

void TestFileListExchange::fileNameFollowsTheFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<char>("separator");

    QTest::newRow("csv appended") << u"list"_s << int(TListFilter::Csv) << u"list.csv"_s << ',';
    QTest::newRow("csv in any case kept") << u"list.CSV"_s << int(TListFilter::Csv) << u"list.CSV"_s << ',';
    QTest::newRow("other extension gets csv") << u"list.dat"_s << int(TListFilter::Csv) << u"list.dat.csv"_s << ',';
    QTest::newRow("txt is tab separated") << u"list.Txt"_s << int(TListFilter::Txt) << u"list.Txt"_s << '\t';
    QTest::newRow("csv name under the txt filter") << u"a.csv"_s << int(TListFilter::Txt) << u"a.csv.txt"_s << '\t';
}

void TestFileListExchange::fileNameFollowsTheFilter()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, expected);
    QFETCH(char, separator);

    const QString result = ListFileNameForFilter(name, TListFilter(filter));
    QCOMPARE(result, expected);
    QCOMPARE(ListSeparator(result), separator);
}

void TestFileListExchange::exportWritesEveryEntryWithCrLf()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(u"/a/one"_s)->SetNewName(u"uno"_s);
    files.AddFile(u"/a/двa"_s)->Marked = false;
    files.AddFile(u"/a/"_s + DecodeFileName("bad\xff"))->SetNewName(u"x"_s);
    const QString csv = dir.path() + u"/list.csv"_s;
    ExportFileList(files, csv, TExportMode::NewNames);
    QCOMPARE(ContentOf(csv), QByteArray("/a/one,uno\r\n/a/двa,\r\n/a/bad\xef\x9f\xbf,x\r\n"));

    // Names that are not UTF-8 on disk survive the trip through the list.
    TRenFiles imported;
    ImportFileList(imported, csv);
    QCOMPARE(imported.Count(), 3);
    QCOMPARE(imported.Items(2)->GetFullPath(), files.Items(2)->GetFullPath());
}

void TestFileListExchange::importTakesTwoFieldsAndSkipsShortLines()
{
    QTemporaryDir dir;
    const QString txt = MakeFile(dir.path(), u"list.txt"_s,
                                 "/p/a\tnew a\tignored\r\nno separator\r\n\r\n/p/b\t\n/p/c\t\xff\xfe\r\n/p/d,e\tf");
    TRenFiles files;
    files.AddFile(u"/old"_s);
    ImportFileList(files, txt);
    QCOMPARE(files.Count(), 4);
    const QStringList expected[] = {{u"/p/a"_s, u"new a"_s}, {u"/p/b"_s, QString()}, {u"/p/c"_s, QString()},
                                    {u"/p/d,e"_s, u"f"_s}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(files.Items(i)->GetFullPath(), expected[i][0]);
        QCOMPARE(files.Items(i)->GetNewName(), expected[i][1]);
        QVERIFY(files.Items(i)->Marked);
    }

    ImportFileList(files, MakeFile(dir.path(), u"none.csv"_s, "only\r\nlines\r\n"));
    QCOMPARE(files.Count(), 0);
}

void TestFileListExchange::undoListMovesEverythingBack()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), u"a"_s, "A"))->SetNewName(u"sub/a2"_s);
    files.AddFile(MakeFile(dir.path(), u"b"_s, "B"))->SetNewName(u"b2"_s);
    files.AddFile(MakeFile(dir.path(), u"c"_s, "C"))->Marked = false;
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, RenameSettings{}, host).renamed, 2);
    const QString undoList = dir.path() + u"/undo.csv"_s;
    ExportFileList(files, undoList, TExportMode::UndoPaths);
    QVERIFY(ContentOf(undoList).endsWith(",\r\n")); // c was never renamed

    TRenFiles back;
    ImportFileList(back, undoList);
    back.Items(2)->Marked = false; // an empty new name would fail; the window shows it unmarked
    QCOMPARE(RenameFiles(back, RenameSettings{}, host).renamed, 2);
    QCOMPARE(ContentOf(dir.path() + u"/a"_s), "A");
    QCOMPARE(ContentOf(dir.path() + u"/b"_s), "B");
    QCOMPARE(ContentOf(dir.path() + u"/c"_s), "C");
}

void TestFileListExchange::unreadableFileRaisesAndKeepsTheList()
{
    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(u"/kept"_s);
    QVERIFY_THROWS_EXCEPTION(MorvaneError, ImportFileList(files, dir.path() + u"/missing.csv"_s));
    QCOMPARE(files.Count(), 1);
    QVERIFY_THROWS_EXCEPTION(MorvaneError,
                             ExportFileList(files, dir.path() + u"/no/such/folder.csv"_s, TExportMode::NewNames));
}

void TestFileListExchange::fieldsThatWouldNotReadBackAreRefused_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");    // of the entry's file
    QTest::addColumn<QString>("newName"); // renamed before the undo list is written
    QTest::addColumn<bool>("refused");

    QTest::newRow("comma in a csv path") << u"u.csv"_s << u"a,b"_s << u"c"_s << true;
    QTest::newRow("comma in a csv target") << u"u.csv"_s << u"a"_s << u"b,c"_s << true;
    QTest::newRow("comma in a txt list") << u"u.txt"_s << u"a,b"_s << u"c"_s << false;
    QTest::newRow("tab in a txt list") << u"u.txt"_s << u"a\tb"_s << u"c"_s << true;
    QTest::newRow("line feed") << u"u.txt"_s << u"a"_s << u"b\nc"_s << true;
    QTest::newRow("carriage return") << u"u.csv"_s << u"a\rb"_s << u"c"_s << true;
}

void TestFileListExchange::fieldsThatWouldNotReadBackAreRefused()
{
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(bool, refused);

    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), name))->SetNewName(newName);
    const QString listFile = dir.path() + u'/' + list;
    // Checked before the pass, so that no rename goes without its record.
    try {
        CheckUndoListFields(files, listFile);
        QVERIFY(!refused);
    } catch (const MorvaneError&) {
        QVERIFY(refused);
    }
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, RenameSettings{}, host).renamed, 1);
    try {
        ExportFileList(files, listFile, TExportMode::UndoPaths);
        QVERIFY(!refused);
        TRenFiles back;
        ImportFileList(back, listFile);
        QCOMPARE(back.Count(), 1);
        QCOMPARE(back.Items(0)->GetFullPath(), files.Items(0)->GetFullPath());
        QCOMPARE(back.Items(0)->GetNewName(), dir.path() + u'/' + name);
    } catch (const MorvaneError&) {
        QVERIFY(refused);
        QVERIFY(ContentOf(listFile).isNull()); // nothing written
    }
}

void TestFileListExchange::relativePathsNeverMove()
{
    // A relative path in a list names nothing in particular: it is not resolved
    // against whatever folder the program runs in.
    QTemporaryDir dir;
    MakeFile(dir.path(), u"bystander"_s, "B");
    const QString list = MakeFile(dir.path(), u"list.csv"_s,
                                  "bystander," + dir.path().toUtf8() + "/moved\r\n/abs/path,bystander2\r\n");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    TRenFiles files;
    ImportFileList(files, list);
    QCOMPARE(files.Items(0)->GetFullPath(), u"bystander"_s); // taken as it is
    ScriptedHost host;
    const TRenameOutcome outcome = RenameFiles(files, RenameSettings{}, host);
    QDir::setCurrent(previous);
    QCOMPARE(outcome.failed, 2);
    QCOMPARE(ContentOf(dir.path() + u"/bystander"_s), "B");
    QVERIFY(ContentOf(dir.path() + u"/moved"_s).isNull());
}

QTEST_GUILESS_MAIN(TestFileListExchange)
#include "TestFileListExchange.moc"
