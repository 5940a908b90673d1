#include "util/DateTimeFormat.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMaxNesting = 2;

QString padded(int number, int width) { return QString::number(number).rightJustified(width, u'0'); }

char16_t upperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

bool isAsciiLetter(char16_t c)
{
    const char16_t upper = upperAscii(c);
    return upper >= u'A' && upper <= u'Z';
}

bool startsWithIgnoringCase(QStringView text, qsizetype at, QLatin1StringView word)
{
    return text.mid(at).startsWith(word, Qt::CaseInsensitive);
}

/// Whether an am/pm, a/p or ampm token stands in `pattern` from `from` on, outside quotes.
bool amPmFollows(QStringView pattern, qsizetype from)
{
    char16_t quote = 0;
    for (qsizetype i = from; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].unicode();
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if ((c == u'a' || c == u'A')
                   && (startsWithIgnoringCase(pattern, i, "am/pm"_L1)
                       || startsWithIgnoringCase(pattern, i, "a/p"_L1)
                       || startsWithIgnoringCase(pattern, i, "ampm"_L1))) {
            return true;
        }
    }
    return false;
}

/// Appends literal text so that the pattern language reads it back unchanged.
void appendLiteral(QString& pattern, QStringView text)
{
    for (QChar c : text) {
        if (c == u'"')
            pattern += u"'\"'"_s;
        else if (isAsciiLetter(c.unicode()) || c == u'\'')
            pattern += u'"' + c + u'"';
        else
            pattern += c;
    }
}

/// Rewrites one of the locale's formats (Qt's format language) in this pattern language.
QString patternFromLocaleFormat(QStringView format)
{
    QString pattern;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'\'') {
            if (run >= 2) { // '' is a quote character
                appendLiteral(pattern, u"'");
                i += 2;
                continue;
            }
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            appendLiteral(pattern, format.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        switch (c.unicode()) {
        case u'd':
        case u'y':
        case u's':
        case u'z': pattern += QString(run, c); break;
        case u'M': pattern += QString(run, u'm'); break;
        case u'm': pattern += QString(run, u'n'); break;
        case u'h':
        case u'H': pattern += QString(qMin<qsizetype>(run, 2), u'h'); break;
        case u'a':
        case u'A':
            if (i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P'))
                run = 2;
            pattern += u"ampm"_s;
            break;
        case u't': // the time zone has no token here
            break;
        default: appendLiteral(pattern, format.mid(i, run)); break;
        }
        i += run;
    }
    return pattern.trimmed();
}

/// The first character of a locale format that is not a letter, a blank or a quote.
QChar separatorOf(const QString& format, QChar fallback)
{
    for (QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return fallback;
}

QString eraName(const QLocale& locale)
{
    return locale.language() == QLocale::Russian ? u"н. э."_s : u"A.D."_s;
}

class PatternFormatter
{
public:
    PatternFormatter(TDateTime value, const QLocale& locale)
        : m_parts(DecodeDateTime(value)), m_locale(locale)
    {
    }

    QString result() const { return m_result; }

    void append(QStringView pattern)
    {
        if (m_level >= kMaxNesting)
            return;
        ++m_level;
        char16_t lastToken = u' ';
        qsizetype i = 0;
        while (i < pattern.size()) {
            const QChar starter = pattern[i];
            qsizetype count = 1;
            while (i + count < pattern.size() && pattern[i + count] == starter)
                ++count;
            char16_t token = upperAscii(starter.unicode());
            if (isAsciiLetter(token)) {
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            i += appendToken(pattern, i, starter, token, count);
        }
        --m_level;
    }

private:
    /// Appends the token at `at` and returns how many characters it took.
    qsizetype appendToken(QStringView pattern, qsizetype at, QChar starter, char16_t token, qsizetype count)
    {
        const DateTimeParts& p = m_parts;
        switch (token) {
        case u'Y': m_result += count <= 2 ? padded(p.year % 100, 2) : padded(p.year, 4); return count;
        case u'M':
            if (count <= 2)
                m_result += padded(p.month, int(count));
            else
                m_result +=
                    m_locale.monthName(p.month, count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return count;
        case u'D':
            if (count <= 2)
                m_result += padded(p.day, int(count));
            else if (count <= 4)
                m_result += dayName(count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            else
                append(localeDateFormat(count == 5 ? QLocale::ShortFormat : QLocale::LongFormat));
            return count;
        case u'H': {
            int hour = p.hour;
            if (amPmFollows(pattern, at + count))
                hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
            m_result += padded(hour, int(qMin<qsizetype>(count, 2)));
            return count;
        }
        case u'N': m_result += padded(p.minute, int(qMin<qsizetype>(count, 2))); return count;
        case u'S': m_result += padded(p.second, int(qMin<qsizetype>(count, 2))); return count;
        case u'Z': m_result += padded(p.millisecond, count == 1 ? 1 : 3); return count;
        case u'T':
            append(localeTimeFormat(count == 1 ? QLocale::ShortFormat : QLocale::LongFormat));
            return count;
        case u'C':
            append(localeDateFormat(QLocale::ShortFormat));
            if (p.hour != 0 || p.minute != 0 || p.second != 0) {
                m_result += u' ';
                append(localeTimeFormat(QLocale::LongFormat));
            }
            return count;
        case u'E': m_result += padded(p.year, count == 1 ? 1 : 2); return count;
        case u'G': m_result += eraName(m_locale); return count;
        case u'A': return appendAmPmOrDayName(pattern, at);
        case u'/': m_result += separatorOf(m_locale.dateFormat(QLocale::ShortFormat), u'/'); return 1;
        case u':': m_result += separatorOf(m_locale.timeFormat(QLocale::ShortFormat), u':'); return 1;
        case u'"':
        case u'\'': {
            const qsizetype close = pattern.indexOf(starter, at + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            m_result += pattern.mid(at + 1, end - at - 1);
            return close < 0 ? end - at : end - at + 1;
        }
        default: m_result += starter; return 1;
        }
    }

    qsizetype appendAmPmOrDayName(QStringView pattern, qsizetype at)
    {
        const bool afternoon = m_parts.hour >= 12;
        if (startsWithIgnoringCase(pattern, at, "am/pm"_L1)) {
            m_result += pattern.mid(afternoon ? at + 3 : at, 2);
            return 5;
        }
        if (startsWithIgnoringCase(pattern, at, "a/p"_L1)) {
            m_result += pattern.mid(afternoon ? at + 2 : at, 1);
            return 3;
        }
        if (startsWithIgnoringCase(pattern, at, "ampm"_L1)) {
            m_result += afternoon ? m_locale.pmText() : m_locale.amText();
            return 4;
        }
        if (startsWithIgnoringCase(pattern, at, "aaaa"_L1)) {
            m_result += dayName(QLocale::LongFormat);
            return 4;
        }
        if (startsWithIgnoringCase(pattern, at, "aaa"_L1)) {
            m_result += dayName(QLocale::ShortFormat);
            return 3;
        }
        m_result += pattern[at];
        return 1;
    }

    QString dayName(QLocale::FormatType type) const
    {
        // Qt counts from Monday, the date-time value from Sunday.
        const int qtDay = m_parts.dayOfWeek == 1 ? 7 : m_parts.dayOfWeek - 1;
        return m_locale.dayName(qtDay, type);
    }

    QString localeDateFormat(QLocale::FormatType type) const
    {
        return patternFromLocaleFormat(m_locale.dateFormat(type));
    }

    QString localeTimeFormat(QLocale::FormatType type) const
    {
        return patternFromLocaleFormat(m_locale.timeFormat(type));
    }

    DateTimeParts m_parts;
    const QLocale& m_locale;
    QString m_result;
    int m_level = 0;
};

} // namespace

QString FormatDateTime(const QString& pattern, TDateTime value, const QLocale& locale)
{
    PatternFormatter formatter(value, locale);
    formatter.append(pattern.isEmpty() ? u"c"_s : pattern);
    return formatter.result();
}
