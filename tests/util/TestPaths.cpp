#include "util/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extract_data();
    void extract();
    void validNames_data();
    void validNames();
    void normalize_data();
    void normalize();
    void relativePath();
    void currentDirAndSearch();
    void relativePathFromARemovedCurrentDir();
};

void TestPaths::extract_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("fileDir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("base");

    QTest::newRow("plain") << u"/a/b/photo.jpg"_s << u"/a/b/"_s << u"/a/b"_s << u"photo.jpg"_s << u".jpg"_s
                           << u"photo"_s;
    QTest::newRow("only the last extension")
        << u"x/archive.tar.gz"_s << u"x/"_s << u"x"_s << u"archive.tar.gz"_s << u".gz"_s << u"archive.tar"_s;
    QTest::newRow("dot file is all extension")
        << u"/h/.profile"_s << u"/h/"_s << u"/h"_s << u".profile"_s << u".profile"_s << QString();
    QTest::newRow("dot in a folder is no extension")
        << u"/a.b/c"_s << u"/a.b/"_s << u"/a.b"_s << u"c"_s << QString() << u"c"_s;
    QTest::newRow("root keeps its slash")
        << u"/etc"_s << u"/"_s << u"/"_s << u"etc"_s << QString() << u"etc"_s;
    QTest::newRow("trailing slash gives an empty name")
        << u"/music/"_s << u"/music/"_s << u"/music"_s << QString() << QString() << QString();
    QTest::newRow("backslash and colon are name characters")
        << u"a\\b:c.d"_s << QString() << QString() << u"a\\b:c.d"_s << u".d"_s << u"a\\b:c"_s;
}

void TestPaths::extract()
{
    QFETCH(QString, path);
    QFETCH(QString, filePath);
    QFETCH(QString, fileDir);
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, base);

    QCOMPARE(WideExtractFilePath(path), filePath);
    QCOMPARE(WideExtractFileDir(path), fileDir);
    QCOMPARE(WideExtractFileName(path), name);
    QCOMPARE(WideExtractFileExt(path), ext);
    QCOMPARE(WideExtractBaseName(path), base);
    const BaseAndExt split = SplitBaseAndExt(path);
    QCOMPARE(split.base + split.ext, name);
    QCOMPARE(split.ext, ext);
    QCOMPARE(WideChangeFileExt(path, u".new"_s), filePath + base + u".new"_s);
    QCOMPARE(WideExtractFileDrive(path), QString());
}

void TestPaths::validNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::newRow("blanks only") << u" \t "_s << false;
    QTest::newRow("colon") << u"a:b"_s << false;
    QTest::newRow("question mark") << u"a?b"_s << false;
    QTest::newRow("slash") << u"a/b"_s << false;
    QTest::newRow("name with dot and blank") << u"a.b c"_s << true;
    QTest::newRow("escaped byte") << u"caf\uF7E9"_s << true;
}

void TestPaths::validNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(IsValidFileName(name), valid);
}

void TestPaths::normalize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("resolved");

    QTest::newRow("parent of the list folder") << u"../song.mp3"_s << u"/lists/"_s << u"/song.mp3"_s;
    QTest::newRow("dots and doubled slashes") << u"./a//b/../c"_s << u"/x"_s << u"/x/a/c"_s;
    QTest::newRow("never above the root") << u"../../a"_s << u"/"_s << u"/a"_s;
    QTest::newRow("absolute entry ignores the folder") << u"/m/./n/.."_s << u"/x"_s << u"/m"_s;
    QTest::newRow("a final slash stays") << u"sub/"_s << u"/x"_s << u"/x/sub/"_s;
    QTest::newRow("clean path as it is") << u"/a/b.c/...d"_s << QString() << u"/a/b.c/...d"_s;
    QTest::newRow("names of dots only") << u"/a/.../.x/x."_s << QString() << u"/a/.../.x/x."_s;
    QTest::newRow("final dot") << u"/a/b/."_s << QString() << u"/a/b"_s;
    QTest::newRow("final dots") << u"/a/b/.."_s << QString() << u"/a"_s;
    QTest::newRow("final double slash") << u"/a//"_s << QString() << u"/a/"_s;
    QTest::newRow("root doubled") << u"//"_s << QString() << u"/"_s;
}

void TestPaths::normalize()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, resolved);
    QCOMPARE(ResolvePath(path, folder), resolved);
}

void TestPaths::relativePath()
{
    QCOMPARE(WideExtractRelativePath(u"/a/b/"_s, u"/a/c/d.txt"_s), u"../c/d.txt"_s);
    QCOMPARE(WideExtractRelativePath(u"/a/b/base.txt"_s, u"/a/b/x/y.txt"_s), u"x/y.txt"_s);
    QCOMPARE(ParentFolderName(u"/music/rock/song.mp3"_s), u"rock"_s);
    QCOMPARE(WideIncludeTrailingPathDelimiter(u"/a"_s), u"/a/"_s);
    QCOMPARE(WideExcludeTrailingPathDelimiter(u"/a/"_s), u"/a"_s);
}

void TestPaths::currentDirAndSearch()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString old = WideGetCurrentDir();
    QVERIFY(WideSetCurrentDir(dir.path()));
    QFile file(dir.filePath(u"here.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(WideExpandFileName(u"sub/../here.txt"_s), dir.path() + u"/here.txt"_s);
    QVERIFY(WideSetCurrentDir(old));
    QCOMPARE(WideFileSearch(u"here.txt"_s, u"/nonexistent;"_s + dir.path()), dir.path() + u"/here.txt"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"a:b"_s));
    QFile inColon(dir.filePath(u"a:b/there.txt"_s));
    QVERIFY(inColon.open(QIODevice::WriteOnly));
    inColon.close();
    QCOMPARE(WideFileSearch(u"there.txt"_s, u"/nonexistent;"_s + dir.path() + u"/a:b"_s),
             dir.path() + u"/a:b/there.txt"_s);
    QCOMPARE(WideFileSearch(u"absent.txt"_s, dir.path()), QString());
}

// From a removed current folder a relative path names no file, not one under "/".
void TestPaths::relativePathFromARemovedCurrentDir()
{
    QTemporaryDir dir;
    const QString old = WideGetCurrentDir();
    const QString gone = dir.path() + u"/gone"_s;
    QVERIFY(QDir(dir.path()).mkdir(u"gone"_s));
    QVERIFY(WideSetCurrentDir(gone));
    QVERIFY(QDir(dir.path()).rmdir(u"gone"_s));
    const QString current = WideGetCurrentDir();
    const QString relative = WideExpandFileName(u"photos/2024"_s);
    const QString absolute = WideExpandFileName(u"/photos/./2024"_s);
    QVERIFY(WideSetCurrentDir(old));
    QCOMPARE(current, QString());
    QCOMPARE(relative, QString());
    QCOMPARE(absolute, u"/photos/2024"_s);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "TestPaths.moc"
