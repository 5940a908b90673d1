#pragma once

#include "cli/CliProgress.h"
#include "core/EngineHost.h"

/// What a run at a terminal says: errors always on standard error, summaries unless
/// quiet, progress when it is a terminal; no question waits for a person. A stop signal
/// presses its stop token.
class CliHost final : public EngineHost
{
public:
    enum class Overwrite { Refuse, Allow };
    enum class Summaries { Tell, Quiet };

    CliHost(Overwrite overwrite, Summaries summaries);

    void Tell(TMessageKind kind, const QString& text) override;
    TAnswer Ask(TMessageKind kind, const QString& text, TQuestionButtons buttons) override;
    void MoveFailed(const TRenFile& entry, const QString& target, int error) override;

    /// A message of the front end itself; a summary is left out when quiet.
    void TellError(const QString& text);
    void TellSummary(const QString& text);
    /// Before anything else goes to the terminal (standard output may be it too).
    void EndProgressLine() { m_progress.Clear(); }

protected:
    void Report(const TPassProgress& progress) override { m_progress.Show(progress); }

private:
    Overwrite m_overwrite;
    Summaries m_summaries;
    CliProgressLine m_progress;
};
