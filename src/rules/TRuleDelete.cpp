#include "rules/TRuleDelete.h"

#include "rules/RuleNameParts.h"

#include "util/Paths.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

TRuleDelete::TRuleDelete()
    : TRuleWithConfigKeys(u"Delete"_s, u"Use this rule to delete text from the filenames."_s)
{
}

QString TRuleDelete::GetStatement()
{
    QString statement = u"Delete"_s;
    switch (From) {
    case Start::Position: statement += u" from Position " + QString::number(FromPosition); break;
    case Start::Delimiter: statement += u" from Delimiter \"" + FromDelimiter + u'"'; break;
    case Start::None: break;
    }
    switch (Until) {
    case End::Count: statement += u" until Count reached " + QString::number(UntilCount); break;
    case End::TheEnd: statement += u" until the End"; break;
    case End::Delimiter: statement += u" until Delimiter \"" + UntilDelimiter + u'"'; break;
    case End::None: break;
    }
    if (RightToLeft)
        statement += u" (right-to-left)";
    statement += SkipExtension ? u" (skip extension)"_s : u" (do not skip extension)"_s;
    return statement;
}

namespace {

constexpr ConfigEnumName kStartNames[] = {
    {0, u"None"},
    {1, u"Position"},
    {2, u"Delimiter"},
};
constexpr ConfigEnumName kEndNames[] = {
    {0, u"None"},
    {1, u"Count"},
    {2, u"TheEnd"},
    {3, u"Delimiter"},
};

} // namespace

std::span<const ConfigKey<TRuleDelete>> TRuleDelete::ConfigKeys()
{
    static constexpr ConfigKey<TRuleDelete> keys[] = {
        ConfigKeyOf<&TRuleDelete::From>(u"From", kStartNames),
        ConfigKeyOf<&TRuleDelete::Until>(u"Until", kEndNames),
        ConfigKeyOf<&TRuleDelete::FromPosition>(u"FromPosition"),
        ConfigKeyOf<&TRuleDelete::UntilCount>(u"UntilCount"),
        ConfigKeyOf<&TRuleDelete::FromDelimiter>(u"FromDelimiter"),
        ConfigKeyOf<&TRuleDelete::UntilDelimiter>(u"UntilDelimiter"),
        ConfigKeyOf<&TRuleDelete::RightToLeft>(u"RightToLeft"),
        ConfigKeyOf<&TRuleDelete::SkipExtension>(u"SkipExtension"),
    };
    return keys;
}

bool TRuleDelete::Prepare()
{
    m_upperFromDelimiter = WideUpperCase(FromDelimiter);
    m_upperUntilDelimiter = WideUpperCase(UntilDelimiter);
    return true;
}

void TRuleDelete::Apply(QString& name, const QString&)
{
    if (name.isEmpty())
        return;
    // An empty delimiter means the rule cannot act: the name stays exactly as it came.
    if ((From == Start::Delimiter && FromDelimiter.isEmpty())
        || (Until == End::Delimiter && UntilDelimiter.isEmpty()))
        return;

    EditRuleText(name, SkipExtension, [this](QString& text) {
        if (RightToLeft)
            text = WideReverse(text);

        // Positions below are 1-based; 0 or less means "none".
        const QString upperText = WideUpperCase(text);
        qsizetype start = 0;
        if (From == Start::Position)
            start = FromPosition;
        else if (From == Start::Delimiter)
            start = upperText.indexOf(m_upperFromDelimiter) + 1;

        qsizetype count = 0;
        if (start > 0) {
            if (Until == End::Count) {
                count = UntilCount;
            } else if (Until == End::TheEnd) {
                count = text.size() - start + 1;
            } else if (Until == End::Delimiter && start < text.size()) {
                // The stretch ends with the first character of the delimiter.
                const qsizetype d = upperText.indexOf(m_upperUntilDelimiter, start) + 1;
                count = d > 0 ? d - start + 1 : 0;
            }
        }
        if (start > 0 && count > 0 && start <= text.size())
            text.remove(start - 1, count);

        if (RightToLeft)
            text = WideReverse(text);
    });
}
