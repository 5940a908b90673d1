#include "app/CommandLine.h"
#include "util/Processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

/// One run of the headless instance, its output read line by line.
class Instance
{
public:
    explicit Instance(const QStringList& arguments, const QString& folder = QString(), int listenDelayMs = 0,
                      int patienceMs = 5000)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"MORVANE_HELPER_LISTEN_DELAY_MS"_s, QString::number(listenDelayMs));
        environment.insert(u"MORVANE_HELPER_PATIENCE_MS"_s, QString::number(patienceMs));
        m_process.setProcessEnvironment(environment);
        if (!folder.isEmpty())
            m_process.setWorkingDirectory(folder);
        m_process.start(QStringLiteral(MORVANE_INSTANCE_HELPER), arguments);
    }
    ~Instance()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    bool waitFor(const QByteArray& line)
    {
        return waitUntil([&] { return m_lines.contains(line); });
    }
    bool waitForLines(qsizetype count)
    {
        return waitUntil([&] { return m_lines.size() >= count; });
    }

    // Ends the run as an orderly end of input does, and gives its exit code.
    int finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(20000);
        lines();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    void crash()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QList<QByteArray> lines()
    {
        m_pending += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines.append(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
        return m_lines;
    }

private:
    template <typename Condition>
    bool waitUntil(Condition done)
    {
        QDeadlineTimer deadline(20000);
        lines();
        while (!done()) {
            if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
                lines();
                return done();
            }
            lines();
        }
        return true;
    }

    QProcess m_process;
    QByteArray m_pending;
    QList<QByteArray> m_lines;
};

class RecordingHost : public TCommandLineHost
{
public:
    void AddPaths(const QStringList& paths) override { calls.append(u"add "_s + paths.join(u'|')); }
    void LoadPresetFile(const QString& fileName) override { calls.append(u"load "_s + fileName); }
    QStringList calls;
};

QByteArray workingFolder()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray();
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void handsPathsToTheRunningInstanceInOrder();
    void handOffKeepsBytesThatAreNotUtf8();
    void handOffKeepsWhatNoFileCouldBe();
    void handOffWaitsForASlowReceiver();
    void unansweredHandOffStartsAnInstanceOfItsOwn();
    void crashedInstanceNeverBlocksANewStart();
    void simultaneousStartsEndWithOneReceiver();
    void uninstallWarnsWhileAnotherInstanceRuns();
    void printingSwitchesExit_data();
    void printingSwitchesExit();
    void lateCommandLine_data();
    void lateCommandLine();

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
};

void TestCommandLine::init()
{
    // Every test gets instances of its own, apart from the user's and the other tests'.
    m_runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_runtime->filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_runtime->filePath(u"config"_s)));
}

void TestCommandLine::handsPathsToTheRunningInstanceInOrder()
{
    Instance first({});
    QVERIFY(first.waitFor("listening"));

    QTemporaryDir folder;
    Instance second({u"--enqueue"_s, u"/abs/one"_s, u"two words"_s, u"ünï ✓"_s}, folder.path());
    QCOMPARE(second.finish(), 0);
    QCOMPARE(second.lines(), QList<QByteArray>{"instance other"});

    QVERIFY(first.waitFor("received " + QFile::encodeName(folder.path()) + "/ünï ✓"));
    const QList<QByteArray> expected = {"instance first", "listening", "received /abs/one",
                                        "received " + QFile::encodeName(folder.path()) + "/two words",
                                        "received " + QFile::encodeName(folder.path()) + "/ünï ✓"};
    QCOMPARE(first.lines(), expected);
}

void TestCommandLine::handOffKeepsBytesThatAreNotUtf8()
{
    Instance first({});
    QVERIFY(first.waitFor("listening"));

    // Raw bytes reach the sender's argv only past QProcess, which would re-encode them.
    QByteArray output;
    QCOMPARE(ExecConsoleApp("'" MORVANE_INSTANCE_HELPER "' --enqueue 'bad\xff\xfe' '/U+F7FF \xef\x9f\xbf'",
                            output),
             0u);
    QCOMPARE(output, "instance other\n"_ba);
    QVERIFY(first.waitFor("received /U+F7FF \xef\x9f\xbf"));
    QVERIFY(first.lines().contains("received " + workingFolder() + "/bad\xff\xfe"));
}

void TestCommandLine::handOffKeepsWhatNoFileCouldBe()
{
    Instance first({});
    QVERIFY(first.waitFor("listening"));

    const QString tooLong = u'/' + QString(5000, u'x');
    Instance second({u"--enqueue"_s, u"/one"_s, tooLong, u"/two"_s});
    QCOMPARE(second.finish(), 0);
    QCOMPARE(second.lines(), (QList<QByteArray>{"instance other", "added " + tooLong.toUtf8()}));
    QVERIFY(first.waitFor("received /two"));
    QCOMPARE(first.lines().mid(2), (QList<QByteArray>{"received /one", "received /two"}));
}

void TestCommandLine::handOffWaitsForASlowReceiver()
{
    Instance first({}, QString(), 1500);
    QVERIFY(first.waitFor("instance first"));

    Instance second({u"--enqueue"_s, u"/one"_s, u"/two"_s});
    QCOMPARE(second.finish(), 0);
    QCOMPARE(second.lines(), QList<QByteArray>{"instance other"});
    QVERIFY(first.waitFor("received /two"));
    QCOMPARE(first.lines().mid(1), (QList<QByteArray>{"listening", "received /one", "received /two"}));
}

void TestCommandLine::unansweredHandOffStartsAnInstanceOfItsOwn()
{
    Instance silent({}, QString(), -1);
    QVERIFY(silent.waitFor("instance first"));

    Instance second({u"--enqueue"_s, u"/one"_s, u"/two"_s}, QString(), 0, 300);
    QCOMPARE(second.finish(), 0);
    QCOMPARE(second.lines(), (QList<QByteArray>{"instance other", "added /one", "added /two"}));
    QCOMPARE(silent.lines(), QList<QByteArray>{"instance first"});
}

void TestCommandLine::crashedInstanceNeverBlocksANewStart()
{
    {
        Instance crashed({});
        QVERIFY(crashed.waitFor("listening"));
        crashed.crash();
    }
    const QStringList leftOvers = QDir(m_runtime->path()).entryList(QDir::Files | QDir::System);
    QCOMPARE(leftOvers.size(), 2); // its lock file and its socket
    // As if it had run under another host name (renamed since, or a home shared between
    // machines): no process id or name in the file can tell that its holder is gone.
    const QString lockFile = m_runtime->filePath(leftOvers.filter(u".lock"_s).value(0));
    QFile lock(lockFile);
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(getpid()) + "\nmorvane\nanother-host\n");
    lock.close();

    Instance next({u"--enqueue"_s, u"/one"_s});
    QVERIFY(next.waitFor("listening"));
    QCOMPARE(next.lines(), (QList<QByteArray>{"instance first", "added /one", "listening"}));

    Instance sender({u"--enqueue"_s, u"/two"_s});
    QCOMPARE(sender.finish(), 0);
    QVERIFY(next.waitFor("received /two"));
}

void TestCommandLine::simultaneousStartsEndWithOneReceiver()
{
    std::vector<std::unique_ptr<Instance>> instances;
    for (int i = 0; i < 4; ++i)
        instances.push_back(std::make_unique<Instance>(QStringList()));
    int firsts = 0;
    for (auto& instance : instances) {
        QVERIFY(instance->waitForLines(1));
        firsts += instance->lines().contains("instance first");
    }
    QCOMPARE(firsts, 1);

    Instance sender({u"--enqueue"_s, u"/one"_s});
    QCOMPARE(sender.finish(), 0);
    int receivers = 0;
    for (auto& instance : instances) {
        instance->finish();
        receivers += instance->lines().contains("received /one");
    }
    QCOMPARE(receivers, 1);
}

void TestCommandLine::uninstallWarnsWhileAnotherInstanceRuns()
{
    Instance alone({u"--uninstall"_s, u"/not/added"_s});
    QCOMPARE(alone.finish(), 0);
    QCOMPARE(alone.lines(), QList<QByteArray>{"instance first"});

    Instance first({});
    QVERIFY(first.waitFor("listening"));
    Instance second({u"--uninstall"_s});
    QCOMPARE(second.finish(), 0);
    QCOMPARE(
        second.lines(),
        (QList<QByteArray>{"instance other",
                           "warning Похоже Morvane запущен.\rЗакройте программу, прежде чем продолжить..."}));
}

void TestCommandLine::printingSwitchesExit_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("firstLine");

    // Printed before the settings are read: the environment alone chooses the language.
    QTest::newRow("help, Russian") << u"--help"_s << "ru_RU.UTF-8"_ba
                                   << "Использование: morvane [ПУТЬ...]"_ba;
    QTest::newRow("help, English") << u"--help"_s << "en_US.UTF-8"_ba
                                   << "Usage: morvane [PATH...]"_ba;
    QTest::newRow("help, any other language") << u"--help"_s << "C.UTF-8"_ba
                                              << "Usage: morvane [PATH...]"_ba;
    QTest::newRow("version") << u"--version"_s << "ru_RU.UTF-8"_ba
                             << "morvane " MORVANE_VERSION ""_ba;
}

void TestCommandLine::printingSwitchesExit()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, firstLine);

    // The instance inherits them; LANGUAGE would come before the locale.
    const QByteArray testLocale = qgetenv("LC_ALL");
    const QByteArray testLanguages = qgetenv("LANGUAGE");
    qputenv("LC_ALL", locale);
    qunsetenv("LANGUAGE");
    Instance run({option, u"/not/added"_s});
    qputenv("LC_ALL", testLocale);
    if (!testLanguages.isNull())
        qputenv("LANGUAGE", testLanguages);
    QCOMPARE(run.finish(), 0);
    const QList<QByteArray> lines = run.lines();
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines[1], firstLine);
    QVERIFY(!lines.contains("added /not/added"));
}

void TestCommandLine::lateCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("calls");

    const QString here = QDir::currentPath();
    QTest::newRow("nothing to do") << QStringList() << QStringList();
    QTest::newRow("every argument is a path, made absolute against the starting folder")
        << QStringList{u"/a"_s, u"b"_s, u"../c"_s}
        << QStringList{u"add /a|"_s + here + u"/b|"_s + QDir::cleanPath(here + u"/../c"_s)};
    QTest::newRow("enqueue itself is left out")
        << QStringList{u"--enqueue"_s, u"/a"_s, u"/b"_s} << QStringList{u"add /a|/b"_s};
    QTest::newRow("enqueue alone adds nothing") << QStringList{u"--enqueue"_s} << QStringList();
    QTest::newRow("a switch in capitals is a path")
        << QStringList{u"--LOAD"_s, u"/a"_s} << QStringList{u"add "_s + here + u"/--LOAD|/a"_s};
    QTest::newRow("a switch counts only first")
        << QStringList{u"/a"_s, u"--load"_s} << QStringList{u"add /a|"_s + here + u"/--load"_s};
    QTest::newRow("load takes the preset by its full path")
        << QStringList{u"--load"_s, u"p.mvp"_s, u"/ignored"_s}
        << QStringList{u"load "_s + here + u"/p.mvp"_s};
    QTest::newRow("load without a file loads nothing") << QStringList{u"--load"_s} << QStringList();
}

void TestCommandLine::lateCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, calls);

    RecordingHost host;
    ProcessCommandLineLate(arguments, host);
    QCOMPARE(host.calls, calls);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
