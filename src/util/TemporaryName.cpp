#include "util/TemporaryName.h"

#include <QRandomGenerator>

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
