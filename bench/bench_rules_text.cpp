// Serialize, Translit, RegEx and UserInput, each alone over 100,000 realistic names, as a
// preview runs them: one Prepare, then one Apply per name. Reports names per second.
//   bench_rules_text [--benchmark_...]
#include "rules/TRuleRegEx.h"
#include "rules/TRuleSerialize.h"
#include "rules/TRuleTranslit.h"
#include "rules/TRuleUserInput.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNames = 100000;

const QString kRussianAlphabet =
    u"а=a\r\nб=b\r\nв=v\r\nг=g\r\nд=d\r\nе=e\r\nё=yo\r\nж=zh\r\nз=z\r\nи=i\r\nй=y\r\n"
    u"к=k\r\nл=l\r\nм=m\r\nн=n\r\nо=o\r\nп=p\r\nр=r\r\nс=s\r\nт=t\r\nу=u\r\nф=f\r\n"
    u"х=h\r\nц=ts\r\nч=ch\r\nш=sh\r\nщ=sch\r\nъ=\r\nы=y\r\nь=\r\nэ=e\r\nю=yu\r\nя=ya"_s;

// Camera files, music with Cyrillic titles and office documents, mixed.
const QStringList& sampleNames()
{
    static const QStringList names = [] {
        QStringList list;
        list.reserve(kNames);
        for (int i = 0; i < kNames; ++i) {
            switch (i % 3) {
            case 0: list.append(u"IMG_20231224_%1.JPG"_s.arg(i, 6, 10, QChar(u'0'))); break;
            case 1:
                list.append(u"%1 - Кино - Группа крови (live %2).mp3"_s.arg(i % 20 + 1, 2, 10, QChar(u'0'))
                                .arg(1980 + i % 30));
                break;
            default: list.append(u"Report final v%1 (copy).docx"_s.arg(i % 50)); break;
            }
        }
        return list;
    }();
    return names;
}

void runPasses(benchmark::State& state, TRule& rule)
{
    const QStringList& names = sampleNames();
    for (auto _ : state) {
        rule.Prepare();
        for (const QString& original : names) {
            QString name = original;
            rule.Apply(name, u"/home/user/Pictures/"_s);
            benchmark::DoNotOptimize(name);
        }
    }
    state.counters["names/s"] =
        benchmark::Counter(double(names.size()) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_SerializeIncremental(benchmark::State& state)
{
    TRuleSerialize rule;
    rule.PadToLength = true;
    rule.PadToLengthValue = 6;
    runPasses(state, rule);
}

void BM_SerializeRandomUnique(benchmark::State& state)
{
    TRuleSerialize rule;
    rule.Type = TRuleSerialize::SerializeType::Random;
    rule.Length = 9;
    runPasses(state, rule);
}

void BM_Translit(benchmark::State& state)
{
    TRuleTranslit rule;
    rule.Alphabet = kRussianAlphabet;
    runPasses(state, rule);
}

void BM_RegExSwapGroups(benchmark::State& state)
{
    TRuleRegEx rule;
    rule.Expression = u"^(\\d+) - (.+)$"_s;
    rule.Replace = u"$2 [$1]"_s;
    runPasses(state, rule);
}

void BM_RegExEveryMatch(benchmark::State& state)
{
    TRuleRegEx rule;
    rule.Expression = u"[\\s_]+"_s;
    rule.Replace = u"."_s;
    runPasses(state, rule);
}

void BM_UserInput(benchmark::State& state)
{
    TRuleUserInput rule;
    rule.Items = sampleNames();
    rule.LeaveOriginalExtension = true;
    runPasses(state, rule);
}

} // namespace

BENCHMARK(BM_SerializeIncremental)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeRandomUnique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Translit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegExSwapGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegExEveryMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserInput)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
