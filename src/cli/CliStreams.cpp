#include "cli/CliStreams.h"

#include <QStringList>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

int g_outputError = 0;
bool g_errorStreamFailed = false;

} // namespace

void WriteTo(FILE* stream, const QByteArray& bytes)
{
    const bool output = stream == stdout;
    if (output ? g_outputError != 0 : g_errorStreamFailed)
        return;
    errno = 0;
    const bool written = fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
                         && fflush(stream) == 0;
    if (written)
        return;
    if (output)
        g_outputError = errno != 0 ? errno : EIO;
    else
        g_errorStreamFailed = true;
}

int StandardOutputError() { return g_outputError; }

void TellOnStandardError(const QString& text)
{
    QString lines;
    for (const QString& line : QString(text).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts))
        lines += u"morvane-cli: "_s + line + u'\n';
    WriteTo(stderr, lines.toUtf8());
}
