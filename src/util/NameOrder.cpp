#include "util/NameOrder.h"

namespace {

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

qsizetype runEnd(QStringView s, qsizetype from)
{
    while (from < s.size() && isDigit(s[from]))
        ++from;
    return from;
}

// Leading zeros do not count toward a number's value; a run of zeros keeps its last one.
qsizetype firstSignificant(QStringView s, qsizetype from, qsizetype end)
{
    while (from + 1 < end && s[from] == u'0')
        ++from;
    return from;
}

int sign(qsizetype difference) { return (difference > 0) - (difference < 0); }

} // namespace

int CompareNamesNaturally(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    int runLengths = 0; // the first pair of equal numbers written with different lengths
    while (i < a.size() && j < b.size()) {
        const QChar x = a[i];
        const QChar y = b[j];
        if (isDigit(x) && isDigit(y)) {
            const qsizetype endA = runEnd(a, i);
            const qsizetype endB = runEnd(b, j);
            const qsizetype fromA = firstSignificant(a, i, endA);
            const qsizetype fromB = firstSignificant(b, j, endB);
            // More significant digits make a larger number; as many compare digit by digit.
            if (const int magnitude = sign((endA - fromA) - (endB - fromB)))
                return magnitude;
            for (qsizetype k = 0; k < endA - fromA; ++k) {
                if (const int digit = sign(a[fromA + k].unicode() - b[fromB + k].unicode()))
                    return digit;
            }
            if (runLengths == 0)
                runLengths = sign((endA - i) - (endB - j));
            i = endA;
            j = endB;
            continue;
        }
        if (x != y) {
            if (const int folded = sign(UpperCaseCodeUnit(x).unicode() - UpperCaseCodeUnit(y).unicode()))
                return folded;
        }
        ++i;
        ++j;
    }
    if (const int rest = sign((a.size() - i) - (b.size() - j)))
        return rest;
    if (runLengths != 0)
        return runLengths;
    // Equal but for letter case: the order of the listing settles it.
    return CompareNames(a, b);
}
