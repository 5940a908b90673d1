#pragma once

#include "util/NameOrder.h"
#include <QChar>

#include <QCollatorSortKey>
#include <QString>
#include <QStringView>

// Text comparison and the character classes that rules and scripts test names
// with. Equality is canonical equivalence, ignoring case by upper-casing each code
// unit as WideUpperCase does; only the ordering is the user locale's.

/// Equal when canonically equivalent (composed and decomposed accents match; width,
/// compatibility and variant forms do not).
bool LocaleTextEqual(QStringView a, QStringView b);
/// Equal after upper-casing both texts, by the same rule.
bool LocaleTextEqualIgnoringCase(QStringView a, QStringView b);
/// True when this text compares with any other text for which this is true by plain
/// equality (ignoring case by QString's own case-insensitive comparison on request),
/// so that QString's search may stand in for a scan with the comparisons above.
bool IsPlainLocaleText(QStringView text);
/// QStringView::lastIndexOf for plain texts (IsPlainLocaleText) and 0 <= from: the last
/// place at or before from where what begins, -1 when none.
qsizetype LastIndexOfPlainText(QStringView text, QStringView what, qsizetype from, Qt::CaseSensitivity cs);

/// The user locale's ordering, for sorting and scripts: -1, 0 or 1; 0 only for
/// texts that are equal by the comparisons above.
int LocaleCompareText(QStringView a, QStringView b);
int LocaleCompareTextIgnoringCase(QStringView a, QStringView b);

/// A text prepared once for sorting many: keys compare as LocaleCompareTextIgnoringCase
/// compares their texts, at a fraction of its cost; in the natural order, runs of digits
/// compare by value first. Keys may be made on several threads at once and compared on any.
class LocaleSortKey
{
public:
    explicit LocaleSortKey(QStringView text, NameOrder order = NameOrder::Listing);
    int compare(const LocaleSortKey& other) const;

private:
    QString m_canonical;
    QCollatorSortKey m_collation;
};

// Character classes of one UTF-16 code unit; the most used are inline, as rules test
// every unit of every name with them.
inline bool IsLocaleLetter(QChar c) { return c.isLetter(); }
inline bool IsLocaleDigit(QChar c) { return c.isDigit(); } // decimal digits of any script
inline bool IsLocaleLetterOrDigit(QChar c) { return c.isLetter() || c.isDigit(); }
inline bool IsLocaleUpper(QChar c) { return c.isUpper(); }
inline bool IsLocaleLower(QChar c) { return c.isLower(); }
bool IsLocaleSpace(QChar c); // blanks, tabs, line and page breaks
bool IsLocaleBlank(QChar c); // a space or a tab
bool IsLocalePunct(QChar c); // punctuation and symbols
bool IsLocaleControl(QChar c);
bool IsLocaleHexDigit(QChar c); // 0-9, A-F, a-f
/// The value of a hex digit (0-9, A-F, a-f); -1 for any other character.
int HexDigitValue(QChar c);
