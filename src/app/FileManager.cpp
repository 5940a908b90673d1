#include "app/FileManager.h"

#include "util/FileUrls.h"
#include "util/Paths.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

using namespace Qt::Literals::StringLiterals;

bool ShowFileProperties(const QString& path, const QDBusConnection& bus)
{
    const QString service = u"org.freedesktop.FileManager1"_s;
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon)
        return false;
    const QDBusReply<bool> running = daemon->isServiceRegistered(service);
    if (!(running.isValid() && running.value())) {
        const QDBusReply<QStringList> startable = daemon->activatableServiceNames();
        if (!startable.isValid() || !startable.value().contains(service))
            return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, u"/org/freedesktop/FileManager1"_s, service,
                                                       u"ShowItemProperties"_s);
    call << QStringList{QString::fromLatin1(FileUrl(WideExpandFileName(path)))} << QString();
    call.setAutoStartService(true);
    return bus.send(call);
}
