// Planning a million entries, and what the journal adds to a 100,000-entry pass
// against a bare loop of renameat2 calls on the same files.

#include "core/EngineHost.h"
#include "core/RenamePass.h"
#include "core/RenamePlan.h"
#include "core/TRenFiles.h"
#include "util/FileNameCodec.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

/// A million entries in a thousand folders, each folder's files shifted up by one,
/// every tenth folder a cycle.
std::vector<TPlanEntry> MillionEntries()
{
    std::vector<TPlanEntry> entries;
    entries.reserve(1'000'000);
    for (int folder = 0; folder < 1000; ++folder) {
        const QString base = u"/home/user/Pictures/Holiday %1/"_s.arg(folder);
        const bool cycle = folder % 10 == 0;
        for (int i = 0; i < 1000; ++i) {
            const int next = cycle ? (i + 1) % 1000 : i + 1;
            entries.push_back({base + u"IMG_%1.jpg"_s.arg(i, 4, 10, QChar(u'0')),
                               base + u"IMG_%1.jpg"_s.arg(next, 4, 10, QChar(u'0'))});
        }
    }
    return entries;
}

void BM_PlanAMillionEntries(benchmark::State& state)
{
    const std::vector<TPlanEntry> entries = MillionEntries();
    for (auto _ : state) {
        TRenamePlan plan = PlanRenames(entries, ExactPathKey, u"t"_s);
        benchmark::DoNotOptimize(plan.moves.data());
    }
    state.SetItemsProcessed(state.iterations() * qint64(entries.size()));
}

constexpr int kFiles = 100'000;

struct Folder
{
    QTemporaryDir dir{QDir::tempPath() + u"/morvane-bench-XXXXXX"_s};
    QTemporaryDir stateDir{QDir::tempPath() + u"/morvane-bench-state-XXXXXX"_s};
    std::vector<QString> names;
    std::vector<QString> renamed;

    Folder()
    {
        for (int i = 0; i < kFiles; ++i) {
            names.push_back(u"IMG_%1.jpg"_s.arg(i, 6, 10, QChar(u'0')));
            renamed.push_back(u"Holiday %1.jpg"_s.arg(i, 6, 10, QChar(u'0')));
            const int fd = open(EncodeFileName(QString(dir.path() + u'/' + names.back())).constData(),
                                O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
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

class QuietHost final : public EngineHost
{
public:
    void Tell(TMessageKind, const QString&) override {}
    TAnswer Ask(TMessageKind, const QString&, TQuestionButtons) override { return TAnswer::No; }
};

/// One planned pass from the names to the new names (or back), on a fresh list.
void PlannedPass(const Folder& folder, const std::vector<QString>& from, const std::vector<QString>& to,
                 const RenameSettings& settings, benchmark::State& state)
{
    state.PauseTiming();
    TRenFiles files;
    const QString base = folder.dir.path() + u'/';
    for (int i = 0; i < kFiles; ++i)
        files.AddFile(base, QString(from[size_t(i)]), ItemStat{})->SetNewName(to[size_t(i)]);
    QuietHost host;
    state.ResumeTiming();
    if (RenameFiles(files, settings, host).renamed != kFiles)
        state.SkipWithError("rename failed");
}

void PlannedThereAndBack(benchmark::State& state, const RenameSettings& settings)
{
    Folder& folder = TheFolder();
    for (auto _ : state) {
        PlannedPass(folder, folder.names, folder.renamed, settings, state);
        PlannedPass(folder, folder.renamed, folder.names, settings, state);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kFiles);
}

void BM_PlannedPassWithJournal(benchmark::State& state)
{
    RenameSettings settings;
    settings.stateFolder = TheFolder().stateDir.path() + u'/';
    PlannedThereAndBack(state, settings);
}

void BM_PlannedPassWithoutJournal(benchmark::State& state) { PlannedThereAndBack(state, RenameSettings{}); }

void BM_BareRenameat2ThereAndBack(benchmark::State& state)
{
    Folder& folder = TheFolder();
    std::vector<QByteArray> names;
    std::vector<QByteArray> renamed;
    for (int i = 0; i < kFiles; ++i) {
        names.push_back(EncodeFileName(QString(folder.dir.path() + u'/' + folder.names[size_t(i)])));
        renamed.push_back(EncodeFileName(QString(folder.dir.path() + u'/' + folder.renamed[size_t(i)])));
    }
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            if (renameat2(AT_FDCWD, names[size_t(i)].constData(), AT_FDCWD, renamed[size_t(i)].constData(),
                          RENAME_NOREPLACE)
                != 0)
                state.SkipWithError("rename failed");
        }
        for (int i = 0; i < kFiles; ++i) {
            if (renameat2(AT_FDCWD, renamed[size_t(i)].constData(), AT_FDCWD, names[size_t(i)].constData(),
                          RENAME_NOREPLACE)
                != 0)
                state.SkipWithError("undo failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kFiles);
}

} // namespace

BENCHMARK(BM_PlanAMillionEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRenameat2ThereAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlannedPassWithoutJournal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlannedPassWithJournal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
