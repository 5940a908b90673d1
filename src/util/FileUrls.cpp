#include "util/FileUrls.h"

#include "util/FileNameCodec.h"

#include <QSysInfo>

QByteArray FileUrl(const QString& path) { return "file://" + EncodeFileName(path).toPercentEncoding("/"); }

std::optional<QString> PathFromFileUrl(QByteArrayView url)
{
    if (!url.startsWith("file://"))
        return std::nullopt;
    QByteArrayView rest = url.sliced(7);
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    const QByteArrayView host = rest.first(slash);
    if (!host.isEmpty() && host != "localhost" && host != QSysInfo::machineHostName().toUtf8())
        return std::nullopt;
    return DecodeFileName(QByteArray::fromPercentEncoding(rest.sliced(slash).toByteArray()));
}
