#include "core/FileListExchange.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "support/ScriptedHost.h"
#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"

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

QTEST_GUILESS_MAIN(TestFileListExchange)
#include "TestFileListExchange.moc"
