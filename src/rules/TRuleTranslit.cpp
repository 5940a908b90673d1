#include "rules/TRuleTranslit.h"

#include "rules/ConfigStrings.h"
#include "util/LocaleText.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The replacement takes its case from the text it replaces: a capital stays a capital,
// and a whole word in capitals stays in capitals.
QString CasedTarget(const QString& target, QChar matchedFirst, QChar following)
{
    if (IsLocaleLower(matchedFirst))
        return WideLowerCase(target);
    if (target.size() < 2 || IsLocaleUpper(following))
        return WideUpperCase(target);
    return WideUpperCase(target.left(1)) % WideLowerCase(target.mid(1));
}

} // namespace

TRuleTranslit::TRuleTranslit()
    : TRule(u"Translit"_s, u"Use this rule to transliterate letters in the filenames from one language into another."_s)
{
}

std::unique_ptr<TRule> TRuleTranslit::Create() const
{
    return std::make_unique<TRuleTranslit>();
}

QString TRuleTranslit::GetStatement()
{
    Prepare();
    // One blank after the verb, none before each pair: "Transliterate а->a, б->b (2 parts)".
    QString statement = u"Transliterate "_s;
    int shown = 0;
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        if (m_sources.at(i).isEmpty() || m_targets.at(i).isEmpty())
            continue;
        statement += m_sources.at(i) % u"->"_s % m_targets.at(i);
        // The separator follows every shown pair but the alphabet's last line, shown or not.
        if (i < m_sources.size() - 1)
            statement += u", "_s;
        ++shown;
    }
    statement += u" ("_s % QString::number(shown) % u" parts)"_s;
    if (SkipExtension)
        statement += u" (skip extension)"_s;
    return statement;
}

QString TRuleTranslit::GetConfig() const
{
    QString config;
    WriteConfigString(config, u"Alphabet"_s, Alphabet);
    WriteConfigInt(config, u"Direction"_s, static_cast<int>(Direction));
    WriteConfigBool(config, u"SkipExtension"_s, SkipExtension);
    return config;
}

bool TRuleTranslit::SetConfig(const QString& config)
{
    Alphabet = ReadConfigString(config, u"Alphabet"_s);
    Direction = static_cast<TranslitDirection>(static_cast<quint8>(ReadConfigInt(config, u"Direction"_s)));
    SkipExtension = ReadConfigBool(config, u"SkipExtension"_s);
    return true;
}

bool TRuleTranslit::Prepare()
{
    m_sources.clear();
    m_targets.clear();
    if (Direction != TranslitDirection::Forward && Direction != TranslitDirection::Backward)
        return true;
    const bool forward = Direction == TranslitDirection::Forward;
    // Lines are not trimmed: blanks belong to the sides, and an empty line is a pair too.
    for (const QString& line : WideSplitString(Alphabet, u"\r\n"_s)) {
        const qsizetype equals = line.indexOf(u'=');
        const QString left = equals < 0 ? line : line.left(equals);
        const QString right = equals < 0 ? QString() : line.mid(equals + 1);
        m_sources.append(forward ? left : right);
        m_targets.append(forward ? right : left);
    }
    return true;
}

void TRuleTranslit::Apply(QString& name, const QString& /*path*/)
{
    if (name.isEmpty() || m_sources.isEmpty())
        return;
    QString text = name;
    QString ext;
    if (SkipExtension) {
        BaseAndExt split = SplitBaseAndExt(name);
        text = std::move(split.base);
        ext = std::move(split.ext);
    }

    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype next = pos + 1;
        for (qsizetype k = 0; k < m_sources.size(); ++k) {
            const QString& source = m_sources.at(k);
            if (source.isEmpty())
                break; // an empty source hides every pair after it
            const qsizetype length = source.size();
            const qsizetype matched = std::min(length, text.size() - pos);
            if (!LocaleTextEqualIgnoringCase(QStringView(text).sliced(pos, matched), source))
                continue;
            const QChar following = pos + length < text.size() ? text.at(pos + length) : QChar();
            const QString target = CasedTarget(m_targets.at(k), text.at(pos), following);
            text.replace(pos, matched, target);
            // After a shorter replacement the scan resumes inside it, never before the start.
            next = std::max<qsizetype>(pos + target.size() - length + 1, 0);
            break;
        }
        if (next >= text.size())
            break;
        pos = next;
    }
    name = text % ext;
}
