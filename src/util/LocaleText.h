#pragma once

#include <QChar>
#include <QStringView>

// The user locale's text services: whole-text comparison with and without regard
// to case, and the character classes that rules and scripts test names with.

/// Equal by the user locale's comparison (canonically equivalent texts are equal).
bool LocaleTextEqual(QStringView a, QStringView b);
/// Equal by the user locale's comparison that ignores case.
bool LocaleTextEqualIgnoringCase(QStringView a, QStringView b);
/// The locale's ordering, for sorting: negative, zero or positive.
int LocaleCompareText(QStringView a, QStringView b);
int LocaleCompareTextIgnoringCase(QStringView a, QStringView b);

bool IsLocaleLetter(QChar c);
bool IsLocaleDigit(QChar c);
bool IsLocaleLetterOrDigit(QChar c);
bool IsLocaleUpper(QChar c);
bool IsLocaleLower(QChar c);
