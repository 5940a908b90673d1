// The engine's passes at list scale, each beside what it is measured against
// (preview has bench_preview):
//   validation of 100,000 entries (one lookup each, the duplicate search);
//   adding a tree through FileAdder beside `find -printf '%s %p\n'`, also with a host that
//   takes every progress report and looks at the clock each time, as a window would, and
//   its folders given as paths of their own, each scanned on the reading threads;
//   rename of 10,000 and 100,000 files in one folder and its undo beside a C loop of renameat2.
//   bench_engine [--files=N] [--folders=N] [--benchmark_...]
#include "BenchHosts.h"
#include "core/Adding.h"
#include "core/EngineHost.h"
#include "core/RenamePass.h"
#include "core/TRenFiles.h"
#include "core/ValidationPass.h"
#include "util/FileNameCodec.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEntries = 100'000;
long g_treeFiles = 100'000;
long g_treeFolders = 100;
QString g_tree;       // g_treeFiles files in g_treeFolders folders
QString g_flatFolder; // kEntries files named file_NNNNNN.txt

void BM_Validate(benchmark::State& state)
{
    TRenFiles files;
    const QString folder = g_flatFolder + u'/';
    for (int i = 0; i < kEntries; ++i)
        files.AddFile(folder + u"file_%1.txt"_s.arg(i, 6, 10, QChar(u'0')))->SetNewName(EntryName(i));
    YesHost host;
    for (auto _ : state)
        ValidateEntries(files, &host, int(state.range(0)));
    state.counters["names/s"] =
        benchmark::Counter(double(kEntries) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AddTree(benchmark::State& state)
{
    qsizetype added = 0;
    ClockHost host;
    for (auto _ : state) {
        TRenFiles files;
        NoTable table;
        FileAdder(files, table, FolderSettings{}, state.range(0) ? &host : nullptr).AddPath(g_tree);
        added = files.Count();
        benchmark::DoNotOptimize(files.TotalSize());
    }
    state.counters["files/s"] =
        benchmark::Counter(double(added) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AddFolders(benchmark::State& state)
{
    TStringsArray folders;
    for (long f = 0; f < g_treeFolders; ++f)
        folders.append(g_tree + u"/folder%1"_s.arg(f, 4, 10, QChar(u'0')));
    qsizetype added = 0;
    for (auto _ : state) {
        TRenFiles files;
        NoTable table;
        FileAdder(files, table, FolderSettings{}).AddPaths(folders);
        added = files.Count();
        benchmark::DoNotOptimize(files.TotalSize());
    }
    state.counters["files/s"] =
        benchmark::Counter(double(added) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FindTree(benchmark::State& state)
{
    const std::string command = "find '" + g_tree.toStdString() + "' -type f -printf '%s %p\\n' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("find failed");
    }
    state.counters["files/s"] =
        benchmark::Counter(double(g_treeFiles) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// One iteration renames the first range(0) files of the folder and undoes it: twice
// as many moves.
void BM_RenameAndUndo(benchmark::State& state)
{
    const QString folder = g_flatFolder + u'/';
    const auto count = int(state.range(0));
    YesHost host;
    for (auto _ : state) {
        state.PauseTiming();
        TRenFiles files;
        for (int i = 0; i < count; ++i)
            files.AddFile(folder + u"file_%1.txt"_s.arg(i, 6, 10, QChar(u'0')))
                ->SetNewName(u"renamed_%1.txt"_s.arg(i));
        state.ResumeTiming();
        const TRenameOutcome renamed = RenameFiles(files, RenameSettings{}, host);
        const TUndoOutcome undone = UndoLastRename(files, host);
        if (renamed.renamed != count || undone.undone != count)
            state.SkipWithError("not every file moved");
    }
    state.counters["moves/s"] =
        benchmark::Counter(2.0 * count * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Renameat2Loop(benchmark::State& state)
{
    const QByteArray folder = EncodeFileName(g_flatFolder) + '/';
    const auto count = int(state.range(0));
    std::vector<std::string> from;
    std::vector<std::string> to;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "file_%06d.txt", i);
        from.push_back(folder.toStdString() + name);
        std::snprintf(name, sizeof name, "renamed_%d.txt", i);
        to.push_back(folder.toStdString() + name);
    }
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            renameat2(AT_FDCWD, from[size_t(i)].c_str(), AT_FDCWD, to[size_t(i)].c_str(), RENAME_NOREPLACE);
        for (int i = count - 1; i >= 0; --i)
            renameat2(AT_FDCWD, to[size_t(i)].c_str(), AT_FDCWD, from[size_t(i)].c_str(), RENAME_NOREPLACE);
    }
    state.counters["moves/s"] =
        benchmark::Counter(2.0 * count * double(state.iterations()), benchmark::Counter::kIsRate);
}

void MakeFiles(const QByteArray& folder, long count, const char* pattern)
{
    mkdir(folder.constData(), 0755);
    for (long i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        const QByteArray path = folder + name;
        const int fd = open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
    }
}

BENCHMARK(BM_Validate)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_AddTree)
    ->ArgName("progress")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_AddFolders)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FindTree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RenameAndUndo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Arg(kEntries / 10)
    ->Arg(kEntries);
BENCHMARK(BM_Renameat2Loop)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Arg(kEntries / 10)
    ->Arg(kEntries);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--files=", 8) == 0)
            g_treeFiles = std::atol(argv[i] + 8);
        else if (std::strncmp(argv[i], "--folders=", 10) == 0)
            g_treeFolders = std::max(1L, std::atol(argv[i] + 10));
        else
            rest.push_back(argv[i]);
    }
    QTemporaryDir dir(QDir::tempPath() + u"/morvane-bench-XXXXXX"_s);
    if (!dir.isValid())
        return 1;
    const QByteArray root = EncodeFileName(dir.path());
    g_tree = dir.path() + u"/tree"_s;
    g_flatFolder = dir.path() + u"/flat"_s;
    std::fprintf(stderr, "creating %ld files in %ld folders and %d in one folder\n", g_treeFiles,
                 g_treeFolders, kEntries);
    mkdir(QByteArray(root + "/tree").constData(), 0755);
    for (long f = 0; f < g_treeFolders; ++f) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "/tree/folder%04ld", f);
        MakeFiles(root + folder, g_treeFiles / g_treeFolders, "/photo_%07ld.jpg");
    }
    MakeFiles(root + "/flat", kEntries, "/file_%06ld.txt");

    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
