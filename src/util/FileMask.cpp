#include "util/FileMask.h"

#include "util/MorvaneError.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMaxRuns = 30;

char32_t FoldAscii(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

std::u32string Folded(const QString& s)
{
    std::u32string result;
    result.reserve(size_t(s.size()));
    for (char32_t c : s.toUcs4())
        result.push_back(FoldAscii(c));
    return result;
}

} // namespace

FileMask::FileMask(const QString& mask)
{
    m_everything = mask.isEmpty() || mask == u"*"_s || mask == u"*.*"_s;
    const std::u32string m = Folded(mask);
    auto invalid = [&](size_t position) {
        return MorvaneError(u"'%1' is an invalid mask at (%2)"_s.arg(mask, QString::number(position + 1)));
    };
    int runs = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const char32_t c = m[i];
        if (c == U'*') {
            if (++runs > kMaxRuns)
                throw invalid(i);
            if (m_tokens.empty() || m_tokens.back().kind != Token::AnyRun)
                m_tokens.push_back(Token(Token::AnyRun));
        } else if (c == U'?') {
            m_tokens.push_back(Token(Token::AnyOne));
        } else if (c == U'[') {
            Token set(Token::Set);
            size_t j = i + 1;
            if (j < m.size() && m[j] == U'!') {
                set.negated = true;
                ++j;
            }
            for (; j < m.size() && m[j] != U']'; ++j) {
                // A hyphen before "]" is itself; anywhere else it needs a first character.
                if (m[j] == U'-' && !(j + 1 < m.size() && m[j + 1] == U']' && !set.ranges.empty()))
                    throw invalid(j);
                if (j + 2 < m.size() && m[j + 1] == U'-' && m[j + 2] != U']') {
                    set.ranges.emplace_back(m[j], m[j + 2]);
                    j += 2;
                } else {
                    set.ranges.emplace_back(m[j], m[j]);
                }
            }
            if (j >= m.size())
                throw invalid(m.size());
            if (set.ranges.empty())
                throw invalid(j);
            m_tokens.push_back(std::move(set));
            i = j;
        } else {
            m_tokens.push_back(Token(Token::Literal, c));
        }
    }
}

bool FileMask::matches(const QString& name) const
{
    if (m_everything)
        return true;
    const std::u32string n = Folded(name);
    // Greedy walk that returns to the last "*" on a mismatch: linear per "*".
    constexpr size_t kNone = size_t(-1);
    size_t t = 0;
    size_t at = 0;
    size_t runToken = kNone;
    size_t runStart = 0;
    while (at < n.size()) {
        if (t < m_tokens.size() && m_tokens[t].kind == Token::AnyRun) {
            runToken = t++;
            runStart = at;
        } else if (t < m_tokens.size() && matchesOne(m_tokens[t], n[at])) {
            ++t;
            ++at;
        } else if (runToken != kNone) {
            t = runToken + 1;
            at = ++runStart;
        } else {
            return false;
        }
    }
    while (t < m_tokens.size() && m_tokens[t].kind == Token::AnyRun)
        ++t;
    return t == m_tokens.size();
}

bool FileMask::matchesOne(const Token& token, char32_t c)
{
    switch (token.kind) {
    case Token::Literal: return c == token.ch;
    case Token::AnyOne: return true;
    case Token::Set:
        for (const auto& [first, last] : token.ranges) {
            if (c >= first && c <= last)
                return !token.negated;
        }
        return token.negated;
    case Token::AnyRun: break;
    }
    return false;
}

bool MatchesFileMask(const QString& name, const QString& mask) { return FileMask(mask).matches(name); }
