#include "TestFiles.h"

#include "util/FileNameCodec.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

QString WriteTestFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        QTest::qFail("cannot write a test file", __FILE__, __LINE__);
    return path;
}

QString MakeUnopenableFile(const QString& folder, const QString& name)
{
    const QString path = folder + u'/' + name;
    const QByteArray encoded = EncodeFileName(path);
    sockaddr_un address{};
    if (size_t(encoded.size()) >= sizeof(address.sun_path))
        return QString();
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return QString();
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd); // the socket file stays behind
    return bound ? path : QString();
}
