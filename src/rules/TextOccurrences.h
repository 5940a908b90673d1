#pragma once

#include "rules/ConfigFields.h"

#include <QString>
#include <QStringList>

/// Separates the items of one Remove or Replace rule.
inline constexpr QStringView kItemSeparator = u"*|*";

/// Which occurrences of an item Remove and Replace change (the values are stored).
enum class TOccurrences : quint8 { None = 0, First = 1, Last = 2, All = 3 };
inline constexpr ConfigEnumName kOccurrencesNames[] = {
    {0, u"None"}, {1, u"First"}, {2, u"Last"}, {3, u"All"}};

/// Replaces occurrences of `what` in `text` with `with`, matching each window of
/// length(what) code units by the user locale's comparison. All scans leftwards
/// over the changing text, so an occurrence that a change creates on its left is
/// replaced too ('ab' -> 'b' turns 'aab' into 'b').
void ReplaceOccurrences(QString& text, const QString& what, const QString& with, TOccurrences which,
                        Qt::CaseSensitivity cs);

/// Runs every (what, with) pair over the name in order, each on the result of the
/// previous one; empty find items are skipped and a missing replacement is empty.
/// With skipExtension only the base name is worked on and any folder part is dropped.
void ReplaceItems(QString& name, const QStringList& whatItems, const QStringList& withItems,
                  TOccurrences which, bool skipExtension, Qt::CaseSensitivity cs);

/// The statement of Remove (no withItems) and Replace (withItems, one a find item):
/// verb, occurrences word, the quoted items, then the options.
QString OccurrencesStatement(const QString& verb, TOccurrences which, const QStringList& whatItems,
                             const QStringList* withItems, bool skipExtension, bool caseSensitive);
