#pragma once

#include "util/WideStrings.h"

#include <QStringView>

/// How names are put in order where a folder is listed for adding and where the files
/// table sorts by a name column.
enum class NameOrder {
    Listing, // code unit by code unit, as CompareNames
    Natural, // as people read them: "scan 2" before "scan 10"
};

/// Names as people read them: a run of ASCII digits against a run of digits compares by
/// value, and between equal values the shorter run ("1" before "01") comes first; every
/// other unit compares as CompareNames compares it. Exact names settle what is left, so
/// the order is total. Negative, 0 or positive.
int CompareNamesNaturally(QStringView a, QStringView b);

inline int CompareNames(QStringView a, QStringView b, NameOrder order)
{
    return order == NameOrder::Natural ? CompareNamesNaturally(a, b) : CompareNames(a, b);
}

inline bool NameOrderLess(QStringView a, QStringView b, NameOrder order)
{
    return CompareNames(a, b, order) < 0;
}
