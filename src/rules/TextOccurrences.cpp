#include "rules/TextOccurrences.h"

#include "rules/RuleNameParts.h"

#include "util/LocaleText.h"
#include "util/Paths.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// p is 0-based; near the end fewer code units than the item remain and nothing matches.
bool matchesAt(const QString& text, qsizetype p, const QString& what, Qt::CaseSensitivity cs)
{
    if (p + what.size() > text.size())
        return false;
    const QStringView window = QStringView(text).mid(p, what.size());
    return cs == Qt::CaseSensitive ? LocaleTextEqual(window, what)
                                   : LocaleTextEqualIgnoringCase(window, what);
}

} // namespace

void ReplaceOccurrences(QString& text, const QString& what, const QString& with, TOccurrences which,
                        Qt::CaseSensitivity cs)
{
    if (what.isEmpty())
        return;
    // With plain texts the locale's comparison is QString's own, and its search
    // finds the same positions as the scan below, only faster.
    const bool plain = IsPlainLocaleText(what) && IsPlainLocaleText(with) && IsPlainLocaleText(text);
    switch (which) {
    case TOccurrences::First: {
        qsizetype p = 0;
        if (plain)
            p = text.indexOf(what, 0, cs);
        else
            while (p < text.size() && !matchesAt(text, p, what, cs))
                ++p;
        if (p >= 0 && p < text.size())
            text.replace(p, what.size(), with);
        break;
    }
    case TOccurrences::Last: {
        qsizetype p = text.size() - 1;
        if (plain)
            p = LastIndexOfPlainText(text, what, p, cs);
        else
            while (p >= 0 && !matchesAt(text, p, what, cs))
                --p;
        if (p >= 0)
            text.replace(p, what.size(), with);
        break;
    }
    case TOccurrences::All:
        // Each step looks at p in the text as the changes so far left it.
        for (qsizetype p = text.size() - 1; p >= 0; --p) {
            if (plain)
                p = LastIndexOfPlainText(text, what, p, cs);
            else if (!matchesAt(text, p, what, cs))
                continue;
            if (p < 0)
                break;
            text.replace(p, what.size(), with);
        }
        break;
    case TOccurrences::None: break;
    }
}

void ReplaceItems(QString& name, const QStringList& whatItems, const QStringList& withItems,
                  TOccurrences which, bool skipExtension, Qt::CaseSensitivity cs)
{
    if (whatItems.isEmpty())
        return;
    EditRuleText(name, skipExtension, [&](QString& text) {
        for (qsizetype i = 0; i < whatItems.size(); ++i)
            ReplaceOccurrences(text, whatItems[i], withItems.value(i), which, cs);
    });
}

static QString occurrencesWord(TOccurrences which)
{
    switch (which) {
    case TOccurrences::First: return u" first"_s;
    case TOccurrences::Last: return u" last"_s;
    case TOccurrences::All: return u" all"_s;
    case TOccurrences::None: break;
    }
    return {};
}

QString OccurrencesStatement(const QString& verb, TOccurrences which, const QStringList& whatItems,
                             const QStringList* withItems, bool skipExtension, bool caseSensitive)
{
    QString statement = verb + occurrencesWord(which);
    for (qsizetype i = 0; i < whatItems.size(); ++i) {
        statement += u" \"" + whatItems[i] + u'"';
        if (withItems)
            statement += u" with \"" + withItems->value(i) + u'"';
        if (i + 1 < whatItems.size())
            statement += u',';
    }
    if (skipExtension)
        statement += u" (skip extension)";
    if (caseSensitive)
        statement += u" (case sensitive)";
    return statement;
}
