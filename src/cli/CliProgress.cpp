#include "cli/CliProgress.h"

#include "cli/CliSignals.h"
#include "cli/CliText.h"

#include <QByteArray>

#include <cstdio>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kLongRunMs = 1000;
constexpr qint64 kRedrawMs = 100;

const char* phaseName(TPassKind pass)
{
    switch (pass) {
    case TPassKind::Adding: return QT_TRANSLATE_NOOP("CliText", "adding");
    case TPassKind::Preview: return QT_TRANSLATE_NOOP("CliText", "preview");
    case TPassKind::Validation: return QT_TRANSLATE_NOOP("CliText", "validation");
    case TPassKind::Rename: return QT_TRANSLATE_NOOP("CliText", "rename");
    case TPassKind::Undo: return QT_TRANSLATE_NOOP("CliText", "undo");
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
    const QString phase = CliText::tr(phaseName(progress.pass));
    const QString count = progress.total >= 0
                              ? CliText::tr("%1 %2 of %3").arg(phase).arg(progress.done).arg(progress.total)
                              : u"%1 %2"_s.arg(phase).arg(progress.done);
    writeToTerminal("\rmorvane-cli: " + count.toUtf8() + "\033[K");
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
