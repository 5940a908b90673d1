#pragma once

#include "core/EngineHost.h"

#include <QElapsedTimer>

/// One updating line on standard error for a long run: the phase and the entries
/// done of the total. It appears once the run has taken about a second, and only
/// when standard error is a terminal and progress was not turned off.
class CliProgressLine
{
public:
    explicit CliProgressLine(bool wanted);
    ~CliProgressLine();

    void Show(const TPassProgress& progress);
    /// Takes the line off the terminal before anything else is written there.
    void Clear();

private:
    bool m_enabled;
    bool m_shown = false;
    qint64 m_drawnAt = 0;
    QElapsedTimer m_sinceStart;
};
