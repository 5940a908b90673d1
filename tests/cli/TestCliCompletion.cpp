#include "support/CliProcess.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

/// An interactive bash on a pseudo-terminal with the completion loaded and morvane-cli
/// standing for a function that prints each of its arguments between < and >.
class BashOnTerminal
{
public:
    explicit BashOnTerminal(const QString& folder)
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        const QByteArray slavePath = ptsname(m_master);
        m_bash.setWorkingDirectory(folder);
        QProcessEnvironment environment;
        environment.insert(u"TERM"_s, u"dumb"_s);
        environment.insert(u"INPUTRC"_s, u"/dev/null"_s);
        environment.insert(u"HOME"_s, folder);
        environment.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
        environment.insert(u"PS1"_s, u"$ "_s);
        m_bash.setProcessEnvironment(environment);
        m_bash.setChildProcessModifier([slavePath] {
            setsid();
            const int slave = open(slavePath.constData(), O_RDWR);
            ioctl(slave, TIOCSCTTY, 0);
            for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                dup2(slave, fd);
        });
        m_bash.start(u"/bin/bash"_s, {u"--norc"_s, u"--noprofile"_s, u"-i"_s});
        type("source '" MORVANE_BINARY_DIR "/doc/completions/morvane-cli'; "
             "morvane-cli() { printf '<%s>\\n' \"$@\"; }; echo RE''ADY\n");
        waitFor("READY");
    }

    ~BashOnTerminal()
    {
        type("exit\n");
        m_bash.waitForFinished(10000);
        if (m_master >= 0)
            close(m_master);
    }

    void type(const QByteArray& keys)
    {
        if (m_master >= 0) [[maybe_unused]]
            const ssize_t n = write(m_master, keys.constData(), size_t(keys.size()));
    }

    /// Everything the terminal showed once it shows text, or after ten seconds.
    QByteArray waitFor(const QByteArray& text)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_shown.contains(text) && waited.elapsed() < 10000 && m_master >= 0) {
            pollfd ready{m_master, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_shown.append(buffer, n);
        }
        return m_shown;
    }

private:
    int m_master = -1;
    QProcess m_bash;
    QByteArray m_shown;
};

} // namespace

class TestCliCompletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completesInBash_data();
    void completesInBash();
};

void TestCliCompletion::completesInBash_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("arguments"); // what the completed command line passed

    QTest::newRow("a name with a space") << "morvane-cli sp\t\n"_ba
                                         << "<space name.txt>\n"_ba;
    QTest::newRow("after an escaped space") << "morvane-cli space\\ n\t\n"_ba
                                            << "<space name.txt>\n"_ba;
    QTest::newRow("after an opening quote") << "morvane-cli 'sp\t\n"_ba
                                            << "<space name.txt>\n"_ba;
    QTest::newRow("the file of an option") << "morvane-cli --list sp\t\n"_ba
                                           << "<--list>\r\n<space name.txt>\n"_ba;
    QTest::newRow("inside a folder") << "morvane-cli fol\tin\t\n"_ba
                                     << "<folder one/inner file>\n"_ba;
    QTest::newRow("an option") << "morvane-cli --ren\t\n"_ba
                               << "<--rename>\n"_ba;
    QTest::newRow("a rule type, then its settings") << "morvane-cli --with Ins\tText=x\n"_ba
                                                    << "<--with>\r\n<Insert:Text=x>\n"_ba;
}

void TestCliCompletion::completesInBash()
{
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, arguments);
    QTemporaryDir dir;
    MakeFile(dir.path() + u"/space name.txt"_s);
    WideForceDirectories(dir.path() + u"/folder one"_s);
    MakeFile(dir.path() + u"/folder one/inner file"_s);

    BashOnTerminal bash(dir.path());
    bash.type(keys);
    // The terminal turns each line feed of the output into CR LF.
    const QByteArray expected = QByteArray(arguments).replace("\r\n", "\n").replace("\n", "\r\n");
    const QByteArray shown = bash.waitFor(expected);
    QVERIFY2(shown.contains(expected), shown.constData());
}

QTEST_GUILESS_MAIN(TestCliCompletion)
#include "TestCliCompletion.moc"
