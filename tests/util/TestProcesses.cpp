#include "util/Processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestProcesses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsWords_data();
    void splitsWords();
    void consoleOutputAndExitCode_data();
    void consoleOutputAndExitCode();
    void consoleCollectsMegabytesFromBothStreams();
    void consoleKeepsNoDescriptorOfOurs();
    void consoleDoesNotWaitForDescendantsHoldingThePipe();
    void programExitCodes_data();
    void programExitCodes();
    void programWithoutWaitRunsDetached();
};

void TestProcesses::splitsWords_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<QByteArray>>("words");
    QTest::addColumn<bool>("valid");

    using W = QList<QByteArray>;
    QTest::newRow("blanks of any kind separate") << "  a\tb \n c  "_ba << W{"a", "b", "c"} << true;
    QTest::newRow("single quotes keep everything")
        << R"(echo 'a  "b" \n $x')"_ba << W{"echo", R"(a  "b" \n $x)"} << true;
    QTest::newRow("double quotes unescape only their five")
        << R"("a\"b\\c\$d\e")"_ba << W{R"(a"b\c$d\e)"} << true;
    QTest::newRow("backslash outside quotes takes the next byte")
        << R"(a\ b \'c)"_ba << W{"a b", "'c"} << true;
    QTest::newRow("quoted pieces join one word") << R"(pre'mid'"end")"_ba << W{"premidend"} << true;
    QTest::newRow("empty quotes are an empty word") << R"(a '' "")"_ba << W{"a", "", ""} << true;
    QTest::newRow("nothing is expanded") << "ls * ~ $HOME;rm"_ba << W{"ls", "*", "~", "$HOME;rm"} << true;
    QTest::newRow("an escaped line break joins lines") << "ab\\\ncd"_ba << W{"abcd"} << true;
    QTest::newRow("an open single quote") << "echo 'abc"_ba << W{} << false;
    QTest::newRow("an open double quote") << "echo \"abc\\\""_ba << W{} << false;
}

void TestProcesses::splitsWords()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<QByteArray>, words);
    QFETCH(bool, valid);

    const auto result = SplitCommandWords(line);
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, words);
}

void TestProcesses::consoleOutputAndExitCode_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<quint32>("exitCode");

    QTest::newRow("both streams and the exit code") << "sh -c 'printf out; printf err >&2; exit 3'"_ba
                                                    << "outerr"_ba << quint32(3);
    QTest::newRow("a read is cut at its zero byte") << R"(printf 'ab\000cd')"_ba
                                                    << "ab"_ba << quint32(0);
    QTest::newRow("standard input is empty") << "cat"_ba
                                             << ""_ba << quint32(0);
    QTest::newRow("arguments reach the program unsplit") << R"(printf '[%s]' "a b" 'c  d')"_ba
                                                         << "[a b][c  d]"_ba << quint32(0);
    QTest::newRow("a killed program") << "sh -c 'kill -9 $$'"_ba
                                      << ""_ba << quint32(128 + SIGKILL);
    QTest::newRow("an unknown program") << "morvane-no-such-program x"_ba
                                        << ""_ba << kProgramNotStarted;
    QTest::newRow("an empty command line") << " \t"_ba
                                           << ""_ba << kProgramNotStarted;
    QTest::newRow("an open quote") << "echo 'a"_ba
                                   << ""_ba << kProgramNotStarted;
}

void TestProcesses::consoleOutputAndExitCode()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, output);
    QFETCH(quint32, exitCode);

    QByteArray collected = "left over";
    QCOMPARE(ExecConsoleApp(command, collected), exitCode);
    QCOMPARE(collected, output);
}

void TestProcesses::consoleCollectsMegabytesFromBothStreams()
{
    QByteArray output;
    const quint32 code = ExecConsoleApp("sh -c 'head -c 3000000 /dev/zero | tr \"\\000\" a; head -c 2000000 "
                                        "/dev/zero | tr \"\\000\" b >&2; exit 5'",
                                        output);
    QCOMPARE(code, 5u);
    QCOMPARE(output.size(), 5000000);
    QCOMPARE(output.count('a'), 3000000);
    QVERIFY(output.startsWith('a') && output.endsWith('b'));
}

void TestProcesses::consoleKeepsNoDescriptorOfOurs()
{
    const int inheritable = open("/dev/null", O_RDONLY);
    QVERIFY(inheritable > 2);
    QByteArray output;
    const QByteArray probe =
        "sh -c '[ -e /proc/$$/fd/" + QByteArray::number(inheritable) + " ] && echo open || echo closed'";
    QCOMPARE(ExecConsoleApp(probe, output), 0u);
    close(inheritable);
    QCOMPARE(output, "closed\n"_ba);
}

void TestProcesses::consoleDoesNotWaitForDescendantsHoldingThePipe()
{
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    QCOMPARE(ExecConsoleApp("sh -c 'sleep 300 & echo $!'", output), 0u);
    const pid_t sleeper = pid_t(output.trimmed().toInt());
    QVERIFY(sleeper > 0);
    kill(sleeper, SIGKILL);
    // A hang detector, not a speed goal: the sleeper would hold the pipe for minutes.
    QVERIFY(clock.elapsed() < 60000);
}

void TestProcesses::programExitCodes_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<quint32>("exitCode");

    QTest::newRow("the exit code") << "sh -c 'exit 7'"_ba << quint32(7);
    QTest::newRow("an unknown program") << "/nonexistent/program"_ba << kProgramNotStarted;
    QTest::newRow("a folder is no program") << "/tmp"_ba << kProgramNotStarted;
}

void TestProcesses::programExitCodes()
{
    QFETCH(QByteArray, command);
    QFETCH(quint32, exitCode);

    QCOMPARE(ExecuteProgram(command, true), exitCode);
    QCOMPARE(ExecuteProgram(command, false), exitCode == kProgramNotStarted ? exitCode : 0u);
}

void TestProcesses::programWithoutWaitRunsDetached()
{
    QTemporaryDir folder;
    const QString pidFile = folder.filePath(u"pid"_s);
    QCOMPARE(ExecuteProgram("sh -c 'echo $$ > \"$0\"; exec sleep 300' '" + pidFile.toUtf8() + "'", false),
             0u);

    QFile file(pidFile);
    QTRY_VERIFY(file.size() > 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(file.readAll().trimmed().toInt());
    QVERIFY(pid > 0);
    QCOMPARE(getsid(pid), pid);

    kill(pid, SIGKILL);
    // Reaped by us, so it does not stay behind as a zombie.
    QTRY_VERIFY(kill(pid, 0) != 0);
}

QTEST_GUILESS_MAIN(TestProcesses)
#include "TestProcesses.moc"
