#include "app/FilesTableModel.h"
#include "app/FilesTableSort.h"
#include "shared/LimitedChild.h"
#include "util/FileNameCodec.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A file of that size (sparse, so gigabytes cost nothing) in the folder.
QString MakeFile(const QTemporaryDir& folder, const QString& name, qint64 size = 0)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

void SetModified(const QString& path, qint64 seconds, long nanoseconds)
{
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    if (utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        qFatal("cannot set the time of %s", qPrintable(path));
}

QStringList Names(const FilesTableModel& model)
{
    QStringList names;
    for (TRenFile* entry : model.Rows())
        names.append(entry->GetName());
    return names;
}

} // namespace

class TestFilesTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsFollowEveryChangeOfTheTable()
    {
        TRenFiles files;
        FilesTableModel model(files);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.BeginBatch();
        model.BeginBatch();
        for (const QString& name : {u"c.txt"_s, u"a.txt"_s, u"b.txt"_s, u"d.txt"_s})
            model.AddRow(*files.AddFile(u"/nowhere/"_s + name));
        model.EndBatch();
        QCOMPARE(model.rowCount(), 0); // announced together at the end of the outermost batch
        model.EndBatch();
        QCOMPARE(model.rowCount(), 4);

        model.sort(fcName, Qt::AscendingOrder);
        QCOMPARE(Names(model), (QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s}));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(model.RowOf(*model.Entry(row)), row);

        model.MoveRows({3, 1}, 0);
        QCOMPARE(Names(model), (QStringList{u"b.txt"_s, u"d.txt"_s, u"a.txt"_s, u"c.txt"_s}));
        model.MoveRows({0}, 4);
        QCOMPARE(Names(model), (QStringList{u"d.txt"_s, u"a.txt"_s, u"c.txt"_s, u"b.txt"_s}));

        model.DeleteRowsWhere([](const TRenFile& entry) {
            return entry.GetName() != u"a.txt"_s && entry.GetName() != u"b.txt"_s;
        });
        QCOMPARE(Names(model), (QStringList{u"a.txt"_s, u"b.txt"_s}));
        QCOMPARE(files.Count(), 2);
        QCOMPARE(model.RowOf(*files.Items(1)), 1);

        // The table order reaches the list only through the sync.
        std::vector<TTableRow> rows = model.TableRows();
        rows[0].checked = false;
        files.SyncWithTable(rows);
        QVERIFY(!files.Items(0)->Marked);

        model.Rebuild();
        QCOMPARE(model.rowCount(), 2);
        model.DeleteRowsWhere([](const TRenFile&) { return true; });
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(files.Count(), 0);
        QCOMPARE(files.TotalSize(), 0);
    }

    void checkBoxesAreTheMarksAndOnlyNewNamesEdit()
    {
        TRenFiles files;
        FilesTableModel model(files);
        model.AddRow(*files.AddFile(u"/nowhere/a.txt"_s));
        const QModelIndex check = model.index(0, fcState);
        QCOMPARE(model.data(check, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        QVERIFY(model.setData(check, Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(!files.Items(0)->Marked);

        QVERIFY(!model.flags(model.index(0, fcName)).testFlag(Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, fcNewName)).testFlag(Qt::ItemIsEditable));
        files.Items(0)->State = rsValid;
        QVERIFY(model.setData(model.index(0, fcNewName), u"  b.txt "_s));
        QCOMPARE(files.Items(0)->GetNewName(), u"  b.txt "_s); // as typed
        QCOMPARE(files.Items(0)->State, rsValid);
    }

    void cellTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("the name as it is") << u"Track 01.mp3"_s << int(fcName) << u"Track 01.mp3"_s;
        QTest::newRow("a line break shows as a sign") << u"a\nb"_s << int(fcName) << u"a\u240Ab"_s;
        QTest::newRow("a byte that is no UTF-8") << DecodeFileName("caf\xE9") << int(fcName) << u"caf\\xE9"_s;
        QTest::newRow("extension with its dot") << u"archive.tar.gz"_s << int(fcExtension) << u".gz"_s;
        QTest::newRow("digits of the name") << u"a1b22c.txt"_s << int(fcNameDigits) << u"122"_s;
        QTest::newRow("length in code units") << u"имя.txt"_s << int(fcNameLength) << u"7"_s;
        QTest::newRow("no times for a missing file") << u"gone.txt"_s << int(fcModified) << QString();
        QTest::newRow("folder with its slash") << u"x"_s << int(fcFolder) << u"/nowhere/"_s;
    }

    void cellTexts()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        TRenFile entry(u"/nowhere/"_s + name);
        QFETCH(QString, text);
        QCOMPARE(FilesTableModel::CellText(entry, column), text);
    }

    void sizesShowWithThousandsAndStatesAsImages()
    {
        QTemporaryDir folder;
        TRenFile sized(MakeFile(folder, u"big.bin"_s, 1234567));
        QCOMPARE(FilesTableModel::CellText(sized, fcSize), u"1,234,567"_s);
        QCOMPARE(FilesTableModel::StateImage(sized), 5);
        TRenFile dir(folder.path());
        QCOMPARE(FilesTableModel::StateImage(dir), 6);
        const std::pair<TRenFileState, int> states[] = {
            {rsRenameFailed, 1}, {rsRenamed, 2},   {rsInvalidName, 3}, {rsTargetExists, 3},
            {rsPathTooLong, 3},  {rsDuplicate, 3}, {rsValid, 4}};
        for (const auto& [state, image] : states) {
            sized.State = state;
            QCOMPARE(FilesTableModel::StateImage(sized), image);
        }
    }

    void changedNamesAreHighlightedUnlessOnlyTheCaseChanged_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("same") << u"photo.jpg"_s << false;
        QTest::newRow("letter case only") << u"PHOTO.JPG"_s << false;
        QTest::newRow("one more character") << u"photo1.jpg"_s << true;
        QTest::newRow("empty") << QString() << true;
    }

    void changedNamesAreHighlightedUnlessOnlyTheCaseChanged()
    {
        QFETCH(QString, newName);
        QFETCH(bool, highlighted);
        TRenFiles files;
        FilesTableModel model(files);
        model.AddRow(*files.AddFile(u"/nowhere/photo.jpg"_s));
        files.Items(0)->SetNewName(newName);
        const QModelIndex cell = model.index(0, fcNewName);
        QVERIFY(!model.data(cell, FilesTableModel::ChangedNameRole).toBool()); // setting off
        model.SetHighlightChangedNames(true);
        QCOMPARE(model.data(cell, FilesTableModel::ChangedNameRole).toBool(), highlighted);
    }

    void sortKeys_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names"); // as added
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("names ignoring case")
            << int(fcName) << int(Qt::AscendingOrder) << QStringList{u"b"_s, u"C"_s, u"a"_s}
            << QStringList{u"a"_s, u"b"_s, u"C"_s};
        QTest::newRow("names descending")
            << int(fcName) << int(Qt::DescendingOrder) << QStringList{u"b"_s, u"C"_s, u"a"_s}
            << QStringList{u"C"_s, u"b"_s, u"a"_s};
        QTest::newRow("digits as numbers") << int(fcNameDigits) << int(Qt::AscendingOrder)
                                           << QStringList{u"track10"_s, u"track2"_s, u"track"_s}
                                           << QStringList{u"track"_s, u"track2"_s, u"track10"_s};
        QTest::newRow("name lengths")
            << int(fcNameLength) << int(Qt::AscendingOrder) << QStringList{u"ccc"_s, u"a"_s, u"bb"_s}
            << QStringList{u"a"_s, u"bb"_s, u"ccc"_s};
        QTest::newRow("extensions") << int(fcExtension) << int(Qt::AscendingOrder)
                                    << QStringList{u"x.txt"_s, u"y.JPG"_s, u"z"_s}
                                    << QStringList{u"z"_s, u"y.JPG"_s, u"x.txt"_s};
    }

    void sortKeys()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        TRenFiles files;
        FilesTableModel model(files);
        for (const QString& name : names)
            model.AddRow(*files.AddFile(u"/nowhere/"_s + name));
        model.sort(column, Qt::SortOrder(order));
        QCOMPARE(Names(model), sorted);
    }

    void nameColumnsSortInTheChosenNameOrder()
    {
        TRenFiles files;
        FilesTableModel model(files);
        for (const QString& name : {u"scan 10.jpg"_s, u"scan 2.jpg"_s, u"Scan 1.jpg"_s, u"scan 01.jpg"_s})
            model.AddRow(*files.AddFile(u"/nowhere/"_s + name));
        model.sort(fcName, Qt::AscendingOrder);
        // Equal numbers written differently keep one order, the code units settling it.
        QCOMPARE(Names(model),
                 (QStringList{u"scan 01.jpg"_s, u"Scan 1.jpg"_s, u"scan 2.jpg"_s, u"scan 10.jpg"_s}));
        model.sort(fcPath, Qt::DescendingOrder);
        QCOMPARE(Names(model),
                 (QStringList{u"scan 10.jpg"_s, u"scan 2.jpg"_s, u"Scan 1.jpg"_s, u"scan 01.jpg"_s}));
        model.SetNameOrder(NameOrder::Listing);
        model.sort(fcName, Qt::AscendingOrder);
        QCOMPARE(Names(model),
                 (QStringList{u"scan 01.jpg"_s, u"Scan 1.jpg"_s, u"scan 10.jpg"_s, u"scan 2.jpg"_s}));
    }

    void metaTagColumnShowsAndSortsByTheChosenTag()
    {
        QTemporaryDir dir;
        const QString corpus = QStringLiteral(MORVANE_SOURCE_DIR) + u"/tests/metatags/corpus/"_s;
        QVERIFY(QFile::copy(corpus + u"exiftool-Apple.jpg"_s,
                            dir.path() + u"/apple.jpg"_s)); // 2016-09-28 18:18:05
        QVERIFY(QFile::copy(corpus + u"exiftool-Motorola.jpg"_s,
                            dir.path() + u"/motorola.jpg"_s)); // 2015-09-18 11:23:37
        TRenFiles files;
        FilesTableModel model(files);
        for (const QString& name : {u"apple.jpg"_s, u"motorola.jpg"_s})
            model.AddRow(*files.AddFile(dir.path() + u'/' + name));
        model.AddRow(*files.AddFile(MakeFile(dir, u"note.txt"_s, 3)));
        MetaTagOptions options;
        options.DateTimeFormat = u"ss-yyyy"_s; // as text, 2016's photo would come first
        options.Locale = QLocale::c();
        model.SetMetaTagColumn(TMetaTagType::EXIF_Date, options);
        QCOMPARE(model.headerData(fcMetaTag, Qt::Horizontal).toString(), u":EXIF_Date:"_s);
        QCOMPARE(model.data(model.index(0, fcMetaTag)).toString(), u"05-2016"_s);
        model.sort(fcMetaTag, Qt::AscendingOrder);
        QCOMPARE(Names(model), (QStringList{u"note.txt"_s, u"motorola.jpg"_s, u"apple.jpg"_s}));
        model.SetMetaTagColumn(TMetaTagType::EXIF_Make, options);
        QCOMPARE(model.data(model.index(1, fcMetaTag)).toString(), u"Motorola"_s);
    }

    void aLongTableSortsWithNoThreadToSpare()
    {
        constexpr int kRows = 60'000; // enough for several threads
        TRenFiles files;
        FilesTableModel model(files);
        model.BeginBatch();
        for (int i = kRows - 1; i >= 0; --i)
            model.AddRow(*files.AddFile(u"/nowhere/f%1"_s.arg(i, 5, 10, QChar(u'0'))));
        model.EndBatch();
        const int code = LimitedChild::RunWithoutNewThreads([&] {
            model.sort(fcName, Qt::AscendingOrder);
            const QStringList names = Names(model);
            for (int i = 0; i < kRows; ++i)
                if (names[i] != u"f%1"_s.arg(i, 5, 10, QChar(u'0')))
                    return 1;
            return 0;
        });
        if (code == LimitedChild::kNoLimit)
            QSKIP("no user here to limit to no new threads");
        QCOMPARE(code, 0);
    }

    void sizesSortAsSixtyFourBitNumbers()
    {
        QTemporaryDir folder;
        TRenFiles files;
        FilesTableModel model(files);
        const qint64 gib = qint64(1) << 30;
        model.AddRow(*files.AddFile(MakeFile(folder, u"five"_s, 5 * gib)));
        model.AddRow(*files.AddFile(MakeFile(folder, u"three"_s, 3 * gib)));
        model.AddRow(*files.AddFile(MakeFile(folder, u"ten"_s, 10)));
        model.sort(fcSize, Qt::AscendingOrder);
        QCOMPARE(Names(model), (QStringList{u"ten"_s, u"three"_s, u"five"_s}));
    }

    void timesCompareInWholeSeconds()
    {
        QTemporaryDir folder;
        TRenFiles files;
        FilesTableModel model(files);
        const QString later = MakeFile(folder, u"later"_s);
        const QString earlier = MakeFile(folder, u"earlier"_s);
        SetModified(later, 1'700'000'100, 0);
        SetModified(earlier, 1'700'000'000, 900'000'000);
        model.AddRow(*files.AddFile(later));
        model.AddRow(*files.AddFile(earlier));
        model.sort(fcModified, Qt::AscendingOrder);
        QCOMPARE(Names(model), (QStringList{u"earlier"_s, u"later"_s}));
        QVERIFY(!FilesTableModel::CellText(*files.Items(0), fcModified).isEmpty());
    }

    void droppingTheSortKeepsTheRows()
    {
        TRenFiles files;
        FilesTableModel model(files);
        for (const QString& name : {u"b"_s, u"a"_s})
            model.AddRow(*files.AddFile(u"/nowhere/"_s + name));
        model.sort(fcName, Qt::DescendingOrder);
        model.DropSort();
        QCOMPARE(model.SortColumn(), -1);
        QCOMPARE(model.SortOrder(), Qt::AscendingOrder);
        QCOMPARE(Names(model), (QStringList{u"b"_s, u"a"_s}));
    }
};

QTEST_MAIN(TestFilesTableModel)
#include "TestFilesTableModel.moc"
