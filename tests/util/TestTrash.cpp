#include "util/Trash.h"

#include "util/FileNameCodec.h"
#include "util/Processes.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool makeFile(const QByteArray& path)
{
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    return fd >= 0 && close(fd) == 0;
}

bool exists(const QByteArray& path)
{
    struct stat info;
    return lstat(path.constData(), &info) == 0;
}

QByteArray readBytes(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void trashListReadsOurEntriesBack();
    void sameNameTwiceKeepsBoth();
    void otherFileSystemsUseTheTrashAtTheirTop_data();
    void otherFileSystemsUseTheTrashAtTheirTop();
    void linkGoesToTheTrashAsALink();
    void missingItemFailsAndLeavesNothing();

private:
    QTemporaryDir m_data;
    QByteArray m_trash;
};

void TestTrash::initTestCase()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    m_trash = QFile::encodeName(m_data.path()) + "/Trash";
}

void TestTrash::cleanupTestCase()
{
    // QDir cannot remove names that are not UTF-8.
    RunProgram({"rm", "-rf", "--", m_trash}, true);
}

void TestTrash::trashListReadsOurEntriesBack()
{
    if (QStandardPaths::findExecutable(u"trash-list"_s).isEmpty())
        QSKIP("trash-list (trash-cli) is not installed");
    QTemporaryDir items;
    const QByteArray folder = QFile::encodeName(items.path());
    const QList<QByteArray> names = {"plain.txt", "with blanks and 100%", "bad\xff\xfe name", "ünï"};
    for (const QByteArray& name : names) {
        const QByteArray item = folder + '/' + name;
        QVERIFY(makeFile(item));
        QVERIFY(DeleteToRecycleBin(DecodeFileName(item)));
        QVERIFY(!exists(item));
        QVERIFY(exists(m_trash + "/files/" + name));
    }
    const QByteArray subfolder = folder + "/a folder";
    QVERIFY(mkdir(subfolder.constData(), 0755) == 0);
    QVERIFY(makeFile(subfolder + "/inside"));
    QVERIFY(DeleteToRecycleBin(DecodeFileName(subfolder) + u'/'));
    QVERIFY(exists(m_trash + "/files/a folder/inside"));

    const QByteArray info = readBytes(m_trash + "/info/with blanks and 100%.trashinfo");
    const QByteArray pathLine =
        "[Trash Info]\nPath=" + folder.toPercentEncoding("/") + "/with%20blanks%20and%20100%25\n";
    QVERIFY(info.startsWith(pathLine));
    const QDateTime deleted =
        QDateTime::fromString(QString::fromLatin1(info.split('=').last().trimmed()), Qt::ISODate);
    QVERIFY(qAbs(deleted.secsTo(QDateTime::currentDateTime())) < 3600);

    QProcess list;
    list.start(u"trash-list"_s, {});
    QVERIFY(list.waitForFinished(30000));
    QCOMPARE(list.exitCode(), 0);
    QList<QByteArray> listed;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
        const qsizetype at = line.indexOf(QByteArray(folder + '/'));
        if (at > 0)
            listed.append(line.mid(at + folder.size() + 1));
    }
    std::sort(listed.begin(), listed.end());
    QList<QByteArray> expected;
    for (const QByteArray& name : names)
        expected.append(QString::fromUtf8(name).toUtf8()); // it shows bytes that are not UTF-8 as U+FFFD
    expected.append("a folder");
    std::sort(expected.begin(), expected.end());
    QCOMPARE(listed, expected);
}

void TestTrash::sameNameTwiceKeepsBoth()
{
    QTemporaryDir items;
    const QByteArray path = QFile::encodeName(items.path()) + "/twice";
    QVERIFY(makeFile(path));
    QVERIFY(DeleteToRecycleBin(DecodeFileName(path)));
    QVERIFY(makeFile(path));
    // A file left in files/ without its info must not be replaced either.
    QVERIFY(makeFile(m_trash + "/files/twice.2"));
    QVERIFY(DeleteToRecycleBin(DecodeFileName(path)));
    QVERIFY(exists(m_trash + "/files/twice"));
    QVERIFY(exists(m_trash + "/files/twice.3"));
    QVERIFY(exists(m_trash + "/info/twice.3.trashinfo"));
    QVERIFY(!exists(m_trash + "/info/twice.2.trashinfo"));
}

void TestTrash::otherFileSystemsUseTheTrashAtTheirTop_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("item in place") << false;
    QTest::newRow("item reached through a linked folder") << true;
}

void TestTrash::otherFileSystemsUseTheTrashAtTheirTop()
{
    QFETCH(bool, throughLink);
    struct stat shm, data;
    if (stat("/dev/shm", &shm) != 0 || stat(m_trash.constData(), &data) != 0 || shm.st_dev == data.st_dev)
        QSKIP("needs /dev/shm on a file system of its own");
    QTemporaryDir items(u"/dev/shm/morvane-trash-XXXXXX"_s);
    const QByteArray folder = QFile::encodeName(items.path());
    const QByteArray name = folder.mid(folder.lastIndexOf('/') + 1) + " item";
    QVERIFY(makeFile(folder + '/' + name));
    // The link lives on the home file system; the trash belongs where the item is.
    QTemporaryDir home;
    const QByteArray link = QFile::encodeName(home.path()) + "/linked";
    QCOMPARE(symlink(folder.constData(), link.constData()), 0);
    QVERIFY(DeleteToRecycleBin(QFile::decodeName((throughLink ? link : folder) + '/' + name)));

    const QByteArray trash = "/dev/shm/.Trash-" + QByteArray::number(geteuid());
    const QByteArray trashed = trash + "/files/" + name;
    const QByteArray infoFile = trash + "/info/" + name + ".trashinfo";
    const QByteArray info = readBytes(infoFile);
    const bool moved = exists(trashed);
    // The trash folder itself stays: another run may be using it.
    unlink(trashed.constData());
    unlink(infoFile.constData());
    QVERIFY(moved && !exists(folder + '/' + name));
    const QByteArray pathLine =
        "\nPath=" + QByteArray(folder.mid(9) + '/' + name).toPercentEncoding("/") + '\n';
    QVERIFY2(info.contains(pathLine), info.constData()); // relative to the top of its mount
}

void TestTrash::linkGoesToTheTrashAsALink()
{
    QTemporaryDir items;
    const QByteArray folder = QFile::encodeName(items.path());
    QVERIFY(makeFile(folder + "/target"));
    QCOMPARE(symlink("target", QByteArray(folder + "/link to trash").constData()), 0);
    QVERIFY(DeleteToRecycleBin(QFile::decodeName(folder + "/link to trash")));
    struct stat info;
    QVERIFY(lstat(QByteArray(m_trash + "/files/link to trash").constData(), &info) == 0
            && S_ISLNK(info.st_mode));
    QVERIFY(exists(folder + "/target"));
}

void TestTrash::missingItemFailsAndLeavesNothing()
{
    QTemporaryDir items;
    QVERIFY(!DeleteToRecycleBin(items.path() + u"/no such item"_s));
    QVERIFY(!DeleteToRecycleBin(u"/"_s));
    QVERIFY(!exists(m_trash + "/info/no such item.trashinfo"));
}

QTEST_GUILESS_MAIN(TestTrash)
#include "TestTrash.moc"
