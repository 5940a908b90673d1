#include "app/FilesTableColumns.h"
#include "app/Settings.h"
#include "util/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TableColumnLayout defaultColumns(int count)
{
    TableColumnLayout layout;
    layout.order.resize(count);
    std::iota(layout.order.begin(), layout.order.end(), 0);
    layout.visible.fill(true, count);
    return layout;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunWritesEveryKeyWithItsDefault();
    void readingRules_data();
    void readingRules();
    void positionIsKeptOnlyWithRememberLocation();
    void badInputKeepsWhatCanBeRead();
    void unreadableOrUnwritableFileChangesNothing();
    void placementClamping_data();
    void placementClamping();
    void filesTableColumns_data();
    void filesTableColumns();

private:
    QTemporaryDir m_folder;
};

void TestSettings::firstRunWritesEveryKeyWithItsDefault()
{
    const QString path = m_folder.filePath(u"first/run/morvane.ini"_s);
    TSettings settings;
    LoadSettings(settings, path);
    QVERIFY(SaveSettings(settings, path));
    QCOMPARE(
        readFile(path),
        "[Settings]\r\nDisplayMsgOnSuccessfulRename=1\r\nClearRulesListOnRename=0\r\nClearFilesTableOnRename="
        "0\r\n"
        "AlwaysOnTop=0\r\nRememberLocation=0\r\nAutoSizeTable=1\r\nValidateOnPreview=1\r\nResortOnAddedFiles="
        "1\r\n"
        "SaveAndLoadDefaultPreset=0\r\nAutoPreviewOnRulesChange=1\r\nAutoPreviewOnFilesAdded=1\r\n"
        "OverwriteWithNewName=0\r\nDragFilesText=Перетащите сюда свои файлы\r\n"
        "AddRulesText=Нажмите, чтобы добавить правило\r\nFilesTableColumns=\r\nPreviewRealTimeUpdate=0\r\n"
        "CloseProgramAfterSuccessfulRename=0\r\nHighlightChangedNames=0\r\nPlanRenameOrder="
        "1\r\nAllOrNothingRename=0\r\n"
        "HistoryPasses=50\r\nHistorySizeKB=16384\r\nInterfaceLanguage=\r\nNaturalOrder=1\r\n"
        "FilesTableMetaTag=EXIF_Date\r\n\r\n"
        "[MetaTags]\r\nSupport=1\r\nDateTimeFormat=dd-mm-yyyy hh.nn.ss\r\nClockShift=0\r\n\r\n"
        "[Folders]\r\nAddFilesFromFolders=1\r\nAddFoldersAsFiles=0\r\nIncludeSubfolders=1\r\n"
        "IncludeHiddenFiles=0\r\nSkipRootFoldersAsFiles=0\r\n\r\n"_ba);
}

void TestSettings::readingRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // as written back

    QTest::newRow("a word is no boolean")
        << "[Settings]\nAlwaysOnTop=yes"_ba << u"Settings"_s << u"AlwaysOnTop"_s << u"0"_s;
    QTest::newRow("true is no integer either")
        << "[Settings]\nAutoSizeTable=true"_ba << u"Settings"_s << u"AutoSizeTable"_s << u"1"_s;
    QTest::newRow("hexadecimal after 0x")
        << "[Settings]\nAlwaysOnTop=0x1"_ba << u"Settings"_s << u"AlwaysOnTop"_s << u"1"_s;
    QTest::newRow("any integer but 0 is on")
        << "[Settings]\nAlwaysOnTop=2"_ba << u"Settings"_s << u"AlwaysOnTop"_s << u"1"_s;
    QTest::newRow("hexadecimal zero is off")
        << "[Settings]\nAutoSizeTable=0X00"_ba << u"Settings"_s << u"AutoSizeTable"_s << u"0"_s;
    QTest::newRow("names ignore case")
        << "[settings]\nalwaysONtop = 1"_ba << u"Settings"_s << u"AlwaysOnTop"_s << u"1"_s;
    QTest::newRow("strings are trimmed, quotes kept")
        << "[MetaTags]\nDateTimeFormat =  \"yyyy mm\"  "_ba << u"MetaTags"_s << u"DateTimeFormat"_s
        << u"\"yyyy mm\""_s;
    QTest::newRow("a string of blanks is empty")
        << "[Settings]\nDragFilesText=   "_ba << u"Settings"_s << u"DragFilesText"_s << QString();
    QTest::newRow("the value runs from the first =")
        << "[Settings]\nFilesTableColumns=a=b"_ba << u"Settings"_s << u"FilesTableColumns"_s << u"a=b"_s;
    QTest::newRow("a key in the wrong section is not read")
        << "[Folders]\nSupport=0"_ba << u"MetaTags"_s << u"Support"_s << u"1"_s;
    QTest::newRow("hexadecimal takes all 32 bits")
        << "[Settings]\nRememberLocation=1\n[Position]\nPosX=0xFFFFFFFF"_ba << u"Position"_s << u"PosX"_s
        << u"-1"_s;
    QTest::newRow("a bare 0x is no number")
        << "[Settings]\nRememberLocation=1\n[Position]\nPosY=0x"_ba << u"Position"_s << u"PosY"_s << u"0"_s;
    QTest::newRow("too large for 32 bits")
        << "[Settings]\nRememberLocation=1\n[Position]\nWidth=4294967296"_ba << u"Position"_s << u"Width"_s
        << u"0"_s;
    QTest::newRow("negative decimal") << "[Settings]\nRememberLocation=1\n[Position]\nHeight=-20"_ba
                                      << u"Position"_s << u"Height"_s << u"-20"_s;
}

void TestSettings::readingRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const QString source = m_folder.filePath(u"source.ini"_s);
    const QString copy = m_folder.filePath(u"copy.ini"_s);
    QFile::remove(copy);
    writeFile(source, file);
    TSettings settings;
    LoadSettings(settings, source);
    QVERIFY(SaveSettings(settings, copy));
    const IniText written = IniText::load(copy);
    QVERIFY(written.hasKey(section, key));
    QCOMPARE(written.value(section, key), expected);
}

void TestSettings::positionIsKeptOnlyWithRememberLocation()
{
    const QString path = m_folder.filePath(u"position.ini"_s);
    const QByteArray old = "; a comment\r\n[Settings]\r\nRememberLocation=0\r\nUnknownKey=kept\r\n"
                           "[Position]\r\nPosX=5\r\nPosY=6\r\nWidth=700\r\nHeight=500\r\n"_ba;
    writeFile(path, old);

    TSettings settings;
    LoadSettings(settings, path);
    QCOMPARE(settings.PosX, 0);
    settings.PosX = 99; // a window that moved does not count while the box is off
    QVERIFY(SaveSettings(settings, path));
    const QByteArray text = readFile(path);
    QVERIFY(!text.contains("; a comment"));
    QVERIFY(text.startsWith(
        "[Settings]\r\nRememberLocation=0\r\nUnknownKey=kept\r\nDisplayMsgOnSuccessfulRename=1\r\n"));
    QVERIFY(
        text.endsWith("[Position]\r\nPosX=5\r\nPosY=6\r\nWidth=700\r\nHeight=500\r\n\r\n"
                      "[MetaTags]\r\nSupport=1\r\nDateTimeFormat=dd-mm-yyyy hh.nn.ss\r\nClockShift=0\r\n\r\n"
                      "[Folders]\r\nAddFilesFromFolders=1\r\nAddFoldersAsFiles=0\r\nIncludeSubfolders=1\r\n"
                      "IncludeHiddenFiles=0\r\nSkipRootFoldersAsFiles=0\r\n\r\n"));

    // Turned on, the missing keys read as 0 rather than as what the values were.
    writeFile(path, "[Settings]\nRememberLocation=1\n[Position]\nPosY=6\n"_ba);
    settings = TSettings();
    settings.PosX = 77;
    LoadSettings(settings, path);
    QCOMPARE(settings.PosX, 0);
    QCOMPARE(settings.PosY, 6);
    settings.Width = 640;
    QVERIFY(SaveSettings(settings, path));
    QVERIFY(readFile(path).contains("[Position]\r\nPosY=6\r\nPosX=0\r\nWidth=640\r\nHeight=0\r\n"));
}

void TestSettings::badInputKeepsWhatCanBeRead()
{
    QByteArray file =
        "junk before any section\n[Settings]\nAlwaysOnTop=1\n\x01\x02\xff\xfe\x00garbage\n"
        "a key without equals\n[Folders\nIncludeSubfolders=0\n=no key\nMine=\xff\x80 bytes\n"_ba;
    QByteArray filler;
    while (filler.size() < 10 * 1024 * 1024)
        filler += "line of junk without an equals sign, and [brackets\n";
    file += filler + "[MetaTags]\r\nDateTimeFormat=yyyy\r\n";
    const QString path = m_folder.filePath(u"bad.ini"_s);
    writeFile(path, file);

    TSettings settings;
    LoadSettings(settings, path);
    QVERIFY(settings.AlwaysOnTop);
    QVERIFY(settings.IncludeSubfolders); // "[Folders" opened no section: its key fell into [Settings]
    QCOMPARE(settings.DateTimeFormat, u"yyyy"_s);

    QVERIFY(SaveSettings(settings, path));
    const QByteArray saved = readFile(path);
    QVERIFY(saved.size() < 4096);
    QVERIFY(saved.contains("\r\nMine=\xff\x80 bytes\r\n"));
    TSettings again;
    LoadSettings(again, path);
    QVERIFY(again.AlwaysOnTop);
    QVERIFY(again.IncludeSubfolders);
    QCOMPARE(again.DateTimeFormat, u"yyyy"_s);
}

void TestSettings::unreadableOrUnwritableFileChangesNothing()
{
    QTemporaryDir folder;
    TSettings settings;
    writeFile(folder.filePath(u"file"_s), "x");
    QVERIFY(!SaveSettings(settings, folder.filePath(u"file/morvane.ini"_s)));
    QVERIFY(QDir().mkdir(folder.filePath(u"folder.ini"_s)));
    LoadSettings(settings, folder.filePath(u"folder.ini"_s));
    QVERIFY(!SaveSettings(settings, folder.filePath(u"folder.ini"_s)));
    QVERIFY(QFileInfo(folder.filePath(u"folder.ini"_s)).isDir());

    if (geteuid() == 0)
        QSKIP("access rights do not bind root");
    const QString path = folder.filePath(u"morvane.ini"_s);
    const QByteArray old = "[Settings]\nAlwaysOnTop=1\nOther=1\n"_ba;
    writeFile(path, old);

    QVERIFY(chmod(QFile::encodeName(path).constData(), 0) == 0);
    LoadSettings(settings, path);
    QVERIFY(!settings.AlwaysOnTop);
    QVERIFY(!SaveSettings(settings, path));
    QVERIFY(chmod(QFile::encodeName(path).constData(), 0600) == 0);
    QCOMPARE(readFile(path), old);

    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0500) == 0);
    QVERIFY(!SaveSettings(settings, folder.filePath(u"new/morvane.ini"_s)));
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0700) == 0);
}

void TestSettings::placementClamping_data()
{
    QTest::addColumn<QRect>("remembered"); // PosX, PosY, Width, Height
    QTest::addColumn<QRect>("placed");

    QTest::newRow("fits as it is") << QRect(100, 50, 800, 600) << QRect(100, 50, 800, 600);
    QTest::newRow("wider than the desktop") << QRect(300, 0, 5000, 600) << QRect(0, 0, 1920, 600);
    QTest::newRow("negatives become 0") << QRect(-50, -10, -5, 600) << QRect(0, 0, 0, 600);
    QTest::newRow("pulled back from the far edges")
        << QRect(1800, 1000, 400, 300) << QRect(1520, 780, 400, 300);
}

void TestSettings::placementClamping()
{
    QFETCH(QRect, remembered);
    QFETCH(QRect, placed);

    TSettings settings;
    settings.PosX = remembered.x();
    settings.PosY = remembered.y();
    settings.Width = remembered.width();
    settings.Height = remembered.height();
    ClampWindowPlacement(settings, QRect(0, 0, 1920, 1080));
    QCOMPARE(QRect(settings.PosX, settings.PosY, settings.Width, settings.Height), placed);
}

void TestSettings::filesTableColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("leftmost"); // the visible columns, from the left
    QTest::addColumn<QString>("savedAs");

    QTest::newRow("listed in order, junk and strangers skipped")
        << u"4|0|99|x|3"_s << QList<int>{4, 0, 3} << u"4|0|3|"_s;
    QTest::newRow("negative indexes name no column") << u"|-1|12|"_s << QList<int>{12} << u"12|"_s;
    QTest::newRow("nothing listed keeps the layout")
        << u"x||"_s << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
        << u"0|1|2|3|4|5|6|7|8|9|10|11|12|"_s;
}

void TestSettings::filesTableColumns()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, leftmost);
    QFETCH(QString, savedAs);

    TableColumnLayout layout = defaultColumns(13);
    ApplyFilesTableColumns(layout, text);
    QCOMPARE(layout.order.mid(0, leftmost.size()), leftmost);
    QCOMPARE(layout.visible.count(true), leftmost.size());
    for (const int index : leftmost)
        QVERIFY(layout.visible[index]);
    QCOMPARE(FilesTableColumnsText(layout), savedAs);
    QCOMPARE(layout.order.size(), 13);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "TestSettings.moc"
