#include "rules/TRuleReplace.h"

#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

TRuleReplace::TRuleReplace()
    : TRuleWithConfigKeys(u"Replace"_s, u"Use this rule to replace text in the filenames."_s)
{
}

bool TRuleReplace::Prepare()
{
    // Without a separator in the find text the replacement is taken whole, even
    // when it holds the separator itself.
    if (!TextWhat.contains(kItemSeparator)) {
        m_whatItems = {TextWhat};
        m_withItems = {TextWith};
        return true;
    }
    m_whatItems = WideSplitString(TextWhat, kItemSeparator.toString());
    m_withItems = WideSplitString(TextWith, kItemSeparator.toString());
    while (m_withItems.size() < m_whatItems.size())
        m_withItems.append(QString());
    return true;
}

QString TRuleReplace::GetStatement()
{
    Prepare();
    return OccurrencesStatement(u"Replace"_s, Which, m_whatItems, &m_withItems, SkipExtension, CaseSensitive);
}

std::span<const ConfigKey<TRuleReplace>> TRuleReplace::ConfigKeys()
{
    static constexpr ConfigKey<TRuleReplace> keys[] = {
        ConfigKeyOf<&TRuleReplace::TextWhat>(u"TextWhat"),
        ConfigKeyOf<&TRuleReplace::TextWith>(u"TextWith"),
        ConfigKeyOf<&TRuleReplace::Which>(u"Which", kOccurrencesNames),
        ConfigKeyOf<&TRuleReplace::SkipExtension>(u"SkipExtension"),
        ConfigKeyOf<&TRuleReplace::CaseSensitive>(u"CaseSensitive"),
    };
    return keys;
}

void TRuleReplace::Apply(QString& name, const QString&)
{
    ReplaceItems(name, m_whatItems, m_withItems, Which, SkipExtension,
                 CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
