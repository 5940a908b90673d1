#include "shared/LimitedChild.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"
#include "util/MorvaneError.h"
#include "util/Paths.h"
#include "util/Scanning.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestScanning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void files_data();
    void files();
    void filesAreDepthFirstInListingOrder();
    void subfolders_data();
    void subfolders();
    void unreadableAndInvalid();
    void entriesComeInNameOrder();
    void aFolderIsNeverEnteredTwice();
    void progressIsAskedAndCanStopAScan();
    void noThreadToSpareLeavesTheCallingThreadAlone();
    void aFolderThatCannotBeReadIsAnError();

private:
    QString root() const { return m_dir.path() + u'/'; }
    QStringList relative(const QStringList& paths) const;
    QTemporaryDir m_dir;
};

// root: a.txt b.JPG .hidden.txt bad\xFF.jpg link->sub .git/config
//       sub/c.jpg sub/.dot/e.jpg sub/deeper/d.jpg empty/
void TestScanning::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString& folder : {u"sub/deeper"_s, u"sub/.dot"_s, u".git"_s, u"empty"_s})
        QVERIFY(WideForceDirectories(root() + folder));
    for (const QString& file : {u"a.txt"_s, u"b.JPG"_s, u".hidden.txt"_s, u"bad\uF7FF.jpg"_s,
                                u".git/config"_s, u"sub/c.jpg"_s, u"sub/.dot/e.jpg"_s, u"sub/deeper/d.jpg"_s})
        FileWriteContent(root() + file, file.toUtf8());
    QCOMPARE(symlink("sub", EncodeFileName(QString(root() + u"link"_s)).constData()), 0);
}

QStringList TestScanning::relative(const QStringList& paths) const
{
    QStringList result;
    for (const QString& path : paths) {
        [&] { QVERIFY2(path.startsWith(root()), qPrintable(path)); }();
        result.append(path.mid(root().size()));
    }
    return result;
}

void TestScanning::files_data()
{
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected"); // sorted

    QTest::newRow("top level; a link to a folder is a file")
        << false << false << QString() << QStringList{u"a.txt"_s, u"b.JPG"_s, u"bad\uF7FF.jpg"_s, u"link"_s};
    QTest::newRow("with subfolders, never through the link")
        << true << false << u"*.*"_s << QStringList{u"a.txt"_s, u"b.JPG"_s,     u"bad\uF7FF.jpg"_s,
                                                    u"link"_s,  u"sub/c.jpg"_s, u"sub/deeper/d.jpg"_s};
    QTest::newRow("hidden files and folders only when asked")
        << true << true << u"*"_s
        << QStringList{u".git/config"_s,    u".hidden.txt"_s,   u"a.txt"_s,
                       u"b.JPG"_s,          u"bad\uF7FF.jpg"_s, u"link"_s,
                       u"sub/.dot/e.jpg"_s, u"sub/c.jpg"_s,     u"sub/deeper/d.jpg"_s};
    QTest::newRow("mask ignores ascii case and reaches escaped names")
        << true << false << u"*.jpg"_s
        << QStringList{u"b.JPG"_s, u"bad\uF7FF.jpg"_s, u"sub/c.jpg"_s, u"sub/deeper/d.jpg"_s};
    QTest::newRow("semicolon is no list of masks") << false << false << u"*.txt;*.jpg"_s << QStringList{};
}

void TestScanning::files()
{
    QFETCH(bool, subfolders);
    QFETCH(bool, hidden);
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);

    TStringsArray found{u"kept"_s};
    WideScanDir(m_dir.path(), found, subfolders, hidden, mask);
    QCOMPARE(found.takeFirst(), u"kept"_s);
    QStringList names = relative(found);
    names.sort();
    QCOMPARE(names, expected);

    // The variant with facts lists the same files in the same order, sized.
    // The files of one folder share one folder text.
    struct FileWithFacts
    {
        QString folder;
        QString name;
        ItemStat facts;
    };
    std::vector<FileWithFacts> withFacts;
    WideScanDirWithFacts(
        m_dir.path(),
        [&](const QString& folder, QString&& name, const ItemStat& facts) {
            withFacts.push_back({folder, std::move(name), facts});
        },
        subfolders, hidden, mask);
    QCOMPARE(qsizetype(withFacts.size()), found.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const FileWithFacts& file = withFacts[size_t(i)];
        QCOMPARE(file.folder + file.name, found[i]);
        const auto facts = StatItem(found[i]);
        QVERIFY(facts);
        QCOMPARE(file.facts.kind, facts->kind);
        QCOMPARE(file.facts.size, facts->size);
        if (i > 0 && withFacts[size_t(i - 1)].folder == file.folder)
            QVERIFY(withFacts[size_t(i - 1)].folder.isSharedWith(file.folder));
    }
}

void TestScanning::filesAreDepthFirstInListingOrder()
{
    // A folder's files stand together where the folder stands among its siblings.
    TStringsArray found;
    WideScanDir(root(), found, true, true, QString());
    const QStringList names = relative(found);
    auto block = [&](const QString& prefix) {
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names[i].startsWith(prefix)) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::pair{first, last};
    };
    for (const QString& prefix : {u"sub/"_s, u"sub/deeper/"_s, u"sub/.dot/"_s, u".git/"_s}) {
        const auto [first, last] = block(prefix);
        QVERIFY(first >= 0);
        for (qsizetype i = first; i <= last; ++i)
            QVERIFY2(names[i].startsWith(prefix), qPrintable(names.join(u' ')));
    }
}

void TestScanning::subfolders_data()
{
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("expected"); // sorted

    QTest::newRow("top level") << false << false << QStringList{u"empty"_s, u"sub"_s};
    QTest::newRow("every depth") << true << false << QStringList{u"empty"_s, u"sub"_s, u"sub/deeper"_s};
    QTest::newRow("hidden folders when asked")
        << true << true << QStringList{u".git"_s, u"empty"_s, u"sub"_s, u"sub/.dot"_s, u"sub/deeper"_s};
}

void TestScanning::subfolders()
{
    QFETCH(bool, subfolders);
    QFETCH(bool, hidden);
    QFETCH(QStringList, expected);

    TStringsArray found;
    WideScanSubfolders(m_dir.path(), found, subfolders, hidden);
    const QStringList names = relative(found);
    // Each folder comes right before its own subfolders.
    const qsizetype sub = names.indexOf(u"sub"_s);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].startsWith(u"sub/"_s))
            QVERIFY(i > sub && (i == sub + 1 || names[i - 1].startsWith(u"sub/"_s)));
    }
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(sorted, expected);
}

void TestScanning::unreadableAndInvalid()
{
    TStringsArray found;
    WideScanDir(root() + u"missing"_s, found, true, true, QString());
    WideScanSubfolders(root() + u"a.txt"_s, found, true, true);
    QVERIFY(found.isEmpty());
    try {
        WideScanDir(root() + u"empty"_s, found, true, false, u"[a"_s);
        QFAIL("no error raised");
    } catch (const MorvaneError& error) {
        QCOMPARE(error.message(), u"'[a' is an invalid mask at (3)"_s);
    }
}

namespace {

/// The files under root, made in the order given.
void MakeFiles(const QString& root, const QStringList& files)
{
    for (const QString& file : files) {
        WideForceDirectories(WideExtractFileDir(root + file));
        FileWriteContent(root + file, "");
    }
}

QStringList Relative(const QString& root, const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result.append(path.mid(root.size()));
    return result;
}

} // namespace

void TestScanning::entriesComeInNameOrder()
{
    // Made in an order unlike name order, with mixed case and non-ASCII names.
    const QStringList made = {u"я.txt"_s,   u"b2.txt"_s, u"_x.txt"_s, u"C/z.txt"_s,
                              u"C/A.txt"_s, u"a.txt"_s,  u"ä.txt"_s,  u"B10.txt"_s,
                              u"A.txt"_s,   u"Я.txt"_s,  u"b.txt"_s,  u"c/q.txt"_s};
    const QStringList files = {u"A.txt"_s,  u"a.txt"_s,   u"b.txt"_s,   u"B10.txt"_s,
                               u"b2.txt"_s, u"C/A.txt"_s, u"C/z.txt"_s, u"c/q.txt"_s,
                               u"_x.txt"_s, u"ä.txt"_s,   u"Я.txt"_s,   u"я.txt"_s};
    QStringList reversed = made;
    std::reverse(reversed.begin(), reversed.end());
    // The same names made elsewhere in another order list the same.
    for (const QStringList& order : {made, reversed}) {
        QTemporaryDir dir;
        const QString root = dir.path() + u'/';
        MakeFiles(root, order);
        TStringsArray found;
        WideScanDir(dir.path(), found, true, false, QString());
        QCOMPARE(Relative(root, found), files);
        TStringsArray withFacts;
        WideScanDirWithFacts(
            dir.path(),
            [&](const QString& folder, QString&& name, const ItemStat&) { withFacts.append(folder + name); },
            true, false, QString());
        QCOMPARE(withFacts, found);
        TStringsArray folders;
        WideScanSubfolders(dir.path(), folders, true, false);
        QCOMPARE(Relative(root, folders), (QStringList{u"C"_s, u"c"_s}));
        QCOMPARE(FileNamesInFolder(dir.path()),
                 (QStringList{u"A.txt"_s, u"a.txt"_s, u"b.txt"_s, u"B10.txt"_s, u"b2.txt"_s, u"_x.txt"_s,
                              u"ä.txt"_s, u"Я.txt"_s, u"я.txt"_s}));
    }
}

void TestScanning::aFolderIsNeverEnteredTwice()
{
    QTemporaryDir dir;
    const QString loop = dir.path() + u"/loop"_s;
    QVERIFY(WideForceDirectories(loop + u"/inner"_s));
    FileWriteContent(loop + u"/f.txt"_s, "f");
    // loop/inner becomes loop itself: loop/inner/inner/... never ends.
    const QByteArray outer = EncodeFileName(loop);
    const QByteArray inner = EncodeFileName(QString(loop + u"/inner"_s));
    if (mount(outer.constData(), inner.constData(), nullptr, MS_BIND, nullptr) != 0)
        QSKIP("bind mounts need the right to mount");
    const auto unmount = qScopeGuard([&] { umount2(inner.constData(), MNT_DETACH); });
    TStringsArray files;
    WideScanDir(loop, files, true, true, QString());
    QCOMPARE(files, QStringList{loop + u"/f.txt"_s});
    TStringsArray folders;
    WideScanSubfolders(loop, folders, true, true);
    QCOMPARE(folders, QStringList{loop + u"/inner"_s});
}

void TestScanning::progressIsAskedAndCanStopAScan()
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    QStringList made;
    for (int folder = 0; folder < 40; ++folder)
        made.append(u"f%1/x/file.txt"_s.arg(folder));
    MakeFiles(root, made);
    const Qt::HANDLE caller = QThread::currentThreadId();
    for (const bool goOn : {true, false}) {
        qsizetype asked = 0;
        qsizetype lastCount = 0;
        qsizetype taken = 0;
        WideScanDirWithFacts(
            dir.path(), [&](const QString&, QString&&, const ItemStat&) { ++taken; }, true, false, QString(),
            [&](qsizetype read) {
                [&] { QCOMPARE(QThread::currentThreadId(), caller); }();
                [&] { QVERIFY(read >= lastCount); }();
                lastCount = read;
                ++asked;
                return goOn;
            });
        QVERIFY(asked >= 1);
        QCOMPARE(taken, goOn ? 40 : 0);
        if (goOn)
            QCOMPARE(lastCount, 120); // every folder and file read
    }
}

void TestScanning::noThreadToSpareLeavesTheCallingThreadAlone()
{
    QTemporaryDir dir;
    QCOMPARE(chmod(EncodeFileName(dir.path()).constData(), 0755), 0); // the child may run as nobody
    const QString root = dir.path() + u'/';
    QStringList made;
    for (int folder = 0; folder < 40; ++folder)
        made.append(u"f%1/x/file.txt"_s.arg(folder));
    MakeFiles(root, made);
    TStringsArray all;
    WideScanDir(dir.path(), all, true, false, QString());
    QCOMPARE(all.size(), 40);
    const int code = LimitedChild::RunWithoutNewThreads([&] {
        TStringsArray found;
        WideScanDir(dir.path(), found, true, false, QString());
        return found == all ? 0 : 1;
    });
    if (code == LimitedChild::kNoLimit)
        QSKIP("no user here to limit to no new threads");
    QCOMPARE(code, 0);
}

void TestScanning::aFolderThatCannotBeReadIsAnError()
{
    // 60 files in 20 folders; with every descriptor taken a folder cannot be opened,
    // which is no empty folder.
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    QStringList made;
    for (int folder = 0; folder < 20; ++folder)
        for (const QString& file : {u"a"_s, u"b"_s, u"c"_s})
            made.append(u"f%1/%2.txt"_s.arg(folder).arg(file));
    MakeFiles(root, made);
    enum Outcome { AllFiles, ErrorNamingAFolder, SomethingElse };
    const auto scan = [&](const std::function<void()>& read, qsizetype& taken) {
        try {
            read();
            return taken == 60 ? AllFiles : SomethingElse;
        } catch (const MorvaneError& error) {
            const bool named = error.message().startsWith(u"Cannot read folder \""_s + dir.path())
                               && error.message().endsWith(u"\". Too many open files"_s);
            return taken == 0 && named ? ErrorNamingAFolder : SomethingElse;
        }
    };
    const auto scanWithFacts = [&] {
        qsizetype taken = 0;
        return scan(
            [&] {
                WideScanDirWithFacts(
                    dir.path(), [&](const QString&, QString&&, const ItemStat&) { ++taken; }, true, false,
                    QString());
            },
            taken);
    };
    const auto scanPaths = [&] {
        TStringsArray found;
        qsizetype taken = 0;
        return scan(
            [&] {
                WideScanDir(dir.path(), found, true, false, QString());
                taken = found.size();
            },
            taken);
    };
    const auto scanSubfolders = [&] {
        TStringsArray found;
        qsizetype taken = 0;
        return scan(
            [&] {
                WideScanSubfolders(dir.path(), found, true, false);
                taken = found.size() == 20 ? 60 : found.size();
            },
            taken);
    };
    for (const auto& read : {std::function<Outcome()>(scanWithFacts), std::function<Outcome()>(scanPaths),
                             std::function<Outcome()>(scanSubfolders)}) {
        const int none = LimitedChild::RunWithFreeDescriptors(0, read);
        if (none == LimitedChild::kNoLimit)
            QSKIP("the descriptor limit cannot be set here");
        QCOMPARE(none, int(ErrorNamingAFolder));
        // One descriptor for several threads: some folders may fail, but never a part of the files.
        for (int run = 0; run < 5; ++run)
            QVERIFY(LimitedChild::RunWithFreeDescriptors(1, read) != SomethingElse);
    }
    // A missing folder, or a file where a folder was asked for, is nothing to read.
    TStringsArray found;
    WideScanDir(root + u"missing"_s, found, true, false, QString());
    WideScanSubfolders(root + u"f1/a.txt"_s, found, true, false);
    QVERIFY(found.isEmpty());
    QVERIFY(!HasSubfolders(root + u"missing"_s, false));
}

QTEST_GUILESS_MAIN(TestScanning)
#include "TestScanning.moc"
