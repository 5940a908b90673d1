#include "support/CliProcess.h"
#include "util/FileLookups.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList MakeFiles(const QString& folder, int count)
{
    WideForceDirectories(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(MakeFile(folder + u"/file-"_s + QString::number(i)));
    return paths;
}

const QByteArray kTold =
    "morvane-cli: standard output could not be written (Broken pipe); the renames went on\n";

} // namespace

class TestCliClosedOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRenameOutlivesItsReader();
    void aRenamePipedIntoHeadRenamesEverything();
    void aPreviewEndsQuietlyLikeOtherTools();
};

void TestCliClosedOutput::aRenameOutlivesItsReader()
{
    QTemporaryDir dir;
    MakeFiles(dir.path() + u"/f"_s, 3);
    const QString undoList = dir.path() + u"/undo.csv"_s;
    const CliRun run = RunCliIntoClosedPipe({u"--rename"_s, u"--with=Insert:Text=x_,Where=prefix"_s,
                                             u"--undo-list"_s, undoList, dir.path() + u"/f"_s});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, kTold);
    QCOMPARE(FileNamesInFolder(dir.path() + u"/f"_s).filter(u"x_file-"_s).size(), 3);
    QCOMPARE(RunCli({u"--import"_s, undoList, u"--rename"_s}).status, 0);
    QCOMPARE(FileNamesInFolder(dir.path() + u"/f"_s).filter(u"x_"_s).size(), 0);
}

void TestCliClosedOutput::aRenamePipedIntoHeadRenamesEverything()
{
    // The preview's lines fill the pipe long before head has read its one line.
    QTemporaryDir dir;
    constexpr int kFiles = 20000;
    MakeFiles(dir.path() + u"/f"_s, kFiles);
    QProcess process;
    process.start(u"/bin/bash"_s,
                  {u"-c"_s,
                   u"\"$0\" --rename --with=Insert:Text=x_,Where=prefix \"$1\" | head -n 1 >/dev/null; "
                   u"exit ${PIPESTATUS[0]}"_s,
                   QStringLiteral(MORVANE_CLI), dir.path() + u"/f"_s});
    const CliRun run = FinishedRun(process);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, kTold);
    QCOMPARE(FileNamesInFolder(dir.path() + u"/f"_s).filter(u"x_file-"_s).size(), kFiles);
}

void TestCliClosedOutput::aPreviewEndsQuietlyLikeOtherTools()
{
    QTemporaryDir dir;
    MakeFiles(dir.path() + u"/f"_s, 3);
    const CliRun run = RunCliIntoClosedPipe({u"--with=Insert:Text=x_,Where=prefix"_s, dir.path() + u"/f"_s});
    QCOMPARE(run.status, 128 + SIGPIPE);
    QCOMPARE(run.err, QByteArray());
}

QTEST_GUILESS_MAIN(TestCliClosedOutput)
#include "TestCliClosedOutput.moc"
