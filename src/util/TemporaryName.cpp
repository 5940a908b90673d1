#include "util/TemporaryName.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>

QByteArray HiddenTemporaryName(const QByteArray& encodedPath)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const qsizetype slash = encodedPath.lastIndexOf('/');
    // Keep the result within NAME_MAX however long the original name is.
    QByteArray result = encodedPath.left(slash + 1);
    result += '.';
    result += encodedPath.mid(slash + 1).left(200);
    result += ".morvane-";
    for (int i = 0; i < 10; ++i)
        result += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return result;
}

UniqueFd CreateHiddenTemporary(const QByteArray& encodedPath, mode_t mode, QByteArray& name)
{
    UniqueFd fd;
    for (int attempt = 0; attempt < 10 && !fd; ++attempt) {
        name = HiddenTemporaryName(encodedPath);
        fd.reset(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!fd && errno != EEXIST)
            break;
    }
    return fd;
}
