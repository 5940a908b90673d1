// Renaming 100,000 files in one folder and back: MoveItem against a bare loop of
// renameat2 calls on the same files.

#include "util/FileMove.h"
#include "util/FileNameCodec.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 100'000;

struct Folder
{
    QTemporaryDir dir{QDir::tempPath() + u"/morvane-bench-XXXXXX"_s};
    std::vector<QString> names;
    std::vector<QString> renamed;

    Folder()
    {
        for (int i = 0; i < kFiles; ++i) {
            names.push_back(dir.path() + u"/IMG_%1.jpg"_s.arg(i, 6, 10, QChar(u'0')));
            renamed.push_back(dir.path() + u"/Holiday %1.jpg"_s.arg(i, 6, 10, QChar(u'0')));
            const int fd =
                open(EncodeFileName(names.back()).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0)
                close(fd);
        }
    }
};

Folder& TheFolder()
{
    static Folder folder;
    return folder;
}

void BM_MoveItemThereAndBack(benchmark::State& state)
{
    Folder& folder = TheFolder();
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            if (MoveItem(folder.names[size_t(i)], folder.renamed[size_t(i)]) != 0)
                state.SkipWithError("rename failed");
        }
        for (int i = kFiles - 1; i >= 0; --i) {
            if (MoveItem(folder.renamed[size_t(i)], folder.names[size_t(i)]) != 0)
                state.SkipWithError("undo failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kFiles);
}

void BM_BareRenameat2ThereAndBack(benchmark::State& state)
{
    Folder& folder = TheFolder();
    std::vector<QByteArray> names;
    std::vector<QByteArray> renamed;
    for (int i = 0; i < kFiles; ++i) {
        names.push_back(EncodeFileName(folder.names[size_t(i)]));
        renamed.push_back(EncodeFileName(folder.renamed[size_t(i)]));
    }
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            if (renameat2(AT_FDCWD, names[size_t(i)].constData(), AT_FDCWD, renamed[size_t(i)].constData(),
                          RENAME_NOREPLACE)
                != 0)
                state.SkipWithError("rename failed");
        }
        for (int i = kFiles - 1; i >= 0; --i) {
            if (renameat2(AT_FDCWD, renamed[size_t(i)].constData(), AT_FDCWD, names[size_t(i)].constData(),
                          RENAME_NOREPLACE)
                != 0)
                state.SkipWithError("undo failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kFiles);
}

BENCHMARK(BM_MoveItemThereAndBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BareRenameat2ThereAndBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
