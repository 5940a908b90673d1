#include "app/Instance.h"
#include "app/TssSimpleIPC.h"
#include "util/MorvaneError.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray frame(quint8 kind, const QByteArray& data, quint32 declaredSize)
{
    QByteArray bytes(5, '\0');
    bytes[0] = char(kind);
    qToLittleEndian<quint32>(declaredSize, bytes.data() + 1);
    return bytes + data;
}

QByteArray frame(quint8 kind, const QByteArray& data) { return frame(kind, data, quint32(data.size())); }

QByteArray utf16(const QString& text)
{
    QByteArray bytes(text.size() * 2, '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

mode_t modeOf(const QString& path)
{
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

} // namespace

class TestSimpleIPC : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void deliversTextAndBinaryMessagesAndAnswersEach();
    void refusesAMessageLargerThanAPath();
    void listensOverAStaleSocket();
    void sendsNothingWithoutAnotherReceiver();
    void renamingMovesTheListeningSocket();
    void keepsItsFilesFromOtherUsers();
    void aChannelThatCannotListenRaises();

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
};

void TestSimpleIPC::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
}

void TestSimpleIPC::deliversTextAndBinaryMessagesAndAnswersEach()
{
    TssSimpleIPC receiver;
    receiver.setIPCName(u"test channel"_s);
    receiver.Listen();
    QSignalSpy texts(&receiver, &TssSimpleIPC::OnTextMsgRecieved);
    QSignalSpy binaries(&receiver, &TssSimpleIPC::OnBinMsgRecieved);

    QLocalSocket client;
    client.connectToServer(receiver.socketPath());
    QVERIFY(client.waitForConnected(5000));
    const QByteArray stream = frame(1, utf16(u"/a/päth"_s) + QByteArray(2, '\0') + utf16(u"after the NUL"_s))
                              + frame(0, "\x00\x01\xff"_ba) + frame(7, utf16(u"no NUL"_s));
    // Frames split across reads still arrive whole.
    client.write(stream.left(3));
    client.flush();
    QTest::qWait(50);
    client.write(stream.mid(3));

    QTRY_COMPARE(texts.size(), 2);
    QCOMPARE(texts[0][1].toString(), u"/a/päth"_s);
    QCOMPARE(texts[1][1].toString(), u"no NUL"_s);
    QCOMPARE(binaries.size(), 1);
    QCOMPARE(binaries[0][1].toByteArray(), "\x00\x01\xff"_ba);
    QCOMPARE(texts[0][0].value<TssSimpleIPC*>(), &receiver);
    QTRY_COMPARE(client.bytesAvailable(), 4);
    QCOMPARE(client.readAll(), "RHHH"_ba); // the greeting, then one answer per message
}

void TestSimpleIPC::refusesAMessageLargerThanAPath()
{
    TssSimpleIPC receiver;
    receiver.Listen();
    QSignalSpy texts(&receiver, &TssSimpleIPC::OnTextMsgRecieved);

    QLocalSocket client;
    client.connectToServer(receiver.socketPath());
    QVERIFY(client.waitForConnected(5000));
    client.write(frame(1, QByteArray(64, 'x'), quint32(TssSimpleIPC::kMaxMessageBytes + 1)));
    QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(texts.size(), 0);
}

void TestSimpleIPC::listensOverAStaleSocket()
{
    TssSimpleIPC receiver;
    const QByteArray path = QFile::encodeName(receiver.socketPath());
    // What a crashed instance leaves: a bound socket file that nobody listens on.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    QCOMPARE(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(stale);
    QVERIFY(S_ISSOCK(modeOf(receiver.socketPath())));

    receiver.Listen();
    QLocalSocket client;
    client.connectToServer(receiver.socketPath());
    QVERIFY(client.waitForConnected(5000));
}

void TestSimpleIPC::sendsNothingWithoutAnotherReceiver()
{
    TssSimpleIPC lonely;
    lonely.setIPCName(u"nobody listens"_s);
    QVERIFY(!lonely.SendTextMsg(u"/a"_s));

    lonely.Listen();
    QSignalSpy texts(&lonely, &TssSimpleIPC::OnTextMsgRecieved);
    QVERIFY(!lonely.SendTextMsg(u"/a"_s));
    QTest::qWait(50);
    QCOMPARE(texts.size(), 0);
}

void TestSimpleIPC::renamingMovesTheListeningSocket()
{
    TssSimpleIPC receiver;
    receiver.setIPCName(InstanceName);
    receiver.Listen();
    const QString before = receiver.socketPath();
    QVERIFY(S_ISSOCK(modeOf(before)));

    receiver.setIPCName(u"another name"_s);
    QVERIFY(receiver.isListening());
    QVERIFY(receiver.socketPath() != before);
    QCOMPARE(modeOf(before), mode_t(0));
    QVERIFY(S_ISSOCK(modeOf(receiver.socketPath())));
}

void TestSimpleIPC::keepsItsFilesFromOtherUsers()
{
    TssSimpleIPC receiver;
    receiver.Listen();
    QVERIFY(receiver.socketPath().startsWith(m_runtime->path() + u'/'));
    QCOMPARE(modeOf(receiver.socketPath()) & 077, mode_t(0));

    // A runtime folder that others may enter is not used; a private one in the cache is.
    QTemporaryDir cache;
    QVERIFY(chmod(QFile::encodeName(m_runtime->path()).constData(), 0755) == 0);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString moved = InstanceFilePath(InstanceName, u".lock"_s);
    qunsetenv("XDG_CACHE_HOME");
    QVERIFY(moved.startsWith(cache.path() + u"/morvane/"_s));
    QCOMPARE(modeOf(cache.path() + u"/morvane"_s) & 0777, mode_t(0700));
}

void TestSimpleIPC::aChannelThatCannotListenRaises()
{
    TssSimpleIPC receiver;
    QVERIFY(QDir().mkpath(receiver.socketPath())); // a folder where the socket would go
    try {
        receiver.Listen();
        QFAIL("listening over a folder succeeded");
    } catch (const MorvaneError& error) {
        QCOMPARE(error.message(), TssSimpleIPC::kListenFailure);
    }
    QVERIFY(!receiver.isListening());
}

QTEST_GUILESS_MAIN(TestSimpleIPC)
#include "TestSimpleIPC.moc"
