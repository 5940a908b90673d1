#include "rules/TRuleRegEx.h"

#include "rules/RuleNameParts.h"

#include "util/Paths.h"

using namespace Qt::Literals::StringLiterals;

TRuleRegEx::TRuleRegEx()
    : TRuleWithConfigKeys(u"RegEx"_s,
                          u"Use this rule to replace text in the filenames using regular expressions."_s)
{
}

QString TRuleRegEx::GetStatement()
{
    QString statement = u"Replace pattern \""_s % Expression % u"\" with \""_s % Replace % u'"';
    if (CaseSensitive)
        statement += u" case-sensitive"_s;
    if (SkipExtension)
        statement += u" (skip extension)"_s;
    return statement;
}

std::span<const ConfigKey<TRuleRegEx>> TRuleRegEx::ConfigKeys()
{
    static constexpr ConfigKey<TRuleRegEx> keys[] = {
        ConfigKeyOf<&TRuleRegEx::Expression>(u"Expression"),
        ConfigKeyOf<&TRuleRegEx::Replace>(u"Replace"),
        ConfigKeyOf<&TRuleRegEx::CaseSensitive>(u"CaseSensitive"),
        ConfigKeyOf<&TRuleRegEx::SkipExtension>(u"SkipExtension"),
    };
    return keys;
}

RegExDialect TRuleRegEx::compileExpression() const
{
    return RegExDialect(Expression,
                        CaseSensitive ? RegExDialect::Case::Sensitive : RegExDialect::Case::Insensitive);
}

bool TRuleRegEx::Prepare()
{
    m_compiled.reset();
    if (!Expression.isEmpty())
        m_compiled.emplace(Compiled{compileExpression(), RegExTemplate(Replace)});
    return true;
}

QString TRuleRegEx::SettingsProblem() const
{
    if (Expression.isEmpty())
        return {};
    const RegExDialect regex = compileExpression();
    if (regex.isValid())
        return {};
    return u"the Expression \"%1\" does not compile: %2"_s.arg(Expression, regex.errorString());
}

void TRuleRegEx::Apply(QString& name, const QString& /*path*/)
{
    if (!m_compiled)
        return;
    // An invalid expression replaces nothing: the text stays as it is.
    EditRuleText(name, SkipExtension,
                 [this](QString& text) { text = m_compiled->regex.replace(text, m_compiled->replacement); });
}
