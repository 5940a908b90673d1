#include "rules/TRuleCleanUp.h"

#include "rules/RuleNameParts.h"

#include "util/LocaleText.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pair is the first opening bracket and the first closing one after it, so
// nested brackets leave a remainder ('a(b(c)d)e' gives 'ad)e').
void removeBracketed(QString& text, QChar open, QChar close)
{
    for (;;) {
        const qsizetype b = text.indexOf(open);
        if (b < 0)
            return;
        const qsizetype c = text.indexOf(close, b + 1);
        if (c < 0)
            return;
        text.remove(b, c - b + 1);
    }
}

void fixSpaces(QString& text)
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ' && kept > 0 && text.at(kept - 1) == u' ')
            continue;
        text[kept++] = text.at(i);
    }
    text.truncate(kept);
    text = TrimBlanks(text);
}

} // namespace

TRuleCleanUp::TRuleCleanUp()
    : TRuleWithConfigKeys(u"CleanUp"_s, u"Use this rule to clean up the filenames."_s)
{
}

QString TRuleCleanUp::GetStatement()
{
    QString statement;
    if (BracketsRound || BracketsSquare || BracketsCurvy) {
        statement = u"Strip out contents of brackets"_s;
        if (BracketsRound)
            statement += u" (..) ";
        if (BracketsSquare)
            statement += u" [..] ";
        if (BracketsCurvy)
            statement += u" {..} ";
    }
    const bool anySeparator = std::any_of(std::begin(kSeparators), std::end(kSeparators),
                                          [this](const Separator& s) { return this->*s.option; });
    if (anySeparator) {
        if (!statement.isEmpty())
            statement += u", ";
        statement += u"Replace with spaces ";
        for (const Separator& separator : kSeparators) {
            if (this->*separator.option)
                statement += u" \"" + separator.text + u"\" ";
        }
        if (SpacesSkipVersions)
            statement += u" (skip versions)";
    }
    if (SpacesFix) {
        if (!statement.isEmpty())
            statement += u", ";
        statement += u"Fix spaces";
    }
    if (SkipExtension)
        statement += u" (skip extension)";
    return statement;
}

std::span<const ConfigKey<TRuleCleanUp>> TRuleCleanUp::ConfigKeys()
{
    static constexpr ConfigKey<TRuleCleanUp> keys[] = {
        ConfigKeyOf<&TRuleCleanUp::BracketsRound>(u"BracketsRound"),
        ConfigKeyOf<&TRuleCleanUp::BracketsSquare>(u"BracketsSquare"),
        ConfigKeyOf<&TRuleCleanUp::BracketsCurvy>(u"BracketsCurvy"),
        ConfigKeyOf<&TRuleCleanUp::SpacesDot>(u"SpacesDot"),
        ConfigKeyOf<&TRuleCleanUp::SpacesComma>(u"SpacesComma"),
        ConfigKeyOf<&TRuleCleanUp::SpacesUnderscore>(u"SpacesUnderscore"),
        ConfigKeyOf<&TRuleCleanUp::SpacesPlus>(u"SpacesPlus"),
        ConfigKeyOf<&TRuleCleanUp::SpacesWeb>(u"SpacesWeb"),
        ConfigKeyOf<&TRuleCleanUp::SpacesSkipVersions>(u"SpacesSkipVersions"),
        ConfigKeyOf<&TRuleCleanUp::SpacesFix>(u"SpacesFix"),
        ConfigKeyOf<&TRuleCleanUp::SkipExtension>(u"SkipExtension"),
    };
    return keys;
}

void TRuleCleanUp::replaceSeparator(QString& text, QStringView separator) const
{
    const qsizetype length = separator.size();
    for (qsizetype a = text.indexOf(separator); a >= 0; a = text.indexOf(separator, a)) {
        const bool betweenDigits = a > 0 && a + length < text.size() && IsLocaleDigit(text.at(a - 1))
                                   && IsLocaleDigit(text.at(a + length));
        if (SpacesSkipVersions && betweenDigits) {
            a += 2;
            continue;
        }
        text.replace(a, length, u" "_s);
    }
}

void TRuleCleanUp::Apply(QString& name, const QString&)
{
    EditRuleText(name, SkipExtension, [this](QString& text) {
        if (BracketsSquare)
            removeBracketed(text, u'[', u']');
        if (BracketsRound)
            removeBracketed(text, u'(', u')');
        if (BracketsCurvy)
            removeBracketed(text, u'{', u'}');
        for (const Separator& separator : kSeparators) {
            if (this->*separator.option)
                replaceSeparator(text, separator.text);
        }
        if (SpacesFix)
            fixSpaces(text);
    });
}
