// Scanning a tree of files: paths alone, paths with their facts, paths with a
// stat per path afterwards, file entries made from the facts, and
// `find -printf '%s %p\n'` on the same tree for comparison. Quick run: 100,000
// files in 100 folders; pass --files=1000000 --folders=1000 for the full size.

#include "core/TRenFiles.h"
#include "util/FileLookups.h"
#include "util/FileNameCodec.h"
#include "util/Scanning.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

long g_files = 100'000;
long g_folders = 100;
QString g_root;

void MakeTree(const QString& root)
{
    const QByteArray base = EncodeFileName(root);
    const long perFolder = g_files / g_folders;
    for (long f = 0; f < g_folders; ++f) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "/folder%04ld", f);
        const QByteArray dir = base + folder;
        mkdir(dir.constData(), 0755);
        for (long i = 0; i < perFolder; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/photo_%07ld.jpg", i);
            const QByteArray file = dir + name;
            const int fd = open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0) {
                if (i % 7 == 0 && write(fd, "data", 4) != 4)
                    std::perror("write");
                close(fd);
            }
        }
    }
}

void BM_WideScanDir(benchmark::State& state)
{
    qsizetype found = 0;
    for (auto _ : state) {
        TStringsArray files;
        WideScanDir(g_root, files, true, false, QString());
        found = files.size();
        benchmark::DoNotOptimize(files.data());
    }
    state.SetItemsProcessed(state.iterations() * found);
}

void BM_ScanAndAddEntries(benchmark::State& state)
{
    qsizetype found = 0;
    for (auto _ : state) {
        TRenFiles list;
        WideScanDirWithFacts(
            g_root,
            [&](const QString& folder, QString&& name, const ItemStat& facts) {
                list.AddFile(folder, std::move(name), facts);
            },
            true, false, QString());
        found = list.Count();
        benchmark::DoNotOptimize(list.TotalSize());
    }
    state.SetItemsProcessed(state.iterations() * found);
}

void BM_ScanAndStat(benchmark::State& state)
{
    qsizetype found = 0;
    for (auto _ : state) {
        TStringsArray files;
        WideScanDir(g_root, files, true, false, QString());
        qint64 total = 0;
        for (const QString& file : std::as_const(files))
            total += StatItem(file)->size;
        found = files.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * found);
}

void BM_ScanWithFacts(benchmark::State& state)
{
    qsizetype found = 0;
    for (auto _ : state) {
        qsizetype files = 0;
        WideScanDirWithFacts(
            g_root, [&](const QString&, QString&& name, const ItemStat&) { files += name.size() > 0; }, true,
            false, QString());
        found = files;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * found);
}

void BM_FindPrintf(benchmark::State& state)
{
    const std::string command = "find '" + g_root.toStdString() + "' -type f -printf '%s %p\\n' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("find failed");
    }
    state.SetItemsProcessed(state.iterations() * g_files);
}

BENCHMARK(BM_WideScanDir)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ScanAndAddEntries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ScanAndStat)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ScanWithFacts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FindPrintf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--files=", 8) == 0)
            g_files = std::atol(argv[i] + 8);
        else if (std::strncmp(argv[i], "--folders=", 10) == 0)
            g_folders = std::max(1L, std::atol(argv[i] + 10));
        else
            rest.push_back(argv[i]);
    }
    QTemporaryDir dir(QDir::tempPath() + u"/morvane-bench-XXXXXX"_s);
    if (!dir.isValid())
        return 1;
    g_root = dir.path();
    std::fprintf(stderr, "creating %ld files in %ld folders under %s\n", g_files, g_folders,
                 qPrintable(g_root));
    MakeTree(g_root);

    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
