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
    void everyFieldReadsBack_data();
    void everyFieldReadsBack();
    void importReadsRecords_data();
    void importReadsRecords();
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
    QTest::newRow("other extension gets csv")
        << u"list.dat"_s << int(TListFilter::Csv) << u"list.dat.csv"_s << ',';
    QTest::newRow("txt is tab separated") << u"list.Txt"_s << int(TListFilter::Txt) << u"list.Txt"_s << '\t';
    QTest::newRow("csv name under the txt filter")
        << u"a.csv"_s << int(TListFilter::Txt) << u"a.csv.txt"_s << '\t';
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
    const QString txt =
        MakeFile(dir.path(), u"list.txt"_s,
                 "/p/a\tnew a\tignored\r\nno separator\r\n\r\n/p/b\t\n/p/c\t\xff\xfe\r\n/p/d,e\tf");
    TRenFiles files;
    files.AddFile(u"/old"_s);
    ImportFileList(files, txt);
    QCOMPARE(files.Count(), 4);
    const QStringList expected[] = {
        {u"/p/a"_s, u"new a"_s}, {u"/p/b"_s, QString()}, {u"/p/c"_s, QString()}, {u"/p/d,e"_s, u"f"_s}};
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
    // The last entry first, so the import moves the last move back first; c never moved.
    QVERIFY(ContentOf(undoList).startsWith((dir.path() + u"/c,\r\n"_s).toUtf8()));

    TRenFiles back;
    ImportFileList(back, undoList);
    back.Items(0)->Marked = false; // an empty new name would fail; the window shows it unmarked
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
    QVERIFY_THROWS_EXCEPTION(
        MorvaneError, ExportFileList(files, dir.path() + u"/no/such/folder.csv"_s, TExportMode::NewNames));
}

void TestFileListExchange::everyFieldReadsBack_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");    // of the entry's file
    QTest::addColumn<QString>("newName"); // renamed before the undo list is written
    QTest::addColumn<QByteArray>("line"); // the record of the undo list, after the folder

    QTest::newRow("comma in a csv path")
        << u"u.csv"_s << u"Smith, John.mp3"_s << u"c"_s << QByteArray("/c,\"%/Smith, John.mp3\"\r\n");
    QTest::newRow("comma in a csv target")
        << u"u.csv"_s << u"a"_s << u"b,c"_s << QByteArray("\"%/b,c\",%/a\r\n");
    QTest::newRow("comma in a txt list stays bare")
        << u"u.txt"_s << u"a,b"_s << u"c"_s << QByteArray("/c\t%/a,b\r\n");
    QTest::newRow("tab in a txt list")
        << u"u.txt"_s << u"a\tb"_s << u"c"_s << QByteArray("/c\t\"%/a\tb\"\r\n");
    QTest::newRow("tab in a csv list stays bare")
        << u"u.csv"_s << u"a\tb"_s << u"c"_s << QByteArray("/c,%/a\tb\r\n");
    QTest::newRow("quotes are doubled")
        << u"u.csv"_s << u"say \"hi\""_s << u"c"_s << QByteArray("/c,\"%/say \"\"hi\"\"\"\r\n");
    QTest::newRow("line feed") << u"u.txt"_s << u"a\nx"_s << u"b\nc"_s
                               << QByteArray("\"%/b\nc\"\t\"%/a\nx\"\r\n");
    QTest::newRow("carriage return") << u"u.csv"_s << u"a\rb"_s << u"c"_s << QByteArray("/c,\"%/a\rb\"\r\n");
    QTest::newRow("carriage return and line feed")
        << u"u.csv"_s << u"a\r\nb"_s << u"c"_s << QByteArray("/c,\"%/a\r\nb\"\r\n");
}

void TestFileListExchange::everyFieldReadsBack()
{
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(QByteArray, line);

    QTemporaryDir dir;
    TRenFiles files;
    files.AddFile(MakeFile(dir.path(), name))->SetNewName(newName);
    ScriptedHost host;
    QCOMPARE(RenameFiles(files, RenameSettings{}, host).renamed, 1);
    const QString listFile = dir.path() + u'/' + list;
    ExportFileList(files, listFile, TExportMode::UndoPaths);
    const QByteArray folder = dir.path().toUtf8();
    QCOMPARE(ContentOf(listFile),
             QByteArray(line).replace("/c", QByteArray(folder + "/c")).replace('%', folder));

    TRenFiles back;
    ImportFileList(back, listFile);
    QCOMPARE(back.Count(), 1);
    QCOMPARE(back.Items(0)->GetFullPath(), files.Items(0)->GetFullPath());
    QCOMPARE(back.Items(0)->GetNewName(), dir.path() + u'/' + name);
}

void TestFileListExchange::importReadsRecords_data()
{
    QTest::addColumn<QByteArray>("content");  // of a .csv list
    QTest::addColumn<QStringList>("records"); // path and new name of each entry

    QTest::newRow("lone carriage returns end records")
        << QByteArray("a,A\rb,B\r") << QStringList{u"a|A"_s, u"b|B"_s};
    QTest::newRow("every kind of line end")
        << QByteArray("a,A\r\nb,B\nc,C\rd,D") << QStringList{u"a|A"_s, u"b|B"_s, u"c|C"_s, u"d|D"_s};
    QTest::newRow("quoted fields of another writer")
        << QByteArray("\"/p/a b\",\"x \"\"y\"\"\",\"third, ignored\"\r\n\"\",\"\"\r\n")
        << QStringList{u"/p/a b|x \"y\""_s, u"|"_s};
    QTest::newRow("quotes inside a bare field are kept")
        << QByteArray("/p/say \"hi\",n\"e\"w\r\n") << QStringList{u"/p/say \"hi\"|n\"e\"w"_s};
    QTest::newRow("text after a closing quote keeps the field as it stands")
        << QByteArray("\"/p/a\"b,c\r\n") << QStringList{u"\"/p/a\"b|c"_s};
    QTest::newRow("an unclosed quote keeps the field as it stands")
        << QByteArray("\"/p/a,b\r\nc,d\r\n") << QStringList{u"\"/p/a|b"_s, u"c|d"_s};
    QTest::newRow("a record with a NUL is left out")
        << QByteArray("/p/a\0/b,x\r\n/p/c,y\0z\r\n/p/d,e\r\n", 29) << QStringList{u"/p/d|e"_s};
}

void TestFileListExchange::importReadsRecords()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, records);

    QTemporaryDir dir;
    TRenFiles files;
    ImportFileList(files, MakeFile(dir.path(), u"list.csv"_s, content));
    QStringList read;
    for (const auto& entry : files)
        read.append(entry->GetFullPath() + u'|' + entry->GetNewName());
    QCOMPARE(read, records);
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
