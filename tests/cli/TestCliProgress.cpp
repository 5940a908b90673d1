#include "support/CliProcess.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

/// Runs morvane-cli with standard error on a pseudo-terminal and gives what the
/// terminal received.
QByteArray TerminalErrorOutput(const QStringList& arguments)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return "no pseudo-terminal";
    const QByteArray slavePath = ptsname(master);
    QProcess process;
    process.setChildProcessModifier([slavePath] {
        const int slave = open(slavePath.constData(), O_RDWR | O_NOCTTY);
        dup2(slave, STDERR_FILENO);
    });
    process.start(QStringLiteral(MORVANE_CLI), arguments);
    process.waitForFinished(60000);
    QByteArray received;
    fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        received.append(buffer, n);
    close(master);
    return received;
}

} // namespace

class TestCliProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsOneLineOnATerminalForALongRun();
};

void TestCliProgress::showsOneLineOnATerminalForALongRun()
{
    QTemporaryDir dir;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
        MakeFile(dir.path() + u'/' + name);
    // The preview takes more than a second: its last entries and the rename are shown.
    const QStringList slowRename = {
        u"--with"_s, u"PascalScript:Source=begin Sleep(500); FileName := 'x' + FileName; end."_s,
        u"--rename"_s, dir.path()};
    const QByteArray shown = TerminalErrorOutput(slowRename);
    QVERIFY2(shown.startsWith("\rmorvane-cli: preview ") && shown.contains("\rmorvane-cli: rename ")
                 && shown.contains(" of 3\033[K"),
             shown.constData());
    QVERIFY2(shown.endsWith("\r\033[K"), shown.constData()); // taken off again

    const auto renameBack = [&dir] {
        for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
            QVERIFY(QFile::rename(dir.path() + u"/x"_s + name, dir.path() + u'/' + name));
    };
    renameBack();
    QCOMPARE(TerminalErrorOutput(slowRename + QStringList{u"--quiet"_s}), QByteArray());
    renameBack();
    const CliRun piped = RunCli(slowRename); // standard error is no terminal
    QCOMPARE(piped.status, 0);
    QCOMPARE(piped.err, QByteArray());
}

QTEST_GUILESS_MAIN(TestCliProgress)
#include "TestCliProgress.moc"
