#include "app/FilesTableSort.h"

#include "app/FilesTableModel.h"
#include "metatags/MetaTagExpansion.h"
#include "util/LocaleText.h"
#include "util/NumberFormats.h"
#include "util/Threads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <thread>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whole seconds: times less than a second apart that fall in the same second are equal,
// and unlike a comparison of differences the key orders strictly.
qint64 WholeSeconds(TDateTime time) { return qint64(std::floor(std::round(time * 86400000.0) / 1000.0)); }

// Below this many rows the keys are made on the calling thread alone.
constexpr size_t kRowsForThreads = 50'000;

/// The rows with their keys, made on several threads for a long table (keys that are
/// costly to make, such as the locale's, are most of a sort's time).
template <typename Key, typename KeyOf>
std::vector<std::pair<Key, TRenFile*>> KeyedRows(const std::vector<TRenFile*>& rows, KeyOf keyOf,
                                                 bool costlyKeys)
{
    const auto keyRange = [&](size_t begin, size_t end) {
        std::vector<std::pair<Key, TRenFile*>> keyed;
        keyed.reserve(end - begin);
        for (size_t i = begin; i < end; ++i)
            keyed.emplace_back(keyOf(*rows[i]), rows[i]);
        return keyed;
    };
    const size_t threads = !costlyKeys || rows.size() < kRowsForThreads
                               ? 1
                               : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    if (threads == 1)
        return keyRange(0, rows.size());
    std::vector<std::vector<std::pair<Key, TRenFile*>>> parts(threads);
    const size_t chunk = (rows.size() + threads - 1) / threads;
    // Parts go to whichever thread asks next, so that the calling thread makes those of
    // threads that could not be started.
    std::atomic<size_t> nextPart = 0;
    const auto work = [&] {
        for (size_t t = nextPart++; t < threads; t = nextPart++)
            parts[t] = keyRange(std::min(rows.size(), t * chunk), std::min(rows.size(), (t + 1) * chunk));
    };
    std::vector<std::thread> workers = StartThreads(unsigned(threads - 1), work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    std::vector<std::pair<Key, TRenFile*>> keyed = std::move(parts[0]);
    keyed.reserve(rows.size());
    for (size_t t = 1; t < threads; ++t)
        std::move(parts[t].begin(), parts[t].end(), std::back_inserter(keyed));
    return keyed;
}

template <typename Key, typename KeyOf, typename Less>
void SortByKey(std::vector<TRenFile*>& rows, KeyOf keyOf, Less less, Qt::SortOrder order)
{
    std::vector<std::pair<Key, TRenFile*>> keyed = KeyedRows<Key>(rows, keyOf, !std::is_arithmetic_v<Key>);
    if (order == Qt::AscendingOrder)
        std::sort(keyed.begin(), keyed.end(),
                  [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    else
        std::sort(keyed.begin(), keyed.end(),
                  [&](const auto& a, const auto& b) { return less(b.first, a.first); });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

template <typename KeyOf>
void SortByNumber(std::vector<TRenFile*>& rows, KeyOf keyOf, Qt::SortOrder order)
{
    SortByKey<qint64>(rows, keyOf, std::less<qint64>(), order);
}

template <typename TextOf>
void SortByText(std::vector<TRenFile*>& rows, TextOf textOf, Qt::SortOrder order,
                NameOrder nameOrder = NameOrder::Listing)
{
    // One key per row: comparing texts afresh each time costs a million rows seconds.
    SortByKey<LocaleSortKey>(
        rows, [&](TRenFile& entry) { return LocaleSortKey(textOf(entry), nameOrder); },
        [](const LocaleSortKey& a, const LocaleSortKey& b) { return a.compare(b) < 0; }, order);
}

} // namespace

void SortRows(std::vector<TRenFile*>& rows, int column, Qt::SortOrder order, NameOrder nameOrder)
{
    switch (column) {
    case fcState:
        SortByNumber(
            rows, [](TRenFile& e) { return qint64(e.State); }, order);
        break;
    case fcPath:
        SortByText(
            rows, [](TRenFile& e) { return e.GetFullPath(); }, order, nameOrder);
        break;
    case fcFolder:
        SortByText(
            rows, [](TRenFile& e) { return e.GetFolder(); }, order, nameOrder);
        break;
    case fcName:
        SortByText(
            rows, [](TRenFile& e) { return e.GetName(); }, order, nameOrder);
        break;
    case fcNewName:
        SortByText(
            rows, [](TRenFile& e) { return e.GetNewName(); }, order, nameOrder);
        break;
    case fcSize:
        SortByNumber(
            rows, [](TRenFile& e) { return e.GetSize(); }, order);
        break;
    case fcCreated:
        SortByNumber(
            rows, [](TRenFile& e) { return WholeSeconds(e.GetCreated()); }, order);
        break;
    case fcModified:
        SortByNumber(
            rows, [](TRenFile& e) { return WholeSeconds(e.GetModified()); }, order);
        break;
    case fcExtension:
        SortByText(
            rows, [](TRenFile& e) { return e.GetExtension(); }, order);
        break;
    case fcNameDigits:
        SortByNumber(
            rows, [](TRenFile& e) { return DigitsToInt64(e.GetName()); }, order);
        break;
    case fcPathDigits:
        SortByNumber(
            rows, [](TRenFile& e) { return DigitsToInt64(e.GetFullPath()); }, order);
        break;
    case fcNameLength:
        SortByNumber(
            rows, [](TRenFile& e) { return qint64(e.GetName().size()); }, order);
        break;
    case fcNewNameLength:
        SortByNumber(
            rows, [](TRenFile& e) { return qint64(e.GetNewName().size()); }, order);
        break;
    default: break;
    }
}

void SortRowsByMetaTag(std::vector<TRenFile*>& rows, TMetaTagType tag, const MetaTagOptions& options,
                       Qt::SortOrder order)
{
    // Dates as digits from the year down, which the natural order puts in time order.
    MetaTagOptions sortable = options;
    sortable.DateTimeFormat = u"yyyymmddhhnnsszzz"_s;
    SortByText(
        rows, [&](TRenFile& e) { return MetaTagValue(e.GetFullPath(), tag, sortable); }, order,
        NameOrder::Natural);
}
