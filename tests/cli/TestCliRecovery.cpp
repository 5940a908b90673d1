#include "support/CliProcess.h"
#include "util/FileOperations.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 20'000;

/// The file a cycle of three (the last one shorter) moves the i-th file's content to.
int TargetOf(int i)
{
    const int first = i / 3 * 3;
    return first + (i - first + 1) % std::min(3, kFiles - first);
}

QString NameOf(int i) { return u"f%1"_s.arg(i, 5, 10, QChar(u'0')); }

} // namespace

/// Kills a pass full of cycles at random moments and settles it from its journal.
class TestCliRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedPassesRecoverBothWays();
    void recoverTakesOnlyFinishOrRollback();
    void historyOutlivesTheRun();

private:
    void makeFiles();
    /// The run is started; killAfterJournal < 0 lets it end, otherwise it is killed that
    /// many microseconds after its journal appears. The time from the journal to the
    /// end (or the kill) is returned.
    qint64 renameAll(qint64 killAfterJournal);
    CliRun run(const QStringList& arguments);
    /// Every name of the folder with the content it holds.
    QHash<QString, QString> contents() const;
    bool journalExists() const;

    QTemporaryDir m_home;
    QString m_cli;
    QString m_work;
    QString m_list;
    QProcessEnvironment m_environment;
};

void TestCliRecovery::initTestCase()
{
    QVERIFY(m_home.isValid());
    // A copy away from the build's settings file, so that its state folder is this
    // test's own and no other test meets the journals left here.
    m_cli = m_home.filePath(u"morvane-cli"_s);
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_CLI), m_cli));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(u"HOME"_s, m_home.path());
    m_environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
    m_environment.insert(u"XDG_STATE_HOME"_s, m_home.filePath(u"state"_s));
    m_work = m_home.filePath(u"work"_s);
    QVERIFY(QDir().mkpath(m_home.filePath(u"empty"_s)));
    QByteArray list;
    for (int i = 0; i < kFiles; ++i)
        list += (m_work + u'/' + NameOf(i) + u',' + m_work + u'/' + NameOf(TargetOf(i)) + u"\r\n"_s).toUtf8();
    m_list = m_home.filePath(u"moves.csv"_s);
    FileWriteContent(m_list, list);
}

void TestCliRecovery::makeFiles()
{
    QDir(m_work).removeRecursively();
    QVERIFY(QDir().mkpath(m_work));
    for (int i = 0; i < kFiles; ++i)
        FileWriteContent(m_work + u'/' + NameOf(i), NameOf(i).toUtf8());
}

CliRun TestCliRecovery::run(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(m_cli, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

bool TestCliRecovery::journalExists() const
{
    const QDir state(m_home.filePath(u"state/morvane"_s));
    return !state.entryList({u"*.journal"_s}, QDir::Files).isEmpty();
}

qint64 TestCliRecovery::renameAll(qint64 killAfterJournal)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(m_cli, {u"--import"_s, m_list, u"--rename"_s, u"--quiet"_s});
    process.waitForStarted();
    while (process.state() == QProcess::Running && !journalExists())
        QThread::usleep(200);
    QElapsedTimer sinceJournal;
    sinceJournal.start();
    if (killAfterJournal >= 0) {
        while (process.state() == QProcess::Running && sinceJournal.nsecsElapsed() / 1000 < killAfterJournal)
            QThread::usleep(50);
        process.kill();
    }
    process.waitForFinished(60000);
    return sinceJournal.nsecsElapsed() / 1000;
}

QHash<QString, QString> TestCliRecovery::contents() const
{
    QHash<QString, QString> found;
    const QStringList names = QDir(m_work).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        found.insert(name, QString::fromUtf8(FileReadContent(m_work + u'/' + name)));
    return found;
}

void TestCliRecovery::killedPassesRecoverBothWays()
{
    // An uninterrupted pass first: it moves everything and tells how long a pass runs.
    makeFiles();
    const qint64 passTime = renameAll(-1);
    QHash<QString, QString> after = contents();
    QCOMPARE(after.size(), kFiles);
    QCOMPARE(after.value(NameOf(1)), NameOf(0));
    QVERIFY(!journalExists());

    QRandomGenerator random(26);
    for (int round = 0; round < 4; ++round) {
        makeFiles();
        renameAll(qint64(random.bounded(double(passTime))));
        const bool pending = journalExists();
        const CliRun blocked = run({u"--rename"_s, u"--quiet"_s, m_home.filePath(u"empty"_s)});
        QCOMPARE(blocked.status == 4, pending);

        const bool finish = round % 2 == 0;
        const CliRun recovered = run({u"--recover"_s, finish ? u"finish"_s : u"rollback"_s});
        QVERIFY2(recovered.status == 0, recovered.err.constData());
        QVERIFY(!journalExists());

        // Every content exactly once, under its old name or its new one, all the same
        // way when a journal said how the pass stood.
        after = contents();
        QCOMPARE(after.size(), kFiles);
        QSet<QString> seen;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const int source = it.value().sliced(1).toInt();
            const bool old = it.key() == NameOf(source);
            const bool moved = it.key() == NameOf(TargetOf(source));
            QVERIFY2(old || moved, qPrintable(it.key() + u" holds "_s + it.value()));
            if (pending)
                QVERIFY2(finish ? moved : old, qPrintable(it.key() + u" holds "_s + it.value()));
            seen.insert(it.value());
        }
        QCOMPARE(seen.size(), kFiles);
    }
}

void TestCliRecovery::recoverTakesOnlyFinishOrRollback()
{
    const CliRun wrong = run({u"--recover"_s, u"later"_s});
    QCOMPARE(wrong.status, 2);
    QVERIFY(wrong.err.contains("--recover takes finish or rollback"));
    // Nothing pending: nothing to do, and that is fine.
    QCOMPARE(run({u"--recover"_s, u"rollback"_s}).status, 0);
}

void TestCliRecovery::historyOutlivesTheRun()
{
    const QString folder = m_home.filePath(u"kept"_s);
    QVERIFY(QDir().mkpath(folder));
    for (const char* name : {"a", "b", "c"})
        MakeFile(folder + u'/' + QLatin1StringView(name), name);
    QString moves;
    for (const auto& [from, to] : {std::pair{u"a"_s, u"b"_s}, {u"b"_s, u"a"_s}, {u"c"_s, u"d"_s}})
        moves += folder + u'/' + from + u',' + folder + u'/' + to + u"\r\n"_s;
    const QString list = MakeFile(m_home.filePath(u"kept.csv"_s), moves.toUtf8());
    QCOMPARE(run({u"--import"_s, list, u"--rename"_s, u"--quiet"_s}).status, 0);

    // Another run, as after a restart: the pass is the newest of the history.
    const CliRun history = run({u"--history"_s});
    QCOMPARE(history.status, 0);
    const QList<QByteArray> fields = history.out.split('\n').first().split('\t');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields[0], "1");
    QCOMPARE(fields[2], "3");
    QCOMPARE(fields[3], folder.toUtf8());

    FileWriteContent(folder + u"/d"_s, "changed since");
    const CliRun undone = run({u"--undo-history"_s, u"1"_s});
    QCOMPARE(undone.status, 1);
    QVERIFY2(undone.err.contains((folder + u"/d"_s).toUtf8()), undone.err.constData());
    QCOMPARE(FileReadContent(folder + u"/a"_s), "a");
    QCOMPARE(FileReadContent(folder + u"/b"_s), "b");
    QCOMPARE(FileReadContent(folder + u"/d"_s), "changed since");
    QVERIFY(!run({u"--history"_s}).out.contains(QByteArray(folder.toUtf8() + '\n')));
    QCOMPARE(run({u"--undo-history"_s, u"0"_s}).status, 2);
}

QTEST_GUILESS_MAIN(TestCliRecovery)
#include "TestCliRecovery.moc"
