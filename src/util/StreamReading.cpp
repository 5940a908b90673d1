#include "util/StreamReading.h"

#include "util/FileNameCodec.h"
#include "util/MorvaneError.h"
#include "util/SystemError.h"
#include "util/UniqueFd.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

QByteArray ReadStreamToEnd(int fd, const QString& what)
{
    constexpr qsizetype kBlock = 1 << 16;
    QByteArray data;
    for (;;) {
        const qsizetype old = data.size();
        data.resize(old + kBlock);
        const ssize_t n = ::read(fd, data.data() + old, size_t(kBlock));
        if (n < 0) {
            const int error = errno;
            data.truncate(old);
            if (error == EINTR)
                continue;
            throw MorvaneError(u"Cannot read %1. %2"_s.arg(what, SystemErrorText(error)));
        }
        data.truncate(old + n);
        if (n == 0)
            return data;
    }
}

QByteArray StreamReadContent(const QString& fileName)
{
    const std::optional<QByteArray> name = SystemPath(fileName);
    const UniqueFd fd(name ? ::open(name->constData(), O_RDONLY | O_CLOEXEC) : -1);
    if (!fd)
        throw MorvaneError(u"Cannot open file \"%1\". %2"_s.arg(fileName, SystemErrorText(errno)));
    return ReadStreamToEnd(fd.get(), u"file \"%1\""_s.arg(fileName));
}
