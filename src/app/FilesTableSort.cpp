#include "app/FilesTableSort.h"

#include "app/FilesTableModel.h"
#include "util/LocaleText.h"
#include "util/NumberFormats.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole seconds: times less than a second apart that fall in the same second are equal,
// and unlike a comparison of differences the key orders strictly.
qint64 WholeSeconds(TDateTime time)
{
    return qint64(std::floor(std::round(time * 86400000.0) / 1000.0));
}

template <typename Key, typename KeyOf, typename Less>
void SortByKey(std::vector<TRenFile*>& rows, KeyOf keyOf, Less less, Qt::SortOrder order)
{
    std::vector<std::pair<Key, TRenFile*>> keyed;
    keyed.reserve(rows.size());
    for (TRenFile* entry : rows)
        keyed.emplace_back(keyOf(*entry), entry);
    if (order == Qt::AscendingOrder)
        std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    else
        std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(b.first, a.first); });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

template <typename KeyOf>
void SortByNumber(std::vector<TRenFile*>& rows, KeyOf keyOf, Qt::SortOrder order)
{
    SortByKey<qint64>(rows, keyOf, std::less<qint64>(), order);
}

template <typename TextOf>
void SortByText(std::vector<TRenFile*>& rows, TextOf textOf, Qt::SortOrder order)
{
    SortByKey<QString>(rows, textOf,
                       [](const QString& a, const QString& b) { return LocaleCompareTextIgnoringCase(a, b) < 0; },
                       order);
}

} // namespace

void SortRows(std::vector<TRenFile*>& rows, int column, Qt::SortOrder order)
{
    switch (column) {
    case fcState: SortByNumber(rows, [](TRenFile& e) { return qint64(e.State); }, order); break;
    case fcPath: SortByText(rows, [](TRenFile& e) { return e.GetFullPath(); }, order); break;
    case fcFolder: SortByText(rows, [](TRenFile& e) { return e.GetFolder(); }, order); break;
    case fcName: SortByText(rows, [](TRenFile& e) { return e.GetName(); }, order); break;
    case fcNewName: SortByText(rows, [](TRenFile& e) { return e.GetNewName(); }, order); break;
    case fcSize: SortByNumber(rows, [](TRenFile& e) { return e.GetSize(); }, order); break;
    case fcCreated: SortByNumber(rows, [](TRenFile& e) { return WholeSeconds(e.GetCreated()); }, order); break;
    case fcModified: SortByNumber(rows, [](TRenFile& e) { return WholeSeconds(e.GetModified()); }, order); break;
    case fcExtension: SortByText(rows, [](TRenFile& e) { return e.GetExtension(); }, order); break;
    case fcNameDigits: SortByNumber(rows, [](TRenFile& e) { return DigitsToInt64(e.GetName()); }, order); break;
    case fcPathDigits: SortByNumber(rows, [](TRenFile& e) { return DigitsToInt64(e.GetFullPath()); }, order); break;
    case fcNameLength: SortByNumber(rows, [](TRenFile& e) { return qint64(e.GetName().size()); }, order); break;
    case fcNewNameLength:
        SortByNumber(rows, [](TRenFile& e) { return qint64(e.GetNewName().size()); }, order);
        break;
    default: break;
    }
}
