#include "rules/TRuleRegEx.h"

#include "rules/ConfigStrings.h"
#include "util/Paths.h"

using namespace Qt::Literals::StringLiterals;

TRuleRegEx::TRuleRegEx()
    : TRule(u"RegEx"_s, u"Use this rule to replace text in the filenames using regular expressions."_s)
{
}

std::unique_ptr<TRule> TRuleRegEx::Create() const
{
    return std::make_unique<TRuleRegEx>();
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

QString TRuleRegEx::GetConfig() const
{
    QString config;
    WriteConfigString(config, u"Expression"_s, Expression);
    WriteConfigString(config, u"Replace"_s, Replace);
    WriteConfigBool(config, u"CaseSensitive"_s, CaseSensitive);
    WriteConfigBool(config, u"SkipExtension"_s, SkipExtension);
    return config;
}

bool TRuleRegEx::SetConfig(const QString& config)
{
    Expression = ReadConfigString(config, u"Expression"_s);
    Replace = ReadConfigString(config, u"Replace"_s);
    CaseSensitive = ReadConfigBool(config, u"CaseSensitive"_s);
    SkipExtension = ReadConfigBool(config, u"SkipExtension"_s);
    return true;
}

bool TRuleRegEx::Prepare()
{
    if (!Expression.isEmpty())
        compiledForSettings();
    return true;
}

const TRuleRegEx::Compiled& TRuleRegEx::compiledForSettings()
{
    // Settings may change between passes on the same rule, so the cache checks its key.
    if (!m_compiled || m_compiled->expression != Expression || m_compiled->replace != Replace
        || m_compiled->caseSensitive != CaseSensitive) {
        const auto caseMode = CaseSensitive ? RegExDialect::Case::Sensitive : RegExDialect::Case::Insensitive;
        m_compiled.emplace(Compiled{Expression, Replace, CaseSensitive, RegExDialect(Expression, caseMode),
            RegExTemplate(Replace)});
    }
    return *m_compiled;
}

void TRuleRegEx::Apply(QString& name, const QString& /*path*/)
{
    if (Expression.isEmpty())
        return;
    QString text = name;
    QString ext;
    if (SkipExtension) {
        BaseAndExt split = SplitBaseAndExt(name);
        text = std::move(split.base);
        ext = std::move(split.ext);
    }
    // An invalid expression replaces nothing: the text stays as split.
    const Compiled& compiled = compiledForSettings();
    name = compiled.regex.replace(text, compiled.replacement) % ext;
}
