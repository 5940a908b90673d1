#include "rules/TRuleCase.h"

#include "rules/RuleNameParts.h"

#include <algorithm>

#include "util/LocaleText.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A word starts after anything that is not a letter or digit, except an
// apostrophe inside a word (don't, rock 'n' roll).
bool startsWord(const QString& text, qsizetype i)
{
    const QChar before = text.at(i - 1);
    if (IsLocaleLetterOrDigit(before))
        return false;
    return !(before == u'\'' && i >= 2 && IsLocaleLetterOrDigit(text.at(i - 2)));
}

constexpr ConfigEnumName kStyleNames[] = {
    {0, u"None"},       {1, u"AllLower"},           {2, u"AllUpper"}, {3, u"CapitalizeEveryWord"},
    {4, u"InvertCase"}, {5, u"FirstLetterCapital"},
};

} // namespace

TRuleCase::TRuleCase()
    : TRuleWithConfigKeys(u"Case"_s, u"Use this rule to change the case of the filenames."_s)
{
}

bool TRuleCase::Prepare()
{
    m_fragments.clear();
    m_upperFragments.clear();
    FragmentsText = TrimBlanks(FragmentsText);
    if (FragmentsText.isEmpty())
        ForceCase = false;
    if (ForceCase)
        m_fragments = WideSplitString(FragmentsText, u" "_s);
    for (const QString& fragment : std::as_const(m_fragments))
        m_upperFragments.append(WideUpperCase(fragment));
    return true;
}

QString TRuleCase::GetStatement()
{
    Prepare();
    QString statement;
    switch (What) {
    case Style::AllLower: statement = u"All lower case"_s; break;
    case Style::AllUpper: statement = u"All upper case"_s; break;
    case Style::CapitalizeEveryWord: statement = u"Capitalize every word"_s; break;
    case Style::InvertCase: statement = u"Invert case"_s; break;
    case Style::FirstLetterCapital: statement = u"First letter capital"_s; break;
    case Style::None: break;
    }
    if (SkipExtension && !statement.isEmpty())
        statement += u" (skip extension)";
    if (ExtensionAlwaysLowerCase) {
        if (!statement.isEmpty())
            statement += u", ";
        statement += u"Extension lower case";
    }
    if (ForceCase && !m_fragments.isEmpty()) {
        if (!statement.isEmpty())
            statement += u", ";
        statement += u"Force case fragments";
        for (const QString& fragment : m_fragments)
            statement += u" \"" + fragment + u'"';
    }
    return statement;
}

std::span<const ConfigKey<TRuleCase>> TRuleCase::ConfigKeys()
{
    static constexpr ConfigKey<TRuleCase> keys[] = {
        ConfigKeyOf<&TRuleCase::What>(u"What", kStyleNames),
        ConfigKeyOf<&TRuleCase::SkipExtension>(u"SkipExtension"),
        ConfigKeyOf<&TRuleCase::ExtensionAlwaysLowerCase>(u"ExtensionAlwaysLowerCase"),
        ConfigKeyOf<&TRuleCase::ForceCase>(u"ForceCase"),
        ConfigKeyOf<&TRuleCase::FragmentsText>(u"FragmentsText"),
    };
    return keys;
}

void TRuleCase::changeCase(QString& text) const
{
    // Code unit by code unit in place, as the whole-text mappings would do it.
    switch (What) {
    case Style::AllLower:
        for (QChar& c : text)
            c = LowerCaseCodeUnit(c);
        break;
    case Style::AllUpper:
        for (QChar& c : text)
            c = UpperCaseCodeUnit(c);
        break;
    case Style::CapitalizeEveryWord:
        // A word start is judged on the units before it as they already came out.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar lower = LowerCaseCodeUnit(text.at(i));
            text[i] = i == 0 || startsWord(text, i) ? UpperCaseCodeUnit(lower) : lower;
        }
        break;
    case Style::InvertCase: {
        const QString upper = WideUpperCase(text);
        const QString lower = WideLowerCase(text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (IsLocaleLetter(text.at(i)))
                text[i] = IsLocaleLower(text.at(i)) ? upper.at(i) : lower.at(i);
        }
        break;
    }
    case Style::FirstLetterCapital: {
        text = WideLowerCase(text);
        const auto letter = std::find_if(text.cbegin(), text.cend(), IsLocaleLetter);
        if (letter != text.cend()) {
            const qsizetype i = letter - text.cbegin();
            text[i] = WideUpperCase(text.mid(i, 1)).at(0);
        }
        break;
    }
    case Style::None: break;
    }
}

void TRuleCase::Apply(QString& name, const QString&)
{
    if (name.isEmpty())
        return;
    EditRuleText(name, SkipExtension, [this](QString& text) {
        if (!text.isEmpty())
            changeCase(text);
        if (!ForceCase)
            return;
        // Upper-casing keeps the length, so positions found in the upper-cased
        // text are the text's own; only the first occurrence of each changes.
        const QString upper = WideUpperCase(text);
        for (qsizetype i = 0; i < m_fragments.size(); ++i) {
            const QString& fragment = m_fragments[i];
            if (fragment.isEmpty())
                continue;
            const qsizetype at = upper.indexOf(m_upperFragments[i]);
            if (at >= 0)
                text.replace(at, fragment.size(), fragment);
        }
    });

    if (ExtensionAlwaysLowerCase) {
        const qsizetype extStart = ExtensionStartOrEnd(name);
        name = name.left(extStart) + WideLowerCase(name.sliced(extStart));
    }
}
