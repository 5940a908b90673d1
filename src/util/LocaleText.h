#pragma once

#include <QChar>
#include <QStringView>

// The user locale's text services: whole-text comparison with and without regard
// to case, and the character classes that rules and scripts test names with.

/// Equal by the user locale's comparison (canonically equivalent texts are equal).
bool LocaleTextEqual(QStringView a, QStringView b);
/// Equal by the user locale's comparison that ignores case.
bool LocaleTextEqualIgnoringCase(QStringView a, QStringView b);
/// True when the locale compares this text with any other text for which this is
/// true by plain equality (ignoring case by simple case folding on request), so
/// that QString's own search may stand in for a scan with the comparisons above.
bool IsPlainLocaleText(QStringView text);

/// The locale's ordering, for sorting and scripts: -1, 0 or 1.
int LocaleCompareText(QStringView a, QStringView b);
int LocaleCompareTextIgnoringCase(QStringView a, QStringView b);

// Character classes of one UTF-16 code unit.
bool IsLocaleLetter(QChar c);
bool IsLocaleDigit(QChar c); // decimal digits of any script
bool IsLocaleLetterOrDigit(QChar c);
bool IsLocaleUpper(QChar c);
bool IsLocaleLower(QChar c);
bool IsLocaleSpace(QChar c);    // blanks, tabs, line and page breaks
bool IsLocaleBlank(QChar c);    // a space or a tab
bool IsLocalePunct(QChar c);    // punctuation and symbols
bool IsLocaleControl(QChar c);
bool IsLocaleHexDigit(QChar c); // 0-9, A-F, a-f
