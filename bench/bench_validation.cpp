// Validation of the first N entries of a tree (10k, 100k, 1M): names left as they are
// (no lookup needed) and names changed within their folders (one lookup each), to see
// that the cost per entry stays flat as the list grows; the goal is 0.5 s at 1M.
// Warm: the same names again after one untimed pass, as a second preview asks them.
// Cold: names the kernel was never asked for (a new prefix each iteration), as the
// first preview after a change of rules asks them.
//   bench_validation --tree=DIR   (a tree of at least 1M files, e.g. 1,000 x 1,000;
//                                  without it a 100k tree is made in the temp folder)
#include "core/Adding.h"
#include "core/TRenFiles.h"
#include "core/ValidationPass.h"
#include "util/FileNameCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString g_tree;

class NoTable final : public FilesTable
{
public:
    void AddRow(TRenFile&) override {}
};

const TRenFiles& Tree()
{
    static TRenFiles files;
    if (files.Count() == 0) {
        NoTable table;
        FileAdder(files, table, FolderSettings{}).AddPath(g_tree);
    }
    return files;
}

enum class NewNames { Same, Changed, NeverAsked };

void RunValidation(benchmark::State& state, NewNames names)
{
    const TRenFiles& tree = Tree();
    const qsizetype count = std::min<qsizetype>(state.range(0), tree.Count());
    TRenFiles files;
    for (qsizetype i = 0; i < count; ++i) {
        const TRenFile& source = *tree.Items(i);
        TRenFile* entry =
            files.AddFile(source.GetFolder(), QString(source.GetName()), ItemStat{.kind = ItemKind::File});
        entry->SetNewName(names == NewNames::Same ? source.GetName() : u"x_"_s + source.GetName());
    }
    if (names != NewNames::NeverAsked)
        ValidateEntries(files, nullptr, int(state.range(1)));
    int round = 0;
    for (auto _ : state) {
        if (names == NewNames::NeverAsked) {
            state.PauseTiming();
            const QString prefix = u"cold%1_%2_"_s.arg(QCoreApplication::applicationPid()).arg(++round);
            for (const auto& entry : files)
                entry->SetNewName(prefix + entry->GetName());
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(ValidateEntries(files, nullptr, int(state.range(1))).allValid);
    }
    state.counters["entries/s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ValidateSameNames(benchmark::State& state) { RunValidation(state, NewNames::Same); }
void BM_ValidateNewNames(benchmark::State& state) { RunValidation(state, NewNames::Changed); }
void BM_ValidateNewNamesCold(benchmark::State& state) { RunValidation(state, NewNames::NeverAsked); }

// Three sizes, each on one thread and on the machine's.
void SizesAndThreads(benchmark::internal::Benchmark* cases)
{
    cases->ArgNames({"entries", "threads"})
        ->ArgsProduct({{10'000, 100'000, 1'000'000}, {1, 0}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Warm figures over two seconds of passes; cold ones five passes, each with new names.
BENCHMARK(BM_ValidateSameNames)->Apply(SizesAndThreads)->MinTime(2.0);
BENCHMARK(BM_ValidateNewNames)->Apply(SizesAndThreads)->MinTime(2.0);
BENCHMARK(BM_ValidateNewNamesCold)->Apply(SizesAndThreads)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--tree=", 7) == 0)
            g_tree = QString::fromLocal8Bit(argv[i] + 7);
        else
            rest.push_back(argv[i]);
    }
    QTemporaryDir dir(QDir::tempPath() + u"/morvane-bench-XXXXXX"_s);
    if (g_tree.isEmpty()) {
        g_tree = dir.path();
        for (int f = 0; f < 100; ++f) {
            const QByteArray folder = EncodeFileName(g_tree) + "/folder" + QByteArray::number(f);
            mkdir(folder.constData(), 0755);
            for (int i = 0; i < 1000; ++i) {
                const int fd =
                    open(QByteArray(folder + "/photo_" + QByteArray::number(i) + ".jpg").constData(),
                         O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                if (fd >= 0)
                    close(fd);
            }
        }
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
