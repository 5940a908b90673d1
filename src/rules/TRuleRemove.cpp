#include "rules/TRuleRemove.h"

#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

TRuleRemove::TRuleRemove()
    : TRuleWithConfigKeys(u"Remove"_s, u"Use this rule to remove text from the filenames."_s)
{
}

bool TRuleRemove::Prepare()
{
    m_items = WideSplitString(Text, kItemSeparator.toString());
    return true;
}

QString TRuleRemove::GetStatement()
{
    Prepare();
    return OccurrencesStatement(u"Remove"_s, Which, m_items, nullptr, SkipExtension, CaseSensitive);
}

std::span<const ConfigKey<TRuleRemove>> TRuleRemove::ConfigKeys()
{
    static constexpr ConfigKey<TRuleRemove> keys[] = {
        ConfigKeyOf<&TRuleRemove::Text>(u"Text"),
        ConfigKeyOf<&TRuleRemove::Which>(u"Which", kOccurrencesNames),
        ConfigKeyOf<&TRuleRemove::SkipExtension>(u"SkipExtension"),
        ConfigKeyOf<&TRuleRemove::CaseSensitive>(u"CaseSensitive"),
    };
    return keys;
}

void TRuleRemove::Apply(QString& name, const QString&)
{
    ReplaceItems(name, m_items, {}, Which, SkipExtension,
                 CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
