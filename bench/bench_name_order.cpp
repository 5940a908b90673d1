// The natural order of names for sorting the files table by a name column, two ways on the
// same 1,000,000 names (camera, scanner and document names with numbers in them):
//   the locale's collator in its numeric mode, one sort key per name;
//   runs of digits rewritten so that the ordinary collator orders them by value (their
//   count of significant digits first), one sort key per rewritten name.
// Each sorts the names by its keys on one thread, beside the plain keys of the listing order
// for scale; a last line says whether the two natural orders agree. Qt's collator leaves the
// numeric mode out for the C locale, so the program takes the rewritten digits.
//   bench_name_order [--names=N] [--benchmark_...]
#include "util/WideStrings.h"

#include <QCollator>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

long g_names = 1'000'000;

const QStringList& Names()
{
    static const QStringList names = [] {
        QRandomGenerator random(28);
        QStringList made;
        made.reserve(g_names);
        for (long i = 0; i < g_names; ++i) {
            const int n = int(random.bounded(100000));
            switch (i % 5) {
            case 0: made.append(u"IMG_%1.JPG"_s.arg(n, 4, 10, QChar(u'0'))); break;
            case 1: made.append(u"scan %1.png"_s.arg(n % 500)); break;
            case 2: made.append(u"Фото %1 (%2).jpg"_s.arg(n % 2000).arg(n % 7)); break;
            case 3: made.append(u"DSC%1.NEF"_s.arg(n, 5, 10, QChar(u'0'))); break;
            default: made.append(u"report v%1.%2 final %3.pdf"_s.arg(n % 12).arg(n % 30).arg(n)); break;
            }
        }
        return made;
    }();
    return names;
}

QCollator Collator(bool numeric)
{
    QCollator collator{QLocale(u"ru_RU"_s)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(numeric);
    return collator;
}

// Each run of digits as its count of significant digits (itself a count of digits, then
// the digits) and the significant digits, so that plain collation orders runs by value.
QString EncodedDigits(const QString& name)
{
    QString out;
    out.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size();) {
        if (!name[i].isDigit() || name[i].unicode() > 0x7F) {
            out += name[i++];
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && name[end].unicode() >= u'0' && name[end].unicode() <= u'9')
            ++end;
        qsizetype from = i;
        while (from + 1 < end && name[from] == u'0')
            ++from;
        const QString count = QString::number(end - from);
        out += QString::number(count.size()) + count + QStringView(name).sliced(from, end - from);
        i = end;
    }
    return out;
}

enum class Keys { Plain, Numeric, Encoded };

std::vector<int> SortedOrder(Keys keys)
{
    const QStringList& names = Names();
    const QCollator collator = Collator(keys == Keys::Numeric);
    std::vector<std::pair<QCollatorSortKey, int>> keyed;
    keyed.reserve(size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const QString canonical = WideUpperCase(names[i]);
        keyed.emplace_back(collator.sortKey(keys == Keys::Encoded ? EncodedDigits(canonical) : canonical), i);
    }
    std::sort(keyed.begin(), keyed.end(), [&names](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : names[a.second] < names[b.second];
    });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& [key, index] : keyed)
        order.push_back(index);
    return order;
}

void BM_PlainKeys(benchmark::State& state)
{
    Names();
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedOrder(Keys::Plain));
    state.SetItemsProcessed(state.iterations() * g_names);
}

void BM_NumericCollator(benchmark::State& state)
{
    Names();
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedOrder(Keys::Numeric));
    state.SetItemsProcessed(state.iterations() * g_names);
}

void BM_EncodedDigits(benchmark::State& state)
{
    Names();
    for (auto _ : state)
        benchmark::DoNotOptimize(SortedOrder(Keys::Encoded));
    state.SetItemsProcessed(state.iterations() * g_names);
}

BENCHMARK(BM_PlainKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_NumericCollator)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_EncodedDigits)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--names=", 8) == 0)
            g_names = std::atol(argv[i] + 8);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const std::vector<int> numeric = SortedOrder(Keys::Numeric);
    const std::vector<int> encoded = SortedOrder(Keys::Encoded);
    long differ = 0;
    for (size_t i = 0; i < numeric.size(); ++i)
        differ += Names()[numeric[i]] != Names()[encoded[i]];
    std::printf("places where the two orders differ: %ld of %zu\n", differ, numeric.size());
    benchmark::Shutdown();
    return 0;
}
