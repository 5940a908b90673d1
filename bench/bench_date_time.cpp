// File times to local date-times: the program's conversion (zone loaded once)
// against QDateTime's local-time conversion, which re-checks the zone per call
// when TZ is unset.

#include "util/DateTime.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kBase = 1'600'000'000;

void BM_DateTimeFromUnixTime(benchmark::State& state)
{
    qint64 t = kBase;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateTimeFromUnixTime(t, 250'000'000));
        t += 3671;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_QDateTimeToLocal(benchmark::State& state)
{
    qint64 t = kBase;
    for (auto _ : state) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
        benchmark::DoNotOptimize(local.date().day() + local.time().hour());
        t += 3671;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_DateTimeFromUnixTime);
BENCHMARK(BM_QDateTimeToLocal);

} // namespace

BENCHMARK_MAIN();
