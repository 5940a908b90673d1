#include "support/CliProcess.h"
#include "util/FileLookups.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSerialize = u"--with=Serialize:PadToLength=yes,PadToLengthValue=2"_s;

/// bash -c script, with the program as $0 and the folder as $1.
CliRun RunInBash(const QString& script, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(u"/bin/bash"_s, {u"-c"_s, script, QStringLiteral(MORVANE_CLI), folder});
    return FinishedRun(process);
}

} // namespace

class TestCliStandardInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathsComeOneALine();
    void nullSeparatedInAndOut();
    void listsFromPipes_data();
    void listsFromPipes();
    void oneRunRenamesAPipedFindAndUndoesIt();
    void refusals_data();
    void refusals();
};

void TestCliStandardInput::pathsComeOneALine()
{
    QTemporaryDir dir;
    MakeFile(dir.path() + u"/b c"_s);
    MakeFile(dir.path() + u"/a"_s);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(MORVANE_CLI), {kSerialize, u"-"_s});
    // Relative paths are the current folder's; empty lines name nothing.
    process.write("b c\n\n" + dir.path().toUtf8() + "/a\n");
    process.closeWriteChannel();
    const CliRun run = FinishedRun(process);
    QCOMPARE(run.status, 0);
    const QByteArray d = dir.path().toUtf8();
    QCOMPARE(run.out, d + "/b c\t01b c\tvalid\n" + d + "/a\t02a\tvalid\n"); // one numbering for all
}

void TestCliStandardInput::nullSeparatedInAndOut()
{
    QTemporaryDir dir;
    const QString broken = MakeFile(dir.path() + u"/line\nbreak"_s);
    const QString tabbed = MakeFile(dir.path() + u"/tab\there"_s);
    const QByteArray input = broken.toUtf8() + '\0' + tabbed.toUtf8() + '\0';
    const CliRun run = RunCliWithInput({u"-0"_s, kSerialize, u"-"_s}, input);
    QCOMPARE(run.status, 0);
    // Fields as they are, each ended by a NUL: nothing escaped.
    QCOMPARE(run.out, broken.toUtf8()
                          + QByteArray("\0"
                                       "01line\nbreak\0valid\0",
                                       20)
                          + tabbed.toUtf8()
                          + QByteArray("\0"
                                       "02tab\there\0valid\0",
                                       18));
    const CliRun names = RunCli({u"--null"_s, u"--names"_s, u"a\tb"_s});
    QCOMPARE(names.out, QByteArray("a\tb\0", 4));
}

void TestCliStandardInput::listsFromPipes_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("--list -") << u"printf 'x\\ny\\n' | \"$0\" --list - --no-validate"_s;
    QTest::newRow("--list /dev/stdin") << u"printf 'x\\ny\\n' | \"$0\" --list /dev/stdin --no-validate"_s;
    QTest::newRow("process substitution") << u"\"$0\" --no-validate --list <(printf 'x\\ny\\n')"_s;
    QTest::newRow("NUL-separated process substitution")
        << u"\"$0\" -0 --no-validate --list <(printf 'x\\0y\\0') | tr '\\0' '\\t' | sed 's/none\\t/none\\n/g'"_s;
}

void TestCliStandardInput::listsFromPipes()
{
    QFETCH(QString, script);
    QTemporaryDir dir;
    MakeFile(dir.path() + u"/x"_s);
    MakeFile(dir.path() + u"/y"_s);
    const CliRun run = RunInBash(script, dir.path());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QByteArray d = dir.path().toUtf8();
    QCOMPARE(run.out, d + "/x\tx\tnone\n" + d + "/y\ty\tnone\n");
}

void TestCliStandardInput::oneRunRenamesAPipedFindAndUndoesIt()
{
    // More paths than xargs puts on one command line: it would split them into runs.
    QTemporaryDir dir;
    WideForceDirectories(dir.path() + u"/photos"_s);
    constexpr int kFiles = 3000;
    for (int i = 0; i < kFiles; ++i)
        MakeFile(dir.path() + u"/photos/"_s + QString::number(i) + QString(200, u'n'));
    const CliRun rename =
        RunInBash(u"find photos -type f -print0 | sort -z | \"$0\" -0 --rename --undo-list u.csv "
                  u"--with=Serialize:PadToLength=yes,PadToLengthValue=4,Where=prefix - >/dev/null"_s,
                  dir.path());
    QCOMPARE(rename.status, 0);
    QVERIFY2(rename.err.isEmpty(), rename.err.constData());
    QCOMPARE(FileNamesInFolder(dir.path() + u"/photos"_s).filter(u"3000"_s).size(), 1); // numbered as one run
    const CliRun undo = RunInBash(u"\"$0\" --import u.csv --rename >/dev/null"_s, dir.path());
    QCOMPARE(undo.status, 0);
    QVERIFY(ItemExists(dir.path() + u"/photos/0"_s + QString(200, u'n')));
    QCOMPARE(FileNamesInFolder(dir.path() + u"/photos"_s).size(), kFiles);
}

void TestCliStandardInput::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("a NUL without -0") << QStringList{u"-"_s} << QByteArray("/tmp\0/tmp", 9)
                                      << QByteArray("standard input holds a NUL byte: give -0 (--null)");
    QTest::newRow("standard input twice") << QStringList{u"-"_s, u"--list"_s, u"-"_s} << QByteArray("/tmp\n")
                                          << QByteArray("standard input (\"-\") is given more than once");
}

void TestCliStandardInput::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, err);
    const CliRun run = RunCliWithInput(arguments, input);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(err), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliStandardInput)
#include "TestCliStandardInput.moc"
