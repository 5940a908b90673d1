#include "cli/CliProgress.h"

#include "cli/CliSignals.h"

#include <QByteArray>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr qint64 kLongRunMs = 1000;
constexpr qint64 kRedrawMs = 100;

const char* phaseName(TPassKind pass)
{
    switch (pass) {
    case TPassKind::Adding: return "adding";
    case TPassKind::Preview: return "preview";
    case TPassKind::Validation: return "validation";
    case TPassKind::Rename: return "rename";
    case TPassKind::Undo: return "undo";
    }
    return "";
}

void writeToTerminal(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

CliProgressLine::CliProgressLine(bool wanted) : m_enabled(wanted && isatty(STDERR_FILENO) == 1)
{
    m_sinceStart.start();
}

CliProgressLine::~CliProgressLine() { Clear(); }

void CliProgressLine::Show(const TPassProgress& progress)
{
    if (!m_enabled)
        return;
    const qint64 now = m_sinceStart.elapsed();
    if (now < kLongRunMs || (m_shown && now - m_drawnAt < kRedrawMs))
        return;
    QByteArray line =
        "\rmorvane-cli: " + QByteArray(phaseName(progress.pass)) + ' ' + QByteArray::number(progress.done);
    if (progress.total >= 0)
        line += " of " + QByteArray::number(progress.total);
    writeToTerminal(line + "\033[K");
    m_shown = true;
    m_drawnAt = now;
    cli_signals::SetProgressLineShown(true);
}

void CliProgressLine::Clear()
{
    if (!m_shown)
        return;
    writeToTerminal("\r\033[K");
    m_shown = false;
    cli_signals::SetProgressLineShown(false);
}
