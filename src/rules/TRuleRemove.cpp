#include "rules/TRuleRemove.h"

#include "rules/ConfigStrings.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

TRuleRemove::TRuleRemove()
    : TRule(u"Remove"_s, u"Use this rule to remove text from the filenames."_s)
{
}

std::unique_ptr<TRule> TRuleRemove::Create() const
{
    return std::make_unique<TRuleRemove>();
}

bool TRuleRemove::Prepare()
{
    m_items = WideSplitString(Text, kItemSeparator.toString());
    return true;
}

QString TRuleRemove::GetStatement()
{
    Prepare();
    QString statement = u"Remove"_s + OccurrencesWord(Which);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        statement += u" \"" + m_items[i] + u'"';
        if (i + 1 < m_items.size())
            statement += u',';
    }
    if (SkipExtension)
        statement += u" (skip extension)";
    if (CaseSensitive)
        statement += u" (case sensitive)";
    return statement;
}

QString TRuleRemove::GetConfig() const
{
    QString config;
    WriteConfigString(config, u"Text"_s, Text);
    WriteConfigInt(config, u"Which"_s, int(Which));
    WriteConfigBool(config, u"SkipExtension"_s, SkipExtension);
    WriteConfigBool(config, u"CaseSensitive"_s, CaseSensitive);
    return config;
}

bool TRuleRemove::SetConfig(const QString& config)
{
    Text = ReadConfigString(config, u"Text"_s);
    Which = TOccurrences(ReadConfigInt(config, u"Which"_s));
    SkipExtension = ReadConfigBool(config, u"SkipExtension"_s);
    CaseSensitive = ReadConfigBool(config, u"CaseSensitive"_s);
    return true;
}

void TRuleRemove::Apply(QString& name, const QString&)
{
    ReplaceItems(name, m_items, {}, Which, SkipExtension,
                 CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
