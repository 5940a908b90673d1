#include "rules/TRuleCleanUp.h"

#include "rules/ConfigStrings.h"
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
    : TRule(u"CleanUp"_s, u"Use this rule to clean up the filenames."_s)
{
}

std::unique_ptr<TRule> TRuleCleanUp::Create() const
{
    return std::make_unique<TRuleCleanUp>();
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

QString TRuleCleanUp::GetConfig() const
{
    QString config;
    WriteConfigBool(config, u"BracketsRound"_s, BracketsRound);
    WriteConfigBool(config, u"BracketsSquare"_s, BracketsSquare);
    WriteConfigBool(config, u"BracketsCurvy"_s, BracketsCurvy);
    WriteConfigBool(config, u"SpacesDot"_s, SpacesDot);
    WriteConfigBool(config, u"SpacesComma"_s, SpacesComma);
    WriteConfigBool(config, u"SpacesUnderscore"_s, SpacesUnderscore);
    WriteConfigBool(config, u"SpacesPlus"_s, SpacesPlus);
    WriteConfigBool(config, u"SpacesWeb"_s, SpacesWeb);
    WriteConfigBool(config, u"SpacesSkipVersions"_s, SpacesSkipVersions);
    WriteConfigBool(config, u"SpacesFix"_s, SpacesFix);
    WriteConfigBool(config, u"SkipExtension"_s, SkipExtension);
    return config;
}

bool TRuleCleanUp::SetConfig(const QString& config)
{
    BracketsRound = ReadConfigBool(config, u"BracketsRound"_s);
    BracketsSquare = ReadConfigBool(config, u"BracketsSquare"_s);
    BracketsCurvy = ReadConfigBool(config, u"BracketsCurvy"_s);
    SpacesDot = ReadConfigBool(config, u"SpacesDot"_s);
    SpacesComma = ReadConfigBool(config, u"SpacesComma"_s);
    SpacesUnderscore = ReadConfigBool(config, u"SpacesUnderscore"_s);
    SpacesPlus = ReadConfigBool(config, u"SpacesPlus"_s);
    SpacesWeb = ReadConfigBool(config, u"SpacesWeb"_s);
    SpacesSkipVersions = ReadConfigBool(config, u"SpacesSkipVersions"_s);
    SpacesFix = ReadConfigBool(config, u"SpacesFix"_s);
    SkipExtension = ReadConfigBool(config, u"SkipExtension"_s);
    return true;
}

void TRuleCleanUp::replaceSeparator(QString& text, QStringView separator) const
{
    const qsizetype length = separator.size();
    for (qsizetype a = text.indexOf(separator); a >= 0; a = text.indexOf(separator, a)) {
        const bool betweenDigits = a > 0 && a + length < text.size()
            && IsLocaleDigit(text.at(a - 1)) && IsLocaleDigit(text.at(a + length));
        if (SpacesSkipVersions && betweenDigits) {
            a += 2;
            continue;
        }
        text.replace(a, length, u" "_s);
    }
}

void TRuleCleanUp::Apply(QString& name, const QString&)
{
    QString text = name;
    QString ext;
    if (SkipExtension) {
        BaseAndExt split = SplitBaseAndExt(name);
        text = std::move(split.base);
        ext = std::move(split.ext);
    }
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
    name = text + ext;
}
