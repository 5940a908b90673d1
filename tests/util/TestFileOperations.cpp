#include "util/FileLookups.h"
#include "util/FileMove.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/FileReader.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/Scanning.h"
#include "util/ShellVerbs.h"
#include "util/Trash.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestFileOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void lines_data();
    void lines();
    void errorTexts();
    void lookups();
    void lookupsByMask_data();
    void lookupsByMask();
    void readerSeeksAndStreams();
    void readerOpensOnlyRegularFiles_data();
    void readerOpensOnlyRegularFiles();
    void folders();
    void listsFileNames();
    void replaceContent();
    void pathsWithANulAreRefused();

private:
    QString path(const QString& name) const { return m_dir->path() + u'/' + name; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileOperations::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileOperations::lines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("second");

    QTest::newRow("CR LF between lines") << QByteArray("a\r\nb") << qint64(2) << QByteArray("b");
    QTest::newRow("a final CR LF opens no line") << QByteArray("a\r\nb\r\n") << qint64(2) << QByteArray("b");
    QTest::newRow("a lone CR is dropped") << QByteArray("a\nb\rc\n") << qint64(2) << QByteArray("bc");
    QTest::newRow("empty file") << QByteArray() << qint64(0) << QByteArray();
    QTest::newRow("empty lines count") << QByteArray("\n\n\n") << qint64(3) << QByteArray();
    QTest::newRow("lines across the read buffer")
        << QByteArray(20000, 'x') + "\nend" << qint64(2) << QByteArray("end");
}

void TestFileOperations::lines()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, count);
    QFETCH(QByteArray, second);

    const QString file = path(u"lines.txt"_s);
    FileWriteContent(file, content);
    QCOMPARE(FileReadContent(file), content);
    QCOMPARE(FileCountLines(file), count);
    QCOMPARE(FileReadLine(file, 2), second);
    QCOMPARE(FileReadLine(file, 0), QByteArray());
    QCOMPARE(FileReadLine(file, count + 1), QByteArray());
}

void TestFileOperations::errorTexts()
{
    const QString missing = path(u"missing.txt"_s);
    auto messageOf = [](auto&& operation) {
        try {
            operation();
        } catch (const MorvaneError& error) {
            return error.message();
        }
        return QString();
    };
    const QString openError = u"Cannot open file \"%1\". No such file or directory"_s.arg(missing);
    QCOMPARE(messageOf([&] { FileReadContent(missing); }), openError);
    QCOMPARE(messageOf([&] { FileReadLine(missing, 1); }), openError);
    QCOMPARE(messageOf([&] { FileCountLines(missing); }), openError);
    QCOMPARE(messageOf([&] { FileReadContent(m_dir->path()); }),
             u"Cannot open file \"%1\". Is a directory"_s.arg(m_dir->path()));
    // A regular file that opens but fails at its first read.
    const QString unreadable = u"/proc/self/mem"_s;
    QCOMPARE(FileReadContent(unreadable), QByteArray());
    QCOMPARE(messageOf([&] { FileReadContent(unreadable, ReadFailure::Raise); }),
             u"Cannot read file \"%1\". Input/output error"_s.arg(unreadable));
    const QString inMissingFolder = path(u"no/such.txt"_s);
    QCOMPARE(messageOf([&] { FileWriteContent(inMissingFolder, "x"); }),
             u"Cannot create file \"%1\". No such file or directory"_s.arg(inMissingFolder));
}

void TestFileOperations::lookups()
{
    const QString file = path(u"data.bin"_s);
    FileWriteContent(file, QByteArray(1500, 'z'));
    QCOMPARE(FileSizeOrZero(file), 1500);
    QCOMPARE(WideFileSize(file), 1500);
    QCOMPARE(FileSizeOrZero(m_dir->path()), 0);
    QCOMPARE(FileSizeOrZero(path(u"absent"_s)), 0);
    QCOMPARE(WideFileSize(path(u"absent"_s)), -1);

    TDateTime created = 0;
    TDateTime accessed = 0;
    TDateTime modified = 0;
    QVERIFY(GetFileTimes(file, created, accessed, modified));
    const TDateTime now = Now();
    QVERIFY(qAbs(modified - now) < 1.0 / 24);
    QVERIFY(created == kUnknownTime || qAbs(created - now) < 1.0 / 24);
    QVERIFY(!GetFileTimes(path(u"absent"_s), created, accessed, modified));
    QCOMPARE(FileTimeModified(path(u"absent"_s)), 0.0);
    const timespec times[2] = {{946684800, 0}, {946684800, 0}}; // 2000-01-01 00:00 UTC
    QCOMPARE(utimensat(AT_FDCWD, EncodeFileName(file).constData(), times, 0), 0);
    QCOMPARE(FileTimeModified(path(u"d?ta.*"_s)), DateTimeFromUnixTime(946684800, 0));

    // A link is an item of its own, even when it dangles or points at a folder.
    QCOMPARE(symlink("nowhere", path(u"dangling"_s).toUtf8().constData()), 0);
    QCOMPARE(symlink(m_dir->path().toUtf8().constData(), path(u"folderlink"_s).toUtf8().constData()), 0);
    QVERIFY(ItemExists(path(u"dangling"_s)));
    QVERIFY(WideFileExists(path(u"folderlink"_s)));
    QVERIFY(!WideDirectoryExists(path(u"folderlink"_s)));
    QVERIFY(WideDirectoryExists(m_dir->path()));
    QVERIFY(!WideFileExists(m_dir->path()));
    QCOMPARE(ShortFileName(file), u"DATA.BIN"_s);
    QCOMPARE(ShortFileName(path(u"absent"_s)), QString());
}

void TestFileOperations::lookupsByMask_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size"); // WideFileSize
    QTest::addColumn<bool>("exists"); // WideFileExists

    QTest::newRow("star") << u"*.bin"_s << qint64(5) << true;
    QTest::newRow("question mark, ascii letters without case") << u"?ATA.BIN"_s << qint64(5) << true;
    QTest::newRow("hidden names are entries too") << u"*hid*"_s << qint64(2) << true;
    QTest::newRow("brackets are ordinary characters") << u"x[1]*"_s << qint64(3) << true;
    QTest::newRow("no brackets set") << u"x[0-9]*"_s << qint64(-1) << false;
    QTest::newRow("the first match is a folder") << u"*.d"_s << qint64(0) << false;
    QTest::newRow("a name that exists as written is that item") << u"what?.txt"_s << qint64(1) << true;
    QTest::newRow("nothing matches") << u"*.none"_s << qint64(-1) << false;
    QTest::newRow("more stars than a mask holds") << QString(31, u'*') << qint64(-1) << false;
    QTest::newRow("wildcards of the folder part are characters") << u"*/data.bin"_s << qint64(-1) << false;
}

void TestFileOperations::lookupsByMask()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(bool, exists);

    FileWriteContent(path(u"data.bin"_s), "12345");
    FileWriteContent(path(u".hid"_s), "12");
    FileWriteContent(path(u"x[1].jpg"_s), "123");
    FileWriteContent(path(u"what?.txt"_s), "1");
    FileWriteContent(path(u"whatX.txt"_s), "1234");
    QVERIFY(WideCreateDir(path(u"dir.d"_s)));

    QCOMPARE(WideFileSize(path(name)), size);
    QCOMPARE(WideFileExists(path(name)), exists);
    if (size < 0) {
        QCOMPARE(FileTimeModified(path(name)), 0.0);
        QCOMPARE(FileTimeCreated(path(name)), 0.0);
    }
}

void TestFileOperations::readerSeeksAndStreams()
{
    QByteArray content;
    for (int i = 0; i < 100000; ++i)
        content += char('a' + i % 26);
    const QString file = path(u"stream.bin"_s);
    FileWriteContent(file, content);

    // Random reads serve the head from one read of it: pieces inside it, across its
    // end and past the file's end read as the file's bytes.
    for (const ReadPattern pattern : {ReadPattern::Sequential, ReadPattern::Random}) {
        FileReader reader(file, pattern);
        QVERIFY(reader.isOpen());
        QCOMPARE(reader.size(), content.size());
        QVERIFY(reader.seek(26 * 1000 + 3));
        QCOMPARE(reader.read(3), QByteArray("def"));
        QCOMPARE(reader.pos(), 26 * 1000 + 6);
        char piece[2];
        QCOMPARE(reader.readAt(1, piece, 2), 2);
        QCOMPARE(QByteArray(piece, 2), QByteArray("bc"));
        QCOMPARE(reader.pos(), 26 * 1000 + 6);
        for (const qint64 offset : {qint64(65530), qint64(65536), content.size() - 3}) {
            QVERIFY(reader.seek(offset));
            QCOMPARE(reader.read(12), content.mid(offset, 12));
        }
        QVERIFY(reader.seek(0));
        QCOMPARE(reader.readAll(), content);
        QVERIFY(reader.seek(content.size() + 10));
        QCOMPARE(reader.read(5), QByteArray());
    }
    const QString small = path(u"small.bin"_s);
    FileWriteContent(small, content.first(100));
    FileReader head(small, ReadPattern::Random);
    char tail[20];
    QCOMPARE(head.readAt(90, tail, 20), 10);
    QCOMPARE(QByteArray(tail, 10), content.mid(90, 10));
    QCOMPARE(head.readAt(200, tail, 5), 0);

    FileReader missing(path(u"absent"_s));
    QVERIFY(!missing.isOpen());
    QCOMPARE(missing.openErrorText(),
             u"Cannot open file \"%1\". No such file or directory"_s.arg(path(u"absent"_s)));
    QVERIFY_THROWS_EXCEPTION(MorvaneError, missing.throwUnlessOpen());
}

void TestFileOperations::readerOpensOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("name"); // in the test folder unless absolute
    QTest::addColumn<int>("error");    // 0 when it opens

    QTest::newRow("file") << u"file"_s << 0;
    QTest::newRow("link to a file") << u"to-file"_s << 0;
    QTest::newRow("folder") << u"folder"_s << EISDIR;
    QTest::newRow("link to a folder") << u"to-folder"_s << EISDIR;
    // Without a writer, a plain open of the pipe would wait for one for ever.
    QTest::newRow("named pipe") << u"pipe"_s << ENXIO;
    QTest::newRow("device") << u"/dev/null"_s << ENXIO;
}

void TestFileOperations::readerOpensOnlyRegularFiles()
{
    QFETCH(QString, name);
    QFETCH(int, error);

    FileWriteContent(path(u"file"_s), "x");
    QVERIFY(WideCreateDir(path(u"folder"_s)));
    QCOMPARE(mkfifo(path(u"pipe"_s).toUtf8().constData(), 0600), 0);
    QCOMPARE(symlink("file", path(u"to-file"_s).toUtf8().constData()), 0);
    QCOMPARE(symlink("folder", path(u"to-folder"_s).toUtf8().constData()), 0);

    FileReader reader(name.startsWith(u'/') ? name : path(name));
    QCOMPARE(reader.isOpen(), error == 0);
    QCOMPARE(reader.error(), error);
    if (reader.isOpen())
        QCOMPARE(reader.readAll(), QByteArray("x"));
}

void TestFileOperations::folders()
{
    const QString deep = path(u"a/b/c"_s);
    QVERIFY(WideForceDirectories(deep + u'/'));
    QVERIFY(WideDirectoryExists(deep));
    QVERIFY(WideForceDirectories(deep));
    QVERIFY(!WideCreateDir(deep));
    FileWriteContent(path(u"a/file"_s), "x");
    QVERIFY(!WideForceDirectories(path(u"a/file/sub"_s)));

    // A link to a folder is a place to create in, as a linked ~/.config is.
    QCOMPARE(symlink("a/b", path(u"linked"_s).toUtf8().constData()), 0);
    QVERIFY(WideForceDirectories(path(u"linked"_s)));
    QVERIFY(WideForceDirectories(path(u"linked/new/deeper"_s)));
    QVERIFY(WideDirectoryExists(path(u"a/b/new/deeper"_s)));
    QCOMPARE(symlink("nowhere", path(u"dangling"_s).toUtf8().constData()), 0);
    QVERIFY(!WideForceDirectories(path(u"dangling/sub"_s)));

    QVERIFY(!WideDeleteFile(deep));
    QVERIFY(ForceDeleteFile(path(u"a/file"_s)));
    QVERIFY(!ForceDeleteFile(path(u"a/file"_s)));
}

void TestFileOperations::listsFileNames()
{
    for (const char* name : {"plain.txt", ".hidden", "\xFF raw"})
        FileWriteContent(path(DecodeFileName(name)), "x");
    QVERIFY(WideCreateDir(path(u"folder"_s)));
    QCOMPARE(mkfifo(path(u"pipe"_s).toUtf8().constData(), 0600), 0);
    QCOMPARE(symlink("plain.txt", path(u"to-file"_s).toUtf8().constData()), 0);
    QCOMPARE(symlink("folder", path(u"to-folder"_s).toUtf8().constData()), 0);
    QCOMPARE(symlink("missing", path(u"dangling"_s).toUtf8().constData()), 0);

    QStringList names = FileNamesInFolder(m_dir->path());
    names.sort();
    QCOMPARE(names, (QStringList{u".hidden"_s, u"plain.txt"_s, u"to-file"_s, DecodeFileName("\xFF raw")}));
    QCOMPARE(FileNamesInFolder(path(u"missing"_s)), QStringList());
    QCOMPARE(FileNamesInFolder(path(u"plain.txt"_s)), QStringList());
    // QTemporaryDir cannot remove a name that is not UTF-8.
    QVERIFY(WideDeleteFile(path(DecodeFileName("\xFF raw"))));
}

void TestFileOperations::replaceContent()
{
    const QString file = path(u"settings.ini"_s);
    FileWriteContent(file, "old");
    QCOMPARE(chmod(file.toUtf8().constData(), 0640), 0);
    QVERIFY(FileReplaceContent(file, "new"));
    QCOMPARE(FileReadContent(file), QByteArray("new"));
    struct stat st = {};
    QCOMPARE(stat(file.toUtf8().constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u);

    QCOMPARE(symlink("settings.ini", path(u"link.ini"_s).toUtf8().constData()), 0);
    QVERIFY(FileReplaceContent(path(u"link.ini"_s), "through"));
    QCOMPARE(FileReadContent(file), QByteArray("through"));
    QCOMPARE(StatItem(path(u"link.ini"_s))->kind, ItemKind::Link);

    QVERIFY(!FileReplaceContent(path(u"no/such.ini"_s), "x"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Hidden | QDir::Files).size(), 2);

    // A new file never takes the place of anything, a dangling link included.
    FileCreateContent(path(u"new.csv"_s), "complete");
    QCOMPARE(FileReadContent(path(u"new.csv"_s)), QByteArray("complete"));
    QCOMPARE(symlink("nowhere", path(u"dangling"_s).toUtf8().constData()), 0);
    for (const QString& taken : {u"new.csv"_s, u"settings.ini"_s, u"dangling"_s}) {
        try {
            FileCreateContent(path(taken), "other");
            QFAIL("an existing name was taken");
        } catch (const MorvaneError& error) {
            QCOMPARE(error.message(), u"Cannot create file \"%1\". File exists"_s.arg(path(taken)));
        }
    }
    QCOMPARE(FileReadContent(path(u"new.csv"_s)), QByteArray("complete"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Hidden | QDir::Files | QDir::System).size(), 4);
}

void TestFileOperations::pathsWithANulAreRefused()
{
    // Cut at the NUL, each of these paths would reach "victim" or the folder that holds it.
    FileWriteContent(path(u"victim"_s), "kept");
    const QString nul(QChar(0));
    const QString file = path(u"victim"_s) + nul;
    const QString inFile = file + u"/x"_s;
    const QString folder = m_dir->path() + nul + u"/x"_s;
    const struct
    {
        const char* call;
        std::function<bool()> refuses;
    } calls[] = {
        {"StatItem", [&] { return !StatItem(inFile); }},
        {"ItemExists", [&] { return !ItemExists(file); }},
        {"WideFileExists by mask", [&] { return !WideFileExists(folder + u"/vic*"_s); }},
        {"WideDirectoryExists", [&] { return !WideDirectoryExists(m_dir->path() + nul); }},
        {"ReachesRegularFile", [&] { return !ReachesRegularFile(inFile); }},
        {"ReachesFolder", [&] { return !ReachesFolder(m_dir->path() + nul); }},
        {"FileReader", [&] { return !FileReader(file).isOpen(); }},
        {"FileReplaceContent", [&] { return !FileReplaceContent(file, "lost"); }},
        {"FileNamesInFolder", [&] { return FileNamesInFolder(m_dir->path() + nul).isEmpty(); }},
        {"WideDeleteFile", [&] { return !WideDeleteFile(file); }},
        {"WideCreateDir", [&] { return !WideCreateDir(path(u"new"_s) + nul); }},
        {"WideForceDirectories", [&] { return !WideForceDirectories(path(u"new"_s) + nul + u"/deep"_s); }},
        {"WideSetCurrentDir", [&] { return !WideSetCurrentDir(m_dir->path() + nul); }},
        {"MoveItem", [&] { return MoveItem(file, path(u"moved"_s)) == EINVAL; }},
        {"DeleteToRecycleBin", [&] { return !DeleteToRecycleBin(file); }},
        {"ShellOpen", [&] { return !ShellOpen(file); }},
        {"WideScanDir",
         [&] {
             TStringsArray found;
             WideScanDir(m_dir->path() + nul, found, true, true, QString());
             return found.isEmpty();
         }},
        {"WideScanSubfolders",
         [&] {
             WideForceDirectories(path(u"sub"_s));
             TStringsArray found;
             WideScanSubfolders(m_dir->path() + nul, found, true, true);
             return found.isEmpty();
         }},
    };
    for (const auto& call : calls) {
        errno = 0;
        QVERIFY2(call.refuses(), call.call);
        QVERIFY2(errno == EINVAL, call.call);
    }
    QVERIFY_THROWS_EXCEPTION(MorvaneError, FileWriteContent(file, "lost"));
    QVERIFY_THROWS_EXCEPTION(MorvaneError, FileReadContent(file));
    QCOMPARE(FileReadContent(path(u"victim"_s)), "kept");
    QCOMPARE(FileNamesInFolder(m_dir->path()), QStringList{u"victim"_s});
}

QTEST_GUILESS_MAIN(TestFileOperations)
#include "TestFileOperations.moc"
