#include "rules/TRuleTranslit.h"

#include "rules/RuleNameParts.h"

#include "util/LocaleText.h"
#include "util/Paths.h"
#include "util/WideStrings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Windows of up to four code units are packed into a cache key.
constexpr qsizetype kMaxCachedWindow = 4;
constexpr qsizetype kMaxCacheEntries = qsizetype(1) << 18;

// The replacement takes its case from the text it replaces: a capital stays a capital,
// and a whole word in capitals stays in capitals.
QString casedTarget(const QString& target, QChar matchedFirst, QChar following)
{
    if (IsLocaleLower(matchedFirst))
        return WideLowerCase(target);
    if (target.size() < 2 || IsLocaleUpper(following))
        return WideUpperCase(target);
    return WideUpperCase(target.left(1)) % WideLowerCase(target.mid(1));
}

constexpr ConfigEnumName kDirectionNames[] = {
    {1, u"Forward"},
    {2, u"Backward"},
};

} // namespace

TRuleTranslit::TRuleTranslit()
    : TRuleWithConfigKeys(
        u"Translit"_s,
        u"Use this rule to transliterate letters in the filenames from one language into another."_s)
{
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

std::span<const ConfigKey<TRuleTranslit>> TRuleTranslit::ConfigKeys()
{
    static constexpr ConfigKey<TRuleTranslit> keys[] = {
        ConfigKeyOf<&TRuleTranslit::Alphabet>(u"Alphabet"),
        ConfigKeyOf<&TRuleTranslit::Direction>(u"Direction", kDirectionNames),
        ConfigKeyOf<&TRuleTranslit::SkipExtension>(u"SkipExtension"),
    };
    return keys;
}

bool TRuleTranslit::Prepare()
{
    m_sources.clear();
    m_targets.clear();
    m_usablePairs = 0;
    m_longestSource = 0;
    m_matchCache.clear();
    if (Direction != TranslitDirection::Forward && Direction != TranslitDirection::Backward)
        return true;
    const bool forward = Direction == TranslitDirection::Forward;
    // Lines are not trimmed: blanks belong to the sides, and an empty line is a pair too.
    // A hand-edited Config string may end its lines with LF alone.
    for (const QString& line : WideSplitString(WithCrLfLineBreaks(Alphabet), u"\r\n"_s)) {
        const qsizetype equals = line.indexOf(u'=');
        const QString left = equals < 0 ? line : line.left(equals);
        const QString right = equals < 0 ? QString() : line.mid(equals + 1);
        m_sources.append(forward ? left : right);
        m_targets.append(forward ? right : left);
    }
    // An empty source ends the search at every position, so later pairs are never tried.
    while (m_usablePairs < m_sources.size() && !m_sources.at(m_usablePairs).isEmpty())
        m_longestSource = std::max(m_longestSource, m_sources.at(m_usablePairs++).size());
    return true;
}

qsizetype TRuleTranslit::firstMatchingPair(QStringView window)
{
    // Every pair compares a prefix of the window, so the answer depends on the window
    // alone; names repeat the same few letters, and the locale comparison is costly.
    const bool cacheable = window.size() <= kMaxCachedWindow;
    std::pair<quint64, int> key(0, int(window.size())); // windows of different lengths differ
    if (cacheable) {
        for (const QChar c : window)
            key.first = (key.first << 16) | c.unicode();
        const auto found = m_matchCache.constFind(key);
        if (found != m_matchCache.constEnd())
            return found.value();
    }
    qsizetype match = -1;
    for (qsizetype k = 0; k < m_usablePairs; ++k) {
        const QString& source = m_sources.at(k);
        if (LocaleTextEqualIgnoringCase(window.first(std::min(source.size(), window.size())), source)) {
            match = k;
            break;
        }
    }
    if (cacheable && m_matchCache.size() < kMaxCacheEntries)
        m_matchCache.insert(key, match);
    return match;
}

void TRuleTranslit::Apply(QString& name, const QString& /*path*/)
{
    if (name.isEmpty() || m_sources.isEmpty())
        return;
    EditRuleText(name, SkipExtension, [this](QString& text) {
        qsizetype pos = 0;
        while (pos < text.size()) {
            qsizetype next = pos + 1;
            const qsizetype k = firstMatchingPair(
                QStringView(text).sliced(pos).first(std::min(m_longestSource, text.size() - pos)));
            if (k >= 0) {
                const qsizetype length = m_sources.at(k).size();
                const QChar following = pos + length < text.size() ? text.at(pos + length) : QChar();
                const QString target = casedTarget(m_targets.at(k), text.at(pos), following);
                text.replace(pos, std::min(length, text.size() - pos), target);
                // After a shorter replacement the scan resumes inside it, never before the start.
                next = std::max<qsizetype>(pos + target.size() - length + 1, 0);
            }
            if (next >= text.size())
                break;
            pos = next;
        }
    });
}
