#include "app/TssSimpleIPC.h"

#include "app/Instance.h"
#include "util/MorvaneError.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace {

// On the wire: the receiver greets each connection once it takes messages; a message is its
// kind (0 binary, anything else text) and its byte count as one byte and four little-endian
// bytes, then the bytes; the receiver answers each message once its handler has run.
constexpr char kReady = 'R';
constexpr char kHandled = 'H';
constexpr quint8 kTextKind = 1;
constexpr qsizetype kHeaderBytes = 5;

constexpr int kGreetingWaitMs = 1000;
constexpr int kPollMs = 200;

QString textUpToNul(const QByteArray& data)
{
    QString text;
    text.reserve(data.size() / 2);
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = qFromLittleEndian<char16_t>(data.constData() + i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

const QString TssSimpleIPC::kListenFailure = u"DataCopyIPC object create failed"_s;

TssSimpleIPC::TssSimpleIPC(QObject* owner)
    : QObject(owner), m_name(u"ssSimpleIPC_IPCName"_s), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &TssSimpleIPC::acceptConnections);
}

void TssSimpleIPC::setIPCName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    dropReceiver();
    if (m_server->isListening()) {
        m_server->close();
        Listen();
    }
}

QString TssSimpleIPC::socketPath() const { return InstanceFilePath(m_name, u".socket"_s); }

void TssSimpleIPC::Listen()
{
    if (m_server->isListening())
        return;
    const QString path = socketPath();
    if (!path.isEmpty())
        QLocalServer::removeServer(path);
    // Without a channel a later start would hand its paths to nobody.
    if (path.isEmpty() || !m_server->listen(path))
        throw MorvaneError(kListenFailure);
}

bool TssSimpleIPC::isListening() const { return m_server->isListening(); }

void TssSimpleIPC::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, buffer] { receiveFrom(socket, buffer); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(&kReady, 1);
    }
}

void TssSimpleIPC::receiveFrom(QLocalSocket* socket, const std::shared_ptr<QByteArray>& buffer)
{
    // A handler may run the event loop, and the socket may go meanwhile.
    const QPointer<QLocalSocket> alive(socket);
    const std::shared_ptr<QByteArray> keep(buffer);
    keep->append(socket->readAll());
    while (alive && keep->size() >= kHeaderBytes) {
        const quint8 kind = quint8(keep->at(0));
        const quint32 size = qFromLittleEndian<quint32>(keep->constData() + 1);
        if (size > quint32(kMaxMessageBytes)) {
            socket->abort();
            return;
        }
        if (keep->size() < kHeaderBytes + qsizetype(size))
            return;
        const QByteArray data = keep->mid(kHeaderBytes, size);
        keep->remove(0, kHeaderBytes + size);
        if (kind == 0)
            Q_EMIT OnBinMsgRecieved(this, data);
        else
            Q_EMIT OnTextMsgRecieved(this, textUpToNul(data));
        if (alive)
            socket->write(&kHandled, 1);
    }
}

bool TssSimpleIPC::SendTextMsg(const QString& text)
{
    if (isListening() || !FitsInTextMsg(text))
        return false;
    QByteArray message(kHeaderBytes + (text.size() + 1) * 2, '\0');
    const qsizetype dataBytes = message.size() - kHeaderBytes;
    message[0] = char(kTextKind);
    qToLittleEndian<quint32>(quint32(dataBytes), message.data() + 1);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), message.data() + kHeaderBytes);

    if (!connectToReceiver())
        return false;
    m_receiver->write(message);
    while (m_receiver->bytesToWrite() > 0) {
        if (!m_receiver->waitForBytesWritten(kPollMs)
            && m_receiver->state() != QLocalSocket::ConnectedState) {
            dropReceiver();
            return false;
        }
    }
    // The handler may take long (a large folder being added): wait as long as the receiver is there.
    while (m_receiver->bytesAvailable() < 1) {
        if (!m_receiver->waitForReadyRead(kPollMs) && m_receiver->state() != QLocalSocket::ConnectedState) {
            dropReceiver();
            return false;
        }
    }
    char answer = 0;
    if (!m_receiver->getChar(&answer) || answer != kHandled) {
        dropReceiver();
        return false;
    }
    return true;
}

bool TssSimpleIPC::connectToReceiver()
{
    if (m_receiver && m_receiver->state() == QLocalSocket::ConnectedState)
        return true;
    dropReceiver();
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    m_receiver = new QLocalSocket(this);
    m_receiver->connectToServer(path);
    // Nothing is sent before the greeting, so a receiver too busy to greet can be given up
    // on without leaving a message half delivered.
    char greeting = 0;
    if (!m_receiver->waitForConnected(kGreetingWaitMs)
        || (m_receiver->bytesAvailable() < 1 && !m_receiver->waitForReadyRead(kGreetingWaitMs))
        || !m_receiver->getChar(&greeting) || greeting != kReady) {
        dropReceiver();
        return false;
    }
    return true;
}

void TssSimpleIPC::dropReceiver()
{
    if (!m_receiver)
        return;
    m_receiver->abort();
    delete m_receiver;
    m_receiver = nullptr;
}
