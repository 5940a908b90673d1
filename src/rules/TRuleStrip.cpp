#include "rules/TRuleStrip.h"

#include "rules/RuleNameParts.h"

#include "util/LocaleText.h"
#include "util/Paths.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TRuleStrip::TRuleStrip()
    : TRuleWithConfigKeys(u"Strip"_s, u"Use this rule to strip sets of charachters from the filenames."_s)
{
}

bool TRuleStrip::Prepare()
{
    m_stripSet.clear();
    if (CheckDigits)
        m_stripSet += DigitsSet;
    if (CheckSymbols)
        m_stripSet += SymbolsSet;
    if (CheckBrackets)
        m_stripSet += BracketsSet;
    if (CheckUserDefined)
        m_stripSet += TextUserDefined;
    m_verdicts.clear();
    return true;
}

QString TRuleStrip::GetStatement()
{
    Prepare();
    QString statement = u"Strip characters \""_s + m_stripSet + u'"';
    if (SkipExtension)
        statement += u" (skip extension)";
    return statement;
}

std::span<const ConfigKey<TRuleStrip>> TRuleStrip::ConfigKeys()
{
    static constexpr ConfigKey<TRuleStrip> keys[] = {
        ConfigKeyOf<&TRuleStrip::CheckDigits>(u"CheckDigits"),
        ConfigKeyOf<&TRuleStrip::CheckSymbols>(u"CheckSymbols"),
        ConfigKeyOf<&TRuleStrip::CheckBrackets>(u"CheckBrackets"),
        ConfigKeyOf<&TRuleStrip::CheckUserDefined>(u"CheckUserDefined"),
        ConfigKeyOf<&TRuleStrip::TextUserDefined>(u"TextUserDefined"),
        ConfigKeyOf<&TRuleStrip::SkipExtension>(u"SkipExtension"),
    };
    return keys;
}

// Each code unit is compared with the set ignoring case by the locale; names
// repeat their characters, so every verdict is taken once per pass.
bool TRuleStrip::isStripped(QChar c)
{
    const auto known = m_verdicts.constFind(c.unicode());
    if (known != m_verdicts.cend())
        return *known;
    const QStringView unit(&c, 1);
    const bool stripped = std::any_of(m_stripSet.cbegin(), m_stripSet.cend(), [&](const QChar& s) {
        return LocaleTextEqualIgnoringCase(unit, QStringView(&s, 1));
    });
    m_verdicts.insert(c.unicode(), stripped);
    return stripped;
}

void TRuleStrip::Apply(QString& name, const QString&)
{
    if (name.isEmpty())
        return;
    // Deleting each set character in turn leaves the same text as deleting every
    // code unit that matches any of them, which takes one pass.
    EditRuleText(name, SkipExtension, [this](QString& text) {
        if (!m_stripSet.isEmpty())
            text.removeIf([this](const QChar& c) { return isStripped(c); });
    });
}
