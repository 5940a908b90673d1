#include "shared/FileSystemFixtures.h"
#include "util/FileLookups.h"
#include "util/FileMove.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <latch>
#include <thread>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Raw(const QString& path) { return EncodeFileName(path); }

// Every name in a folder, hidden ones and undecodable ones included, so
// leftovers show (QDir skips names that are not valid UTF-8).
QStringList NamesIn(const QString& folder)
{
    QStringList names;
    DIR* dir = opendir(Raw(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            names.append(DecodeFileName(entry->d_name));
    }
    closedir(dir);
    names.sort();
    return names;
}

// Does something to a file from another process at the moment the file is next
// opened, while that open waits: the child holds a lease, which the open breaks
// after it has looked the path up. A move across file systems thus copies the file
// that was there, while the path already shows what the child did.
class WhenNextOpened
{
public:
    enum Action { SaveOverIt, RemoveIt };

    WhenNextOpened(const QString& path, Action action)
    {
        const QByteArray file = Raw(path);
        const QByteArray saved = file + ".saving";
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            close(ready[0]);
            sigset_t lease;
            sigemptyset(&lease);
            sigaddset(&lease, SIGUSR1);
            sigprocmask(SIG_BLOCK, &lease, nullptr);
            const int fd = open(file.constData(), O_RDONLY | O_CLOEXEC);
            const bool held =
                fd >= 0 && fcntl(fd, F_SETSIG, SIGUSR1) == 0 && fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
            if (write(ready[1], held ? "y" : "n", 1) != 1 || !held)
                _exit(1);
            const timespec patience = {10, 0};
            if (sigtimedwait(&lease, nullptr, &patience) != SIGUSR1)
                _exit(2);
            if (action == SaveOverIt) {
                const int out = open(saved.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
                if (out < 0 || write(out, "saved meanwhile", 15) != 15 || close(out) != 0
                    || rename(saved.constData(), file.constData()) != 0)
                    _exit(3);
            } else if (unlink(file.constData()) != 0) {
                _exit(3);
            }
            fcntl(fd, F_SETLEASE, F_UNLCK);
            _exit(0);
        }
        close(ready[1]);
        char answer = 'n';
        m_leaseHeld = m_child > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~WhenNextOpened() { finish(); }

    bool leaseHeld() const { return m_leaseHeld; }
    /// True when the child did what it was asked.
    bool finish()
    {
        if (m_child <= 0)
            return false;
        int status = 0;
        const bool acted = waitpid(std::exchange(m_child, 0), &status, 0) > 0 && WIFEXITED(status)
                           && WEXITSTATUS(status) == 0;
        return acted;
    }

private:
    pid_t m_child = 0;
    bool m_leaseHeld = false;
};

} // namespace

class TestFileMove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sameFileSystem_data();
    void sameFileSystem();
    void sameItemUnderAnotherNameRollsBack();
    void caseOnlyChange_data();
    void caseOnlyChange();
    void invalidUtf8Name();
    void embeddedNulIsRefused();
    void acrossFileSystems_data();
    void acrossFileSystems();
    void acrossFileSystemsRefusals();
    void acrossFileSystemsALinkIsMadeAnew();
    void acrossFileSystemsTwoMoversOfOneFile();
    void acrossFileSystemsKeepsTheTargetWhenTheSourceStays();
    void acrossFileSystemsWhenTheSourceGoesMeanwhile_data();
    void acrossFileSystemsWhenTheSourceGoesMeanwhile();

private:
    QString path(const QString& name) const { return m_dir->path() + u'/' + name; }
    static void write(const QString& file, const QByteArray& content) { FileWriteContent(file, content); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileMove::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileMove::sameFileSystem_data()
{
    QTest::addColumn<QString>("target"); // "file", "folder", "emptyFolder" or "" for none
    QTest::addColumn<bool>("sourceIsFolder");
    QTest::addColumn<int>("mode"); // ExistingTarget
    QTest::addColumn<int>("error");

    const int keep = int(ExistingTarget::Keep);
    const int replace = int(ExistingTarget::Replace);
    QTest::newRow("file to a free name") << QString() << false << keep << 0;
    QTest::newRow("folder to a free name") << QString() << true << keep << 0;
    QTest::newRow("an existing file is kept") << u"file"_s << false << keep << EEXIST;
    QTest::newRow("an empty folder is not replaced by a folder")
        << u"emptyFolder"_s << true << keep << EEXIST;
    QTest::newRow("yes to overwrite replaces a file") << u"file"_s << false << replace << 0;
    QTest::newRow("yes to overwrite never replaces a folder")
        << u"emptyFolder"_s << false << replace << EEXIST;
    QTest::newRow("a folder never replaces a folder") << u"emptyFolder"_s << true << replace << EEXIST;
    QTest::newRow("a folder never replaces a file") << u"file"_s << true << replace << EEXIST;
}

void TestFileMove::sameFileSystem()
{
    QFETCH(QString, target);
    QFETCH(bool, sourceIsFolder);
    QFETCH(int, mode);
    QFETCH(int, error);

    const QString from = path(u"source"_s);
    const QString to = path(u"target"_s);
    if (sourceIsFolder) {
        QVERIFY(WideCreateDir(from));
        write(from + u"/inside"_s, "kept");
    } else {
        write(from, "new content");
    }
    if (target == u"file"_s)
        write(to, "old content");
    else if (target == u"emptyFolder"_s)
        QVERIFY(WideCreateDir(to));

    QCOMPARE(MoveItem(from, to, ExistingTarget(mode)), error);
    if (error == 0) {
        QVERIFY(!ItemExists(from));
        QCOMPARE(WideDirectoryExists(to), sourceIsFolder);
        if (!sourceIsFolder)
            QCOMPARE(FileReadContent(to), QByteArray("new content"));
        QCOMPARE(NamesIn(m_dir->path()), QStringList{u"target"_s});
        return;
    }
    QVERIFY(ItemExists(from));
    QVERIFY(ItemExists(to));
    if (target == u"file"_s)
        QCOMPARE(FileReadContent(to), QByteArray("old content"));
    QCOMPARE(NamesIn(m_dir->path()), (QStringList{u"source"_s, u"target"_s}));
}

void TestFileMove::sameItemUnderAnotherNameRollsBack()
{
    // A second hard link looks like a case-only spelling of the same item: the
    // two-step move must notice the name is taken and put the source back.
    write(path(u"a"_s), "data");
    QCOMPARE(link(Raw(path(u"a"_s)).constData(), Raw(path(u"b"_s)).constData()), 0);
    QCOMPARE(MoveItem(path(u"a"_s), path(u"b"_s)), EEXIST);
    QCOMPARE(MoveItem(path(u"a"_s), path(u"b"_s), ExistingTarget::Replace), EEXIST);
    QCOMPARE(NamesIn(m_dir->path()), (QStringList{u"a"_s, u"b"_s}));
    QVERIFY(!WideRenameFile(path(u"missing"_s), path(u"c"_s)));
    QVERIFY(!WideRenameFile(path(u"a"_s), path(u"no/such/folder"_s)));
}

void TestFileMove::invalidUtf8Name()
{
    const QByteArray raw = Raw(m_dir->path()) + "/song \xE9t\xE9.mp3";
    write(DecodeFileName(raw), "tune");
    const QString from = DecodeFileName(raw);
    QVERIFY(from.contains(QChar(0xF7E9)));
    const QString to = path(u"été.mp3"_s);
    QVERIFY(WideRenameFile(from, to));
    QCOMPARE(FileReadContent(to), QByteArray("tune"));
    QVERIFY(WideRenameFile(to, from));
    // Removed by hand: QTemporaryDir cannot see a name that is not UTF-8.
    QCOMPARE(unlink(raw.constData()), 0);
}

void TestFileMove::caseOnlyChange_data() { AddFileSystemRows("case-only change"); }

// On a card each spelling has its own inode number, so only the card's way of
// comparing names tells that "photo.jpg" and "PHOTO.JPG" are one item; replacing
// one with the other would destroy it.
void TestFileMove::caseOnlyChange()
{
    QFETCH(TestFileSystem, fileSystem);
    ScratchFolder folder(fileSystem);
    REQUIRE_SCRATCH(folder);
    const QString lower = folder.Path() + u"/photo.jpg"_s;
    const QString upper = folder.Path() + u"/PHOTO.JPG"_s;
    write(lower, "picture");
    for (const ExistingTarget existing : {ExistingTarget::Keep, ExistingTarget::Replace}) {
        QVERIFY(!CanReplace(lower, upper) || fileSystem != TestFileSystem::Exfat);
        QCOMPARE(MoveItem(lower, upper, existing), 0);
        QCOMPARE(NamesIn(folder.Path()), QStringList{u"PHOTO.JPG"_s});
        QCOMPARE(FileReadContent(upper), "picture");
        QCOMPARE(MoveItem(upper, lower, existing), 0);
        QCOMPARE(NamesIn(folder.Path()), QStringList{u"photo.jpg"_s});
        QCOMPARE(FileReadContent(lower), "picture");
    }
}

void TestFileMove::embeddedNulIsRefused()
{
    write(path(u"source"_s), "data");
    write(path(u"taken"_s), "kept");
    const QString nul(QChar(u'\0'));
    QCOMPARE(MoveItem(path(u"source"_s), path(u"target"_s) + nul + u"x"_s), EINVAL);
    QCOMPARE(MoveItem(path(u"source"_s) + nul + u"x"_s, path(u"target"_s)), EINVAL);
    QCOMPARE(MoveItem(path(u"source"_s), path(u"taken"_s) + nul + u"x"_s, ExistingTarget::Replace), EINVAL);
    QCOMPARE(NamesIn(m_dir->path()), (QStringList{u"source"_s, u"taken"_s}));
    QCOMPARE(FileReadContent(path(u"taken"_s)), QByteArray("kept"));
}

void TestFileMove::acrossFileSystems_data()
{
    QTest::addColumn<QString>("fromRoot");
    QTest::addColumn<QString>("toRoot");
    QTest::newRow("memory to disk") << u"/dev/shm"_s << QDir::tempPath();
    QTest::newRow("disk to memory") << QDir::tempPath() << u"/dev/shm"_s;
}

void TestFileMove::acrossFileSystems()
{
    QFETCH(QString, fromRoot);
    QFETCH(QString, toRoot);
    QTemporaryDir fromDir(fromRoot + u"/morvane-move-XXXXXX"_s);
    QTemporaryDir toDir(toRoot + u"/morvane-move-XXXXXX"_s);
    QVERIFY(fromDir.isValid() && toDir.isValid());
    if (StatItem(fromDir.path())->device == StatItem(toDir.path())->device)
        QSKIP("both folders are on one file system here");

    QByteArray content(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    const QString from = fromDir.path() + u"/photo \uF7FF.jpg"_s;
    const QString to = toDir.path() + u"/moved.jpg"_s;
    write(from, content);
    const QByteArray rawFrom = Raw(from);
    QCOMPARE(chmod(rawFrom.constData(), 0640), 0);
    const timespec times[2] = {{1000000000, 5}, {1200000000, 123456789}};
    QCOMPARE(utimensat(AT_FDCWD, rawFrom.constData(), times, 0), 0);
    const bool hasAttribute = setxattr(rawFrom.constData(), "user.morvane", "tag", 3, 0) == 0;

    QCOMPARE(MoveItem(from, to), 0);
    QVERIFY(!ItemExists(from));
    struct stat st = {}; // before reading, which moves the access time
    QCOMPARE(stat(Raw(to).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0640u);
    QCOMPARE(st.st_mtim.tv_sec, 1200000000);
    QCOMPARE(st.st_mtim.tv_nsec, 123456789);
    QCOMPARE(st.st_atim.tv_sec, 1000000000);
    QCOMPARE(FileReadContent(to), content);
    if (hasAttribute) {
        char value[8] = {};
        QCOMPARE(getxattr(Raw(to).constData(), "user.morvane", value, sizeof value), 3);
        QCOMPARE(QByteArray(value), QByteArray("tag"));
    }
    QCOMPARE(NamesIn(toDir.path()), QStringList{u"moved.jpg"_s});

    // Back again onto a name that is taken: refused, both intact, nothing left over.
    write(from, "other");
    QCOMPARE(MoveItem(to, from), EEXIST);
    QCOMPARE(FileReadContent(from), QByteArray("other"));
    QCOMPARE(FileReadContent(to), content);
    QCOMPARE(NamesIn(fromDir.path()).size(), 1);

    // With "Yes" the copy replaces the file in one step.
    QCOMPARE(MoveItem(to, from, ExistingTarget::Replace), 0);
    QCOMPARE(FileReadContent(from), content);
    QVERIFY(NamesIn(toDir.path()).isEmpty());
    QCOMPARE(NamesIn(fromDir.path()).size(), 1);
    QCOMPARE(unlink(rawFrom.constData()), 0); // a name QTemporaryDir cannot see
}

void TestFileMove::acrossFileSystemsRefusals()
{
    QTemporaryDir memory(u"/dev/shm/morvane-move-XXXXXX"_s);
    QVERIFY(memory.isValid());
    if (StatItem(memory.path())->device == StatItem(m_dir->path())->device)
        QSKIP("both folders are on one file system here");

    // A folder does not cross file systems.
    QVERIFY(WideCreateDir(path(u"folder"_s)));
    QCOMPARE(MoveItem(path(u"folder"_s), memory.path() + u"/folder"_s), EXDEV);
    QVERIFY(WideDirectoryExists(path(u"folder"_s)));

    // Opening a pipe would wait for a writer that never comes.
    QCOMPARE(mkfifo(Raw(path(u"pipe"_s)).constData(), 0600), 0);
    QCOMPARE(MoveItem(path(u"pipe"_s), memory.path() + u"/pipe"_s), EXDEV);
    QVERIFY(NamesIn(memory.path()).isEmpty());
    QVERIFY(ItemExists(path(u"pipe"_s)));
}

void TestFileMove::acrossFileSystemsALinkIsMadeAnew()
{
    QTemporaryDir memory(u"/dev/shm/morvane-move-XXXXXX"_s);
    QVERIFY(memory.isValid());
    if (StatItem(memory.path())->device == StatItem(m_dir->path())->device)
        QSKIP("both folders are on one file system here");
    const auto linkText = [](const QString& link) {
        char text[64] = {};
        const ssize_t length = readlink(Raw(link).constData(), text, sizeof text - 1);
        return length < 0 ? QByteArray() : QByteArray(text, length);
    };

    // A relative link keeps its text, so it may point elsewhere (or nowhere) after the move.
    write(path(u"file"_s), "data");
    const QString link = path(u"link \uF7FF"_s);
    QCOMPARE(symlink("file", Raw(link).constData()), 0);
    const timespec times[2] = {{1000000000, 0}, {1200000000, 5}};
    QCOMPARE(utimensat(AT_FDCWD, Raw(link).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    const QString moved = memory.path() + u"/moved"_s;
    QCOMPARE(MoveItem(link, moved), 0);
    QVERIFY(!ItemExists(link));
    QCOMPARE(linkText(moved), QByteArray("file"));
    struct stat st = {};
    QCOMPARE(lstat(Raw(moved).constData(), &st), 0);
    QVERIFY(S_ISLNK(st.st_mode));
    QCOMPARE(st.st_mtim.tv_sec, 1200000000);
    QCOMPARE(st.st_mtim.tv_nsec, 5);
    QCOMPARE(NamesIn(memory.path()), QStringList{u"moved"_s});

    // Back onto a taken name: refused, both intact, nothing left over; with "Yes" the
    // link replaces the file.
    QCOMPARE(MoveItem(moved, path(u"file"_s)), EEXIST);
    QCOMPARE(linkText(moved), QByteArray("file"));
    QCOMPARE(FileReadContent(path(u"file"_s)), QByteArray("data"));
    QCOMPARE(NamesIn(m_dir->path()), QStringList{u"file"_s});
    QVERIFY(CanReplace(moved, path(u"file"_s)));
    QCOMPARE(MoveItem(moved, path(u"file"_s), ExistingTarget::Replace), 0);
    QCOMPARE(linkText(path(u"file"_s)), QByteArray("file"));
    QVERIFY(NamesIn(memory.path()).isEmpty());
    QCOMPARE(NamesIn(m_dir->path()), QStringList{u"file"_s});
}

// Two movers of one file at once (two runs of the program): only the one that wins
// the source keeps its copy; the other withdraws its copy and fails.
void TestFileMove::acrossFileSystemsTwoMoversOfOneFile()
{
    QTemporaryDir memory(u"/dev/shm/morvane-move-XXXXXX"_s);
    QVERIFY(memory.isValid());
    if (StatItem(memory.path())->device == StatItem(m_dir->path())->device)
        QSKIP("both folders are on one file system here");
    const QByteArray content(32 << 20, 'c'); // long enough to copy that both have opened it
    for (int round = 0; round < 3; ++round) {
        const QString from = memory.path() + u"/source"_s;
        write(from, content);
        const QString targets[2] = {path(u"one"_s), path(u"two"_s)};
        int errors[2] = {-1, -1};
        std::latch start(2);
        std::thread movers[2];
        for (int i = 0; i < 2; ++i)
            movers[i] = std::thread([&, i] {
                start.arrive_and_wait();
                errors[i] = MoveItem(from, targets[i]);
            });
        for (std::thread& mover : movers)
            mover.join();
        QCOMPARE(int(errors[0] == 0) + int(errors[1] == 0), 1);
        const int winner = errors[0] == 0 ? 0 : 1;
        QCOMPARE(NamesIn(m_dir->path()), QStringList{WideExtractFileName(targets[winner])});
        QVERIFY(FileReadContent(targets[winner]) == content);
        QVERIFY(NamesIn(memory.path()).isEmpty());
        QVERIFY(WideDeleteFile(targets[winner]));
    }
}

void TestFileMove::acrossFileSystemsKeepsTheTargetWhenTheSourceStays()
{
    // A sticky folder lets nobody but the owner remove a file, though anyone may
    // write into the folder: the source can be copied but then stays where it is.
    if (geteuid() != 0)
        QSKIP("needs root to give the source to another user; run as root to check a sticky folder");
    QTemporaryDir memory(u"/dev/shm/morvane-move-XXXXXX"_s);
    QVERIFY(memory.isValid());
    if (StatItem(memory.path())->device == StatItem(m_dir->path())->device)
        QSKIP("both folders are on one file system here");
    const QString sticky = memory.path() + u"/sticky"_s;
    QVERIFY(WideCreateDir(sticky));
    QCOMPARE(chmod(Raw(memory.path()).constData(), 0755), 0);
    QCOMPARE(chmod(Raw(sticky).constData(), 01777), 0);
    const QString from = sticky + u"/root's"_s;
    write(from, "source");
    QCOMPARE(chmod(Raw(from).constData(), 0644), 0);
    QCOMPARE(chmod(Raw(m_dir->path()).constData(), 0777), 0);
    const QString to = path(u"target"_s);
    write(to, "old target");

    // The move runs as an unprivileged user in a child process.
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0
            || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(255);
        _exit(MoveItem(from, to, ExistingTarget::Replace));
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), EPERM);
    QVERIFY(ItemExists(to));
    QCOMPARE(FileReadContent(to), QByteArray("old target"));
    QCOMPARE(FileReadContent(from), QByteArray("source"));
    QCOMPARE(NamesIn(m_dir->path()), QStringList{u"target"_s});
}

void TestFileMove::acrossFileSystemsWhenTheSourceGoesMeanwhile_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("replace"); // "Yes" to overwrite an old file at the target

    QTest::newRow("saved over: the new source stays") << int(WhenNextOpened::SaveOverIt) << false;
    QTest::newRow("saved over, with yes: the old target stays too")
        << int(WhenNextOpened::SaveOverIt) << true;
    // Another mover won the source (or someone removed it): a second copy must not stay.
    QTest::newRow("removed: the copy is withdrawn") << int(WhenNextOpened::RemoveIt) << false;
    QTest::newRow("removed, with yes: the old target is back") << int(WhenNextOpened::RemoveIt) << true;
}

void TestFileMove::acrossFileSystemsWhenTheSourceGoesMeanwhile()
{
    QFETCH(int, action);
    QFETCH(bool, replace);

    QTemporaryDir memory(u"/dev/shm/morvane-move-XXXXXX"_s);
    QVERIFY(memory.isValid());
    if (StatItem(memory.path())->device == StatItem(m_dir->path())->device)
        QSKIP("both folders are on one file system here");
    const QString from = memory.path() + u"/source"_s;
    const QString to = path(u"target"_s);
    write(from, "original");
    if (replace)
        write(to, "old target");

    WhenNextOpened other(from, WhenNextOpened::Action(action));
    if (!other.leaseHeld())
        QSKIP("no file leases here");
    const int error = MoveItem(from, to, replace ? ExistingTarget::Replace : ExistingTarget::Keep);
    QVERIFY(other.finish());

    const bool saved = action == WhenNextOpened::SaveOverIt;
    QCOMPARE(error, saved ? EBUSY : ENOENT);
    QCOMPARE(ItemExists(to), replace);
    if (replace)
        QCOMPARE(FileReadContent(to), QByteArray("old target"));
    QCOMPARE(NamesIn(m_dir->path()), replace ? QStringList{u"target"_s} : QStringList());
    QCOMPARE(NamesIn(memory.path()), saved ? QStringList{u"source"_s} : QStringList());
    if (saved)
        QCOMPARE(FileReadContent(from), QByteArray("saved meanwhile"));
}

QTEST_GUILESS_MAIN(TestFileMove)
#include "TestFileMove.moc"
