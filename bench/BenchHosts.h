#pragma once

// The hosts and table the benchmarks run the engine with.
#include "core/Adding.h"
#include "core/EngineHost.h"

#include <benchmark/benchmark.h>

#include <chrono>

/// Takes every report and looks at the clock, as a window that repaints now and then.
class ClockHost final : public EngineHost
{
public:
    void Tell(TMessageKind, const QString&) override {}
    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::Yes; }
    bool Progress(const TPassProgress& progress) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_shown >= std::chrono::milliseconds(50)) {
            m_shown = now;
            benchmark::DoNotOptimize(progress.done);
        }
        return true;
    }

private:
    std::chrono::steady_clock::time_point m_shown;
};

/// Adding without a table: the list alone.
class NoTable final : public FilesTable
{
public:
    void AddRow(TRenFile&) override {}
};
