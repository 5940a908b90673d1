#pragma once

// The hosts and table the benchmarks run the engine with.
#include "core/Adding.h"
#include "core/EngineHost.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>

/// Answers Yes and shows nothing.
class YesHost final : public EngineHost
{
public:
    void Tell(TMessageKind, const QString&) override {}
    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::Yes; }
};

/// Names of the kinds people rename: camera files, songs, office documents.
inline QString EntryName(int i)
{
    using namespace Qt::Literals::StringLiterals;
    switch (i % 3) {
    case 0: return u"IMG_20231224_%1.JPG"_s.arg(i, 6, 10, QChar(u'0'));
    case 1:
        return u"%1 - Кино - Группа крови (live %2).mp3"_s.arg(i % 20 + 1, 2, 10, QChar(u'0'))
            .arg(1980 + i % 30);
    default: return u"Report_final_v%1 (copy).docx"_s.arg(i);
    }
}

/// Takes every report and looks at the clock, as a window that repaints now and then.
class ClockHost final : public EngineHost
{
public:
    void Tell(TMessageKind, const QString&) override {}
    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::Yes; }

protected:
    void Report(const TPassProgress& progress) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_shown >= std::chrono::milliseconds(50)) {
            m_shown = now;
            benchmark::DoNotOptimize(progress.done);
        }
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
