#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

/// The named message channel between instances: one local socket per name, in a folder of
/// this user alone. Only the holder of the name's instance lock listens; any other process
/// of the same name may send to it. Each message is its kind and its bytes; the receiver
/// answers once its handler has run, and the sender waits for that answer.
class TssSimpleIPC : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString IPCName READ IPCName WRITE setIPCName)

public:
    /// Nothing longer can be a path, so anything longer is refused unread.
    static constexpr qsizetype kMaxMessageBytes = (4096 + 1) * 2;
    static const QString kListenFailure;

    explicit TssSimpleIPC(QObject* owner = nullptr);

    /// Whether a text is short enough to be sent at all.
    static bool FitsInTextMsg(const QString& text) { return (text.size() + 1) * 2 <= kMaxMessageBytes; }

    QString IPCName() const { return m_name; }
    /// A listening channel moves to the new name at once.
    void setIPCName(const QString& name);

    /// Where the channel of the current name listens.
    QString socketPath() const;

    /// Starts receiving under the current name; for the holder of that name's instance lock
    /// only, which is why a socket file left by a crashed instance may be removed first.
    /// Messages are handled from the event loop. Raises kListenFailure when the channel
    /// cannot listen (so does renaming a listening channel).
    void Listen();
    bool isListening() const;

    /// Sends one text (UTF-16LE, ending in a NUL code unit) to the listening instance and
    /// returns once its handler has run. False when no instance of the name listens or the
    /// receiver went away before answering; a listening channel sends nothing to itself.
    bool SendTextMsg(const QString& text);

Q_SIGNALS:
    /// A text message, read up to its first NUL code unit.
    void OnTextMsgRecieved(TssSimpleIPC* sender, const QString& msgBuf);
    void OnBinMsgRecieved(TssSimpleIPC* sender, const QByteArray& msgBuf);

private:
    void acceptConnections();
    void receiveFrom(QLocalSocket* socket, const std::shared_ptr<QByteArray>& buffer);
    bool connectToReceiver();
    void dropReceiver();

    QString m_name;
    QLocalServer* m_server;
    QLocalSocket* m_receiver = nullptr;
};
