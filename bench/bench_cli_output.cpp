// The command-line output of 1,000,000 entries (1,000 folders of 1,000 files) in
// lines, beside writing the same bytes already made: the goal is 1M lines in 0.2 s.
//   bench_cli_output [--benchmark_...]
#include "cli/CliOutput.h"
#include "core/TRenFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 1000;

const TRenFiles& Entries()
{
    static TRenFiles files;
    if (files.Count() == 0) {
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = u"/home/user/Фото/folder%1/"_s.arg(f, 4, 10, QChar(u'0'));
            for (int i = 0; i < kFilesPerFolder; ++i) {
                TRenFile* entry = files.AddFile(folder, u"photo_%1.jpg"_s.arg(i, 7, 10, QChar(u'0')),
                                                ItemStat{.kind = ItemKind::File});
                entry->SetNewName(u"Фото %1.jpg"_s.arg(i));
                entry->State = rsValid;
            }
        }
    }
    return files;
}

void BM_WriteLines(benchmark::State& state)
{
    const TRenFiles& files = Entries();
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state)
        WriteEntries(sink, files, CliFormat::Lines);
    std::fclose(sink);
    state.counters["lines/s"] =
        benchmark::Counter(double(files.Count()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WriteMadeBytes(benchmark::State& state)
{
    const TRenFiles& files = Entries();
    char* text = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&text, &size);
    WriteEntries(memory, files, CliFormat::Lines);
    std::fclose(memory);
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (size_t at = 0; at < size; at += 1 << 20)
            std::fwrite(text + at, 1, std::min<size_t>(1 << 20, size - at), sink);
    }
    std::fclose(sink);
    std::free(text);
    state.counters["lines/s"] =
        benchmark::Counter(double(files.Count()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_WriteLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WriteMadeBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
