#include "rules/RegExDialect.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <QCoreApplication>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMaxTemplateGroup = 14;

// The dialect's \s; PCRE2's own \s also takes the vertical tab.
const QString kSpaceSet = u"\\x20\\t\\n\\r\\f"_s;
const QString kNonSpaceSet = u"\\x{0}-\\x{8}\\x{B}\\x{E}-\\x{1F}\\x{21}-\\x{10FFFF}"_s;

const QString kRussianLower = u"\u0430-\u044F\u0451"_s; // а-я and ё
const QString kRussianUpper = u"\u0410-\u042F\u0401"_s; // А-Я and Ё

constexpr char16_t kSmallA = u'\u0430';    // а
constexpr char16_t kSmallYa = u'\u044F';   // я
constexpr char16_t kCapitalA = u'\u0410';  // А
constexpr char16_t kCapitalYa = u'\u042F'; // Я

// The letters that escape something in the dialect; after any other letter "\" is
// redundant and the letter stands for itself (PCRE2 refuses such escapes).
constexpr QStringView kEscapeLetters = u"abBdDefhHnprRsStvVwWxAzZGQP";
// Class escapes that stand for a set, after which "-" can start no range.
constexpr QStringView kSetEscapeLetters = u"dDwWsShHvVpP";

// (?m)'s ^ also matches at the very end after a final line break, which PCRE2's does
// not; these are the line breaks of (*ANY).
const QString kLineStart = u"(?:^|(?<=[\\n\\x0B\\f\\r\\x{85}\\x{2028}\\x{2029}])\\z)"_s;

bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Modifiers that change how the expression text itself is read; PCRE2 keeps its own
// copy of i, s and g (as U), so only these need following here.
struct Modifiers
{
    bool russianRanges = true; // r
    bool multiLine = false;    // m
    bool extended = false;     // x
    bool greedy = true;        // g
};

/// Rewrites an expression of the dialect into a PCRE2 pattern with the same meaning.
/// Syntax the dialect shares with PCRE2 passes through untouched, so PCRE2 judges it.
class PatternTranslator
{
public:
    explicit PatternTranslator(const QString& expression) : m_in(expression) {}

    /// Read twice: a back reference's digits depend on how many groups there are in all.
    QString translate()
    {
        translateOnce();
        m_groupsInAll = m_groups;
        return translateOnce();
    }

private:
    QString translateOnce()
    {
        m_pos = 0;
        m_groups = 0;
        m_scopes.clear();
        // Line separators for (?m) and (?-s) are every Unicode line break, not only LF.
        m_out = u"(*ANY)"_s;
        m_out.reserve(m_in.size() * 2 + 8);
        m_scopes.push_back(Modifiers());
        while (m_pos < m_in.size())
            translateNext();
        return m_out;
    }

    Modifiers& current() { return m_scopes.back(); }
    bool isAt(qsizetype pos, char16_t c) const { return pos < m_in.size() && m_in.at(pos) == c; }

    void translateNext()
    {
        const QChar c = m_in.at(m_pos);
        switch (c.unicode()) {
        case u'\\': translateEscape(); return;
        case u'[': translateClass(); return;
        case u'(': translateGroupOpen(); return;
        case u')':
            if (m_scopes.size() > 1)
                m_scopes.pop_back();
            break;
        case u'^':
            if (current().multiLine) {
                m_out += kLineStart;
                ++m_pos;
                return;
            }
            break;
        case u'*':
        case u'+':
        case u'?': copyQuantifier(1); return;
        case u'{':
            if (const qsizetype length = countedQuantifierLength()) {
                copyQuantifier(length);
                return;
            }
            break;
        case u'$':
            if (!current().multiLine) {
                // PCRE2's $ also matches before a final line break.
                m_out += u"\\z"_s;
                ++m_pos;
                return;
            }
            break;
        case u'#':
            if (current().extended) {
                copyComment();
                return;
            }
            break;
        default: break;
        }
        m_out += c;
        ++m_pos;
    }

    void translateEscape()
    {
        if (m_pos + 1 >= m_in.size()) {
            m_out += u'\\'; // PCRE2 reports the trailing backslash
            ++m_pos;
            return;
        }
        const QChar next = m_in.at(m_pos + 1);
        m_pos += 2;
        if (next == u's') {
            m_out += u'[' % kSpaceSet % u']';
        } else if (next == u'S') {
            m_out += u"[^"_s % kSpaceSet % u']';
        } else if (IsDigit(next)) {
            translateBackReference();
        } else if (next.isLetter() && next.unicode() < 0x80 && !kEscapeLetters.contains(next)) {
            m_out += next;
        } else if (next == u'Q') {
            // Quoted text may hold brackets and parentheses that must not be read as syntax.
            const qsizetype end = m_in.indexOf(u"\\E"_s, m_pos);
            const qsizetype stop = end < 0 ? m_in.size() : end + 2;
            m_out += u"\\Q"_s % QStringView(m_in).mid(m_pos, stop - m_pos);
            m_pos = stop;
        } else {
            m_out += u'\\';
            m_out += next;
            copyEscapeArgument(next);
        }
    }

    // \n is group n while that many groups exist; otherwise digits are dropped from its
    // end (and follow as text) until it names a group. \0 passes to PCRE2 as it stands.
    void translateBackReference()
    {
        const qsizetype start = m_pos - 1;
        qsizetype end = start;
        while (end < m_in.size() && IsDigit(m_in.at(end)))
            ++end;
        const QStringView digits = QStringView(m_in).sliced(start, end - start);
        if (digits.startsWith(u'0')) {
            m_out += u'\\' % digits;
            m_pos = end;
            return;
        }
        qsizetype length = digits.size();
        while (length > 1 && digits.first(length).toInt() > m_groupsInAll)
            --length;
        m_out += u"\\g{"_s % digits.first(length) % u'}';
        m_pos = start + length;
    }

    // "{n}", "{n,}" or "{n,m}" at m_pos: its length; 0 when the brace is a plain character.
    qsizetype countedQuantifierLength() const
    {
        qsizetype pos = m_pos + 1;
        const qsizetype firstDigit = pos;
        while (pos < m_in.size() && IsDigit(m_in.at(pos)))
            ++pos;
        if (pos == firstDigit)
            return 0;
        if (isAt(pos, u',')) {
            ++pos;
            while (pos < m_in.size() && IsDigit(m_in.at(pos)))
                ++pos;
        }
        return isAt(pos, u'}') ? pos + 1 - m_pos : 0;
    }

    // Under (?-g) PCRE2's U makes a quantifier lazy and its "?" greedy again; in the
    // dialect a "?" keeps it lazy, so that "?" is dropped.
    void copyQuantifier(qsizetype length)
    {
        m_out += QStringView(m_in).sliced(m_pos, length);
        m_pos += length;
        if (!current().greedy && isAt(m_pos, u'?'))
            ++m_pos;
    }

    void copyComment()
    {
        while (m_pos < m_in.size()) {
            const QChar c = m_in.at(m_pos++);
            m_out += c;
            if (c == u'\n' || c == u'\r')
                return;
        }
    }

    void translateClass()
    {
        m_out += u'[';
        ++m_pos;
        if (isAt(m_pos, u'^')) {
            m_out += u'^';
            ++m_pos;
        }
        if (isAt(m_pos, u']')) { // a leading "]" is a member, not the end
            m_out += u']';
            ++m_pos;
        }
        while (m_pos < m_in.size()) {
            const QChar c = m_in.at(m_pos);
            if (c == u']') {
                m_out += c;
                ++m_pos;
                return;
            }
            if (c == u'\\') {
                translateClassEscape();
            } else if (c == u'[') {
                // No POSIX classes in the dialect: "[" is a member like any other.
                m_out += u"\\["_s;
                ++m_pos;
            } else if (!current().russianRanges || !translateRussianRange()) {
                m_out += c;
                ++m_pos;
            }
        }
    }

    void translateClassEscape()
    {
        if (m_pos + 1 >= m_in.size()) {
            m_out += u'\\';
            ++m_pos;
            return;
        }
        const QChar next = m_in.at(m_pos + 1);
        m_pos += 2;
        if (next == u's') {
            m_out += kSpaceSet;
        } else if (next == u'S') {
            m_out += kNonSpaceSet;
        } else if (next.isLetter() && next.unicode() < 0x80 && !kEscapeLetters.contains(next)) {
            m_out += next;
            return;
        } else {
            m_out += u'\\';
            m_out += next;
            copyEscapeArgument(next);
        }
        // "[\d-z]": the "-" is a member.
        if (kSetEscapeLetters.contains(next) && isAt(m_pos, u'-') && !isAt(m_pos + 1, u']')) {
            m_out += u"\\-"_s;
            ++m_pos;
        }
    }

    // The "{...}" after \x, \p or \P, or the single letter after \p or \P: neither is a
    // quantifier, nor the start of a range.
    void copyEscapeArgument(QChar escape)
    {
        if (escape != u'x' && escape != u'p' && escape != u'P')
            return;
        if (!isAt(m_pos, u'{')) {
            if (escape != u'x' && m_pos < m_in.size())
                m_out += m_in.at(m_pos++);
            return;
        }
        const qsizetype end = m_in.indexOf(u'}', m_pos);
        const qsizetype stop = end < 0 ? m_in.size() : end + 1;
        m_out += QStringView(m_in).sliced(m_pos, stop - m_pos);
        m_pos = stop;
    }

    // а-я, А-Я and а-Я name the Russian letters, ё and Ё included.
    bool translateRussianRange()
    {
        if (m_pos + 2 >= m_in.size() || m_in.at(m_pos + 1) != u'-')
            return false;
        const char16_t first = m_in.at(m_pos).unicode();
        const char16_t last = m_in.at(m_pos + 2).unicode();
        if (first == kSmallA && last == kSmallYa)
            m_out += kRussianLower;
        else if (first == kCapitalA && last == kCapitalYa)
            m_out += kRussianUpper;
        else if (first == kSmallA && last == kCapitalYa)
            m_out += kRussianLower % kRussianUpper;
        else
            return false;
        m_pos += 3;
        return true;
    }

    void translateGroupOpen()
    {
        if (isAt(m_pos + 1, u'?')) {
            if (isAt(m_pos + 2, u'#')) {
                copyInlineComment();
                return;
            }
            if (translateModifierGroup())
                return;
        }
        if (!isAt(m_pos + 1, u'?') || isNamedGroupAt(m_pos + 2))
            ++m_groups;
        m_scopes.push_back(current());
        m_out += u'(';
        ++m_pos;
    }

    bool isNamedGroupAt(qsizetype pos) const
    {
        if (isAt(pos, u'P'))
            ++pos;
        return isAt(pos, u'\'') || (isAt(pos, u'<') && !isAt(pos + 1, u'=') && !isAt(pos + 1, u'!'));
    }

    void copyInlineComment()
    {
        const qsizetype end = m_in.indexOf(u')', m_pos);
        const qsizetype stop = end < 0 ? m_in.size() : end + 1;
        m_out += QStringView(m_in).mid(m_pos, stop - m_pos);
        m_pos = stop;
    }

    // (?flags), (?flags-flags), (?flags:...) and (?flags-flags:...). The dialect's g is
    // greediness, PCRE2's U its inverse; r exists only here, so it is followed and dropped.
    bool translateModifierGroup()
    {
        qsizetype pos = m_pos + 2;
        QString on;
        QString off;
        Modifiers changed = current();
        bool negate = false;
        for (; pos < m_in.size(); ++pos) {
            const QChar c = m_in.at(pos);
            if (c == u'-' && !negate) {
                negate = true;
                continue;
            }
            if (!c.isLetter() || c.unicode() > 0x7F)
                break;
            QString& setList = negate ? off : on;
            QString& clearList = negate ? on : off;
            switch (c.unicode()) {
            case u'g':
                changed.greedy = !negate;
                clearList += u'U';
                break;
            case u'r': changed.russianRanges = !negate; break;
            case u'm':
                changed.multiLine = !negate;
                setList += c;
                break;
            case u'x':
                changed.extended = !negate;
                setList += c;
                break;
            default: setList += c; break;
            }
        }
        if (pos >= m_in.size() || (m_in.at(pos) != u')' && m_in.at(pos) != u':'))
            return false;
        const bool scoped = m_in.at(pos) == u':';
        m_pos = pos + 1;

        const bool anyFlag = !on.isEmpty() || !off.isEmpty();
        if (anyFlag || scoped) {
            m_out += u"(?"_s % on;
            if (!off.isEmpty())
                m_out += u'-' % off;
            m_out += scoped ? u':' : u')';
        }
        if (scoped)
            m_scopes.push_back(changed);
        else
            current() = changed;
        return true;
    }

    const QString& m_in;
    qsizetype m_groups = 0;      // opened so far
    qsizetype m_groupsInAll = 0; // known from the first reading
    qsizetype m_pos = 0;
    QString m_out;
    std::vector<Modifiers> m_scopes;
};

bool isHighSurrogateAt(const QString& text, qsizetype pos)
{
    return pos + 1 < text.size() && text.at(pos).isHighSurrogate() && text.at(pos + 1).isLowSurrogate();
}

} // namespace

RegExTemplate::RegExTemplate(const QString& text)
{
    QString literal;
    auto flushLiteral = [&] {
        if (!literal.isEmpty())
            m_pieces.push_back({literal, -1});
        literal.clear();
    };
    auto addGroup = [&](int group) {
        flushLiteral();
        if (group <= kMaxTemplateGroup)
            m_pieces.push_back({QString(), group});
    };
    // Reads decimal digits from `pos`; a number too large for any group is kept above 14.
    auto readNumber = [&](qsizetype& pos) {
        int number = 0;
        while (pos < text.size() && text.at(pos).unicode() >= u'0' && text.at(pos).unicode() <= u'9') {
            number = std::min(number * 10 + (text.at(pos).unicode() - u'0'), kMaxTemplateGroup + 1);
            ++pos;
        }
        return number;
    };

    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        if (c == u'\\' && pos + 1 < text.size()) {
            literal += text.at(pos + 1);
            pos += 2;
            continue;
        }
        if (c == u'$' && pos + 1 < text.size()) {
            const QChar next = text.at(pos + 1);
            if (next == u'&') {
                addGroup(0);
                pos += 2;
                continue;
            }
            if (next.unicode() >= u'0' && next.unicode() <= u'9') {
                pos += 1;
                addGroup(readNumber(pos));
                continue;
            }
            if (next == u'{') {
                if (pos + 3 < text.size() && text.at(pos + 2) == u'&' && text.at(pos + 3) == u'}') {
                    addGroup(0);
                    pos += 4;
                    continue;
                }
                qsizetype end = pos + 2;
                const int group = readNumber(end);
                if (end > pos + 2 && end < text.size() && text.at(end) == u'}') {
                    addGroup(group);
                    pos = end + 1;
                    continue;
                }
            }
        }
        literal += c;
        ++pos;
    }
    flushLiteral();
}

namespace {

// What every match on a thread reuses: the match data (grown to the largest pattern
// seen), and a JIT stack of up to 512 KiB, the most QRegularExpression gives a match.
class MatchScratch
{
public:
    static MatchScratch& forThisThread()
    {
        thread_local MatchScratch scratch;
        return scratch;
    }

    pcre2_match_data_16* data(quint32 pairs)
    {
        if (pairs > m_pairs) {
            m_data.reset(pcre2_match_data_create_16(pairs, nullptr));
            m_pairs = pairs;
        }
        return m_data.get();
    }
    pcre2_match_context_16* context() const { return m_context.get(); }

private:
    MatchScratch()
        : m_stack(pcre2_jit_stack_create_16(32 * 1024, 512 * 1024, nullptr)),
          m_context(pcre2_match_context_create_16(nullptr))
    {
        pcre2_jit_stack_assign_16(m_context.get(), nullptr, m_stack.get());
    }

    template <typename T, void (*Free)(T*)>
    struct Freer
    {
        void operator()(T* p) const { Free(p); }
    };
    std::unique_ptr<pcre2_jit_stack_16, Freer<pcre2_jit_stack_16, pcre2_jit_stack_free_16>> m_stack;
    std::unique_ptr<pcre2_match_context_16, Freer<pcre2_match_context_16, pcre2_match_context_free_16>>
        m_context;
    std::unique_ptr<pcre2_match_data_16, Freer<pcre2_match_data_16, pcre2_match_data_free_16>> m_data;
    quint32 m_pairs = 0;
};

} // namespace

RegExDialect::RegExDialect(const QString& expression, Case caseMode)
{
    uint32_t options = PCRE2_UTF | PCRE2_DOTALL;
    if (caseMode == Case::Insensitive)
        options |= PCRE2_CASELESS;
    const QString pattern = PatternTranslator(expression).translate();
    PCRE2_SIZE errorOffset = 0;
    pcre2_code_16* code = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(pattern.utf16()), pattern.size(),
                                           options, &m_errorCode, &errorOffset, nullptr);
    if (!code)
        return;
    m_errorCode = 0;
    m_code.reset(code, pcre2_code_free_16);
    // Without JIT (not built, or out of memory) PCRE2 interprets the same pattern.
    pcre2_jit_compile_16(code, PCRE2_JIT_COMPLETE);
    uint32_t groups = 0;
    pcre2_pattern_info_16(code, PCRE2_INFO_CAPTURECOUNT, &groups);
    m_pairs = groups + 1;
}

QString RegExDialect::errorString() const
{
    if (!m_errorCode)
        return {};
    char16_t message[256];
    const int length = pcre2_get_error_message_16(m_errorCode, reinterpret_cast<PCRE2_UCHAR16*>(message),
                                                  std::size(message));
    const QByteArray latin1 = QStringView(message, std::max(length, 0)).toLatin1();
    return QCoreApplication::translate("QRegularExpression", latin1.constData());
}

QString RegExDialect::replace(const QString& subject, const RegExTemplate& replacement) const
{
    // Checked once here rather than by every match call; lone surrogates would make
    // PCRE2 refuse the subject anyway.
    if (!m_code || !subject.isValidUtf16())
        return subject;

    MatchScratch& scratch = MatchScratch::forThisThread();
    pcre2_match_data_16* data = scratch.data(m_pairs);
    const auto* units = reinterpret_cast<PCRE2_SPTR16>(subject.utf16());
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer_16(data);
    QString out;
    qsizetype copied = 0;
    qsizetype offset = 0;
    while (offset <= subject.size()) {
        const int found = pcre2_match_16(m_code.get(), units, subject.size(), offset, PCRE2_NO_UTF_CHECK,
                                         data, scratch.context());
        if (found <= 0)
            break;
        const qsizetype start = qsizetype(ovector[0]);
        const qsizetype end = qsizetype(ovector[1]);
        if (offset == 0) // room for the replacements and for what later rules add
            out.reserve(subject.size() * 2);
        out += QStringView(subject).mid(copied, start - copied);
        replacement.appendExpanded(out, [&](int group) {
            if (group >= found || ovector[2 * group] == PCRE2_UNSET)
                return QStringView();
            return QStringView(subject).sliced(qsizetype(ovector[2 * group]),
                                               qsizetype(ovector[2 * group + 1] - ovector[2 * group]));
        });
        copied = end;
        if (end > start)
            offset = end;
        else // one character further, never into the middle of a surrogate pair
            offset = end + (isHighSurrogateAt(subject, end) ? 2 : 1);
    }
    if (offset == 0)
        return subject; // no match at all
    out += QStringView(subject).mid(copied);
    return out;
}
