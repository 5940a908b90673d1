#include "support/CliProcess.h"
#include "util/FileLookups.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 20000;

QString FileName(int n) { return u"f%1"_s.arg(n, 5, 10, QChar(u'0')); }

/// Waits until something is moved into the folder: the rename pass has begun.
bool WaitForFirstMove(int watch)
{
    pollfd ready{.fd = watch, .events = POLLIN, .revents = 0};
    return poll(&ready, 1, 60000) == 1;
}

} // namespace

class TestCliInterrupt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renameStopsAfterItsEntryAndUndoesFromItsList();
    void previewEndsAtOnceWithNothingChanged();
};

void TestCliInterrupt::renameStopsAfterItsEntryAndUndoesFromItsList()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/files"_s;
    QVERIFY(QDir().mkdir(folder));
    for (int n = 0; n < kFiles; ++n)
        MakeFile(folder + u'/' + FileName(n), QByteArray::number(n));
    const QString undoList = dir.path() + u"/undo.csv"_s;

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_TO) >= 0);
    QProcess process;
    // A file, not a pipe: nobody reads while the test waits.
    const QString output = dir.path() + u"/out.txt"_s;
    process.setStandardOutputFile(output);
    process.start(QStringLiteral(MORVANE_CLI),
                  {u"--with"_s, u"Insert:Text=x_"_s, u"--rename"_s, u"--undo-list"_s, undoList, folder});
    QVERIFY(process.waitForStarted());
    const bool moving = WaitForFirstMove(watch);
    // The second Ctrl+C comes while the pass winds down; it must not cut the undo list short.
    kill(pid_t(process.processId()), SIGINT);
    kill(pid_t(process.processId()), SIGINT);
    close(watch);
    QVERIFY(moving);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(process.readAllStandardError().contains("morvane-cli: stopped by SIGINT: "));

    int moved = 0;
    for (int n = 0; n < kFiles; ++n) {
        const bool original = ItemExists(folder + u'/' + FileName(n));
        const bool renamed = ItemExists(folder + u"/x_"_s + FileName(n));
        QVERIFY2(original != renamed, qPrintable(FileName(n))); // exactly once
        moved += renamed ? 1 : 0;
    }
    qInfo("%d of %d moved before the signal", moved, kFiles);
    QVERIFY(moved > 0);
    QVERIFY2(moved < kFiles, "the pass ended before the signal came");
    // The lines after the pass tell the truth about every entry.
    QCOMPARE(FileReadContent(output).count("\trenamed\n"), moved);

    const CliRun undo = RunCli({u"--import"_s, undoList, u"--rename"_s});
    QCOMPARE(undo.status, 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), kFiles);
    for (int n = 0; n < kFiles; ++n)
        QVERIFY2(FileReadContent(folder + u'/' + FileName(n)) == QByteArray::number(n),
                 qPrintable(FileName(n)));
}

void TestCliInterrupt::previewEndsAtOnceWithNothingChanged()
{
    QTemporaryDir dir;
    const QString file = MakeFile(dir.path() + u"/a"_s);
    const QString undoList = dir.path() + u"/undo.csv"_s;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A preview that never ends on its own.
    process.start(QStringLiteral(MORVANE_CLI),
                  {u"--with"_s, u"PascalScript:Source=var i: Integer; begin while True do i := i + 1; end."_s,
                   u"--rename"_s, u"--undo-list"_s, undoList, file});
    QVERIFY(process.waitForStarted());
    QTest::qWait(500);
    kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 143);
    QVERIFY(ItemExists(file));
    QVERIFY(!ItemExists(undoList));
}

QTEST_GUILESS_MAIN(TestCliInterrupt)
#include "TestCliInterrupt.moc"
