#include "support/CliProcess.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/FileOperations.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

/// An import list whose lines move each path to the new name beside it.
QString MovesList(const QString& fileName, const QList<std::pair<QString, QString>>& moves)
{
    QByteArray text;
    for (const auto& [from, to] : moves)
        text += from.toUtf8() + ',' + to.toUtf8() + "\r\n";
    return MakeFile(fileName, text);
}

} // namespace

class TestCliRenameSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anExistingUndoListIsNeverReplaced();
    void undoListUnwindsChainsAndMovedFolders();
    void undoListThatThePassWouldMoveIsRefused_data();
    void undoListThatThePassWouldMoveIsRefused();
    void undoListSwappedDuringThePassIsLeftAlone();
    void relativePathFromARemovedCurrentFolder();
    void failuresAreToldAndCounted_data();
    void failuresAreToldAndCounted();
};

void TestCliRenameSafety::anExistingUndoListIsNeverReplaced()
{
    QTemporaryDir dir;
    const QString a = MakeFile(dir.path() + u"/a"_s, "A");
    const QString undoList = dir.path() + u"/undo.csv"_s;
    const QStringList rename = {u"--rename"_s, u"--rule"_s, u"Insert:TEXT:x;WHERE:1"_s, u"--undo-list"_s,
                                undoList};
    QCOMPARE(RunCli(rename + QStringList{a}).status, 0);
    const QByteArray first = FileReadContent(undoList);
    QCOMPARE(first, dir.path().toUtf8() + "/xa," + a.toUtf8() + "\r\n");

    // The same command again would leave no way back from the first run.
    const CliRun again = RunCli(rename + QStringList{dir.path() + u"/xa"_s});
    QCOMPARE(again.status, 2);
    QVERIFY(again.err.contains("File exists\nmorvane-cli: nothing renamed\n"));
    QVERIFY(ItemExists(dir.path() + u"/xa"_s));
    QCOMPARE(FileReadContent(undoList), first);

    // Nor is an entry of the pass taken for the list.
    const QString b = MakeFile(dir.path() + u"/b.csv"_s, "B");
    const CliRun onEntry =
        RunCli({u"--rename"_s, u"--rule"_s, u"Insert:TEXT:x;WHERE:1"_s, u"--undo-list"_s, b, b});
    QCOMPARE(onEntry.status, 2);
    QCOMPARE(FileReadContent(b), "B");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// The list holds the last rename first, so replaying it from the top unwinds what
// list order would not: a chain, and a folder moved after something out of it.
void TestCliRenameSafety::undoListUnwindsChainsAndMovedFolders()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"x"_s})
        MakeFile(d + u'/' + name, name.toUtf8());
    QVERIFY(WideForceDirectories(d + u"/f"_s));
    MakeFile(d + u"/f/in"_s, "in");
    const QString moves = MovesList(d + u"/moves.csv"_s, {{d + u"/c"_s, d + u"/d"_s},
                                                          {d + u"/b"_s, d + u"/c"_s},
                                                          {d + u"/a"_s, d + u"/b"_s},
                                                          {d + u"/x"_s, d + u"/a"_s},
                                                          {d + u"/f/in"_s, d + u"/f/out"_s},
                                                          {d + u"/f"_s, d + u"/g"_s}});
    const QString undoList = d + u"/undo.txt"_s;
    QCOMPARE(RunCli({u"--import"_s, moves, u"--rename"_s, u"--undo-list"_s, undoList}).status, 0);
    QCOMPARE(FileReadContent(d + u"/a"_s), "x");
    QCOMPARE(FileReadContent(d + u"/g/out"_s), "in");
    QVERIFY(FileReadContent(undoList).startsWith(QByteArray(d.toUtf8() + "/g\t" + d.toUtf8() + "/f\r\n")));

    const CliRun undo = RunCli({u"--import"_s, undoList, u"--rename"_s});
    QCOMPARE(undo.status, 0);
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"x"_s})
        QCOMPARE(FileReadContent(d + u'/' + name), name.toUtf8());
    QCOMPARE(FileReadContent(d + u"/f/in"_s), "in");
    QVERIFY(!ItemExists(d + u"/d"_s));
    QVERIFY(!ItemExists(d + u"/g"_s));
}

void TestCliRenameSafety::undoListThatThePassWouldMoveIsRefused_data()
{
    QTest::addColumn<QStringList>("moves"); // from and to, relative to the test folder
    QTest::addColumn<QString>("undoList");
    QTest::addColumn<bool>("overwrite");

    QTest::newRow("an entry renames onto it")
        << QStringList{u"d"_s, u"e"_s, u"x.txt"_s, u"d/undo.csv"_s} << u"d/undo.csv"_s << false;
    QTest::newRow("a replacing rename onto it")
        << QStringList{u"x.txt"_s, u"d/undo.csv"_s} << u"d/undo.csv"_s << true;
    QTest::newRow("an entry moves its folder") << QStringList{u"d"_s, u"e"_s} << u"d/undo.csv"_s << false;
}

// Written where an entry lands, the list would destroy that entry's file; moved with
// a folder, it would no longer be where it was asked for.
void TestCliRenameSafety::undoListThatThePassWouldMoveIsRefused()
{
    QFETCH(QStringList, moves);
    QFETCH(QString, undoList);
    QFETCH(bool, overwrite);
    QTemporaryDir dir;
    const QString d = dir.path();
    QVERIFY(WideForceDirectories(d + u"/d"_s));
    MakeFile(d + u"/d/in"_s, "in");
    MakeFile(d + u"/x.txt"_s, "x");
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i + 1 < moves.size(); i += 2)
        pairs.append({d + u'/' + moves[i], d + u'/' + moves[i + 1]});
    const QString list = MovesList(d + u"/moves.csv"_s, pairs);
    QStringList arguments = {u"--import"_s, list, u"--rename"_s, u"--undo-list"_s, d + u'/' + undoList};
    if (overwrite)
        arguments.append(u"--overwrite"_s);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("nothing renamed"));
    QCOMPARE(FileReadContent(d + u"/x.txt"_s), "x");
    QCOMPARE(FileReadContent(d + u"/d/in"_s), "in");
    QVERIFY(!ItemExists(d + u"/e"_s));
    QVERIFY(!ItemExists(d + u'/' + undoList));
}

// Whatever takes the list's name during the pass (here a link to another file) is
// left alone, and the message says so.
void TestCliRenameSafety::undoListSwappedDuringThePassIsLeftAlone()
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QList<std::pair<QString, QString>> moves;
    for (int i = 0; i < 5000; ++i) {
        const QString name = d + u"/f"_s + QString::number(i);
        MakeFile(name, "x");
        moves.append({name, name + u"-renamed"_s});
    }
    const QString list = MovesList(d + u"/moves.csv"_s, moves);
    const QString undoList = d + u"/undo.csv"_s;
    const QString victim = MakeFile(d + u"/victim"_s, "precious");
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice()); // nobody reads it while the test waits
    cli.start(QStringLiteral(MORVANE_CLI), {u"--import"_s, list, u"--rename"_s, u"--undo-list"_s, undoList});
    QVERIFY(cli.waitForStarted());
    // Stopped the moment the planned list is there, while the pass runs.
    QDeadlineTimer patience(30000);
    while (!ItemExists(undoList) && !patience.hasExpired() && cli.state() == QProcess::Running)
        QThread::usleep(200);
    QVERIFY(kill(pid_t(cli.processId()), SIGSTOP) == 0);
    const bool stillPlanned = ItemExists(undoList) && ItemExists(d + u"/f4999"_s);
    if (stillPlanned) {
        QVERIFY(WideDeleteFile(undoList));
        QCOMPARE(symlink("victim", EncodeFileName(undoList).constData()), 0);
    }
    kill(pid_t(cli.processId()), SIGCONT);
    QVERIFY(cli.waitForFinished(60000));
    if (!stillPlanned)
        QSKIP("the pass was over before it could be stopped");
    QCOMPARE(cli.exitCode(), 1);
    QVERIFY(cli.readAllStandardError().contains("is no longer the file this run wrote"));
    QCOMPARE(FileReadContent(victim), "precious");
    QCOMPARE(StatItem(undoList)->kind, ItemKind::Link);
}

void TestCliRenameSafety::relativePathFromARemovedCurrentFolder()
{
    // From a removed folder, "tmp" was taken as "/tmp".
    QTemporaryDir dir;
    const QString script = u"cd \"$1\" && mkdir gone && cd gone && rmdir ../gone && exec \"$0\" tmp"_s;
    const CliRun run = RunCli({u"-c"_s, script, QStringLiteral(MORVANE_CLI), dir.path()}, u"/bin/sh"_s);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains("the current folder cannot be read"));
}

void TestCliRenameSafety::failuresAreToldAndCounted_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err"); // standard error holds this
    QTest::addColumn<QByteArray>("out"); // and standard output this line

    QTest::newRow("failed rename says why")
        << QStringList{u"--rename"_s, u"--rule"_s, u"Replace:TEXTWHAT:a;TEXTWITH:b;WHICH:3"_s, u"@/a"_s} << 1
        << QByteArray("cannot rename \"@/a\" to \"@/b\": File exists") << QByteArray("@/a\tb\tfailed\n");
    QTest::newRow("every new name empty")
        << QStringList{u"--rename"_s, u"--rule"_s, u"RegEx:EXPRESSION:.*;REPLACE:;SKIPEXTENSION:0"_s,
                       u"@/a"_s}
        << 1 << QByteArray("morvane-cli: every new name is empty: nothing renamed\n")
        << QByteArray("@/a\t\tinvalid-name\n");
    QTest::newRow("missing list") << QStringList{u"--list"_s, u"@/none.m3u"_s} << 2
                                  << QByteArray("the list \"@/none.m3u\" does not exist") << QByteArray();
    QTest::newRow("list of another kind") << QStringList{u"--list"_s, u"@/a"_s} << 2
                                          << QByteArray("is none of .m3u, .pls or .txt") << QByteArray();
    QTest::newRow("rules file without a known rule")
        << QStringList{u"--rules"_s, u"@/unknown.mvp"_s, u"@/a"_s} << 2
        << QByteArray("names the unknown rule type \"Bogus\"") << QByteArray();
    QTest::newRow("rules file with an unknown rule among others")
        << QStringList{u"--rules"_s, u"@/mixed.mvp"_s, u"@/a"_s} << 0
        << QByteArray("names the unknown rule type \"Bogus\"") << QByteArray("@/a\tqa\tvalid\n");
    QTest::newRow("a tag's slash is told as such")
        << QStringList{u"--rename"_s, u"--rule"_s, u"Insert:TEXT::HTML_Title: ;WHERE:1"_s, u"@/t.html"_s} << 1
        << QByteArray("cannot rename \"@/t.html\" to \"@/AC/DC t.html\": a meta tag value held \"/\"")
        << QByteArray("@/t.html\tAC/DC t.html\tfailed\n");
    QTest::newRow("a RegEx that does not compile names its key")
        << QStringList{u"--with"_s, u"RegEx:Expression=(a,Replace=b"_s, u"@/a"_s} << 2
        << QByteArray("morvane-cli: --with 'RegEx:Expression=(a,Replace=b': the Expression \"(a\" does not "
                      "compile: missing closing parenthesis")
        << QByteArray();
    QTest::newRow("an import list without a usable line")
        << QStringList{u"--import"_s, u"@/unknown.mvp"_s} << 2
        << QByteArray("the list \"@/unknown.mvp\" holds no line with a path and a new name") << QByteArray();
    QTest::newRow("an import list that is not there")
        << QStringList{u"--import"_s, u"@/none.csv"_s} << 2
        << QByteArray("the list \"@/none.csv\" does not exist") << QByteArray();
    QTest::newRow("NUL in a new name is escaped")
        << QStringList{u"--rule"_s, u"Replace:TEXTWHAT:a;TEXTWITH:%00;WHICH:3"_s, u"@/a"_s} << 3
        << QByteArray() << QByteArray("@/a\t\\0\tinvalid-name\n");
}

void TestCliRenameSafety::failuresAreToldAndCounted()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, out);

    QTemporaryDir dir;
    MakeFile(dir.path() + u"/a"_s, "A");
    MakeFile(dir.path() + u"/b"_s, "B");
    MakeFile(dir.path() + u"/t.html"_s, "<html><title>AC/DC</title></html>");
    MakeFile(dir.path() + u"/unknown.mvp"_s, "[Rule1]\r\nName=Bogus\r\nConfig=\r\n");
    MakeFile(dir.path() + u"/mixed.mvp"_s,
             "[Rule1]\r\nName=Bogus\r\nConfig=\r\n[Rule2]\r\nName=Insert\r\nConfig=TEXT:q;WHERE:1\r\n");
    for (QString& argument : arguments)
        argument.replace(u'@', dir.path());
    const QByteArray d = dir.path().toUtf8();

    const CliRun run = RunCli(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(QByteArray(err).replace('@', d)), run.err.constData());
    QVERIFY2(run.out.contains(QByteArray(out).replace('@', d)), run.out.constData());
    QCOMPARE(FileReadContent(dir.path() + u"/a"_s), "A");
    QCOMPARE(FileReadContent(dir.path() + u"/b"_s), "B");
}

QTEST_GUILESS_MAIN(TestCliRenameSafety)
#include "TestCliRenameSafety.moc"
