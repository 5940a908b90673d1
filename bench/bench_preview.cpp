// Preview of 1,000,000 entries (no disk: the names are made in memory) through a
// six-rule chain with one RegEx and tag expansion on, as the command line runs it:
//   SixRules/threads: Replace, CleanUp, RegEx, Case, Insert, Serialize, on one thread
//             (the goal: 1.5M names/s) and on the machine's (the goal: within 1.3x of
//             FiveRules/0, as Serialize's counter is worked out per chunk);
//   FiveRules/threads: the same without Serialize, on one thread and on the machine's.
//   bench_preview [--benchmark_...]
#include "BenchHosts.h"
#include "core/EngineHost.h"
#include "core/Preview.h"
#include "core/TRenFiles.h"
#include "metatags/MetaTagExpansion.h"
#include "rules/TRuleCase.h"
#include "rules/TRuleCleanUp.h"
#include "rules/TRuleInsert.h"
#include "rules/TRuleRegEx.h"
#include "rules/TRuleReplace.h"
#include "rules/TRuleSerialize.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 1000;

TRenFiles& Entries()
{
    static TRenFiles files;
    if (files.Count() == 0) {
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = u"/home/user/Media/folder%1/"_s.arg(f, 4, 10, QChar(u'0'));
            for (int i = 0; i < kFilesPerFolder; ++i)
                files.AddFile(folder, EntryName(f * kFilesPerFolder + i), ItemStat{.kind = ItemKind::File});
        }
    }
    return files;
}

TRules Chain(bool withSerialize)
{
    TRules rules;
    auto replace = std::make_unique<TRuleReplace>();
    replace->TextWhat = u"IMG_"_s;
    replace->TextWith = u"Photo "_s;
    rules.push_back(std::move(replace));
    auto cleanUp = std::make_unique<TRuleCleanUp>();
    cleanUp->BracketsRound = true;
    cleanUp->SpacesUnderscore = true;
    rules.push_back(std::move(cleanUp));
    auto regEx = std::make_unique<TRuleRegEx>();
    regEx->Expression = u"(\\d{4})(\\d{2})(\\d{2})"_s;
    regEx->Replace = u"$1-$2-$3"_s;
    rules.push_back(std::move(regEx));
    rules.push_back(std::make_unique<TRuleCase>());
    auto insert = std::make_unique<TRuleInsert>();
    insert->Text = u" [x]"_s;
    insert->Where = TRuleInsert::Place::SuffixBeforeExtension;
    rules.push_back(std::move(insert));
    if (withSerialize) {
        auto serialize = std::make_unique<TRuleSerialize>();
        serialize->PadToLength = true;
        serialize->PadToLengthValue = 6;
        rules.push_back(std::move(serialize));
    }
    return rules;
}

void RunPreview(benchmark::State& state, bool withSerialize, int threads)
{
    TRenFiles& files = Entries();
    const MetaTagOptions options;
    const TMetaTagExpander expand = [&options](QString& name, const QString& path) {
        ExpandMetaTags(name, path, options);
    };
    const PreviewSettings settings{.validateOnPreview = false, .realTimeUpdate = false, .threads = threads};
    YesHost host;
    for (auto _ : state)
        PreviewFiles(files, Chain(withSerialize), expand, settings, host);
    state.counters["names/s"] =
        benchmark::Counter(double(files.Count()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SixRules(benchmark::State& state) { RunPreview(state, true, int(state.range(0))); }
void BM_FiveRules(benchmark::State& state) { RunPreview(state, false, int(state.range(0))); }

BENCHMARK(BM_SixRules)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FiveRules)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
