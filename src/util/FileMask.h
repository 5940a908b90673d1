#pragma once

#include <QString>

#include <vector>

/// One file-name pattern: "*" any run, "?" one character, "[a-c]" and "[!a-c]"
/// sets, letters A-Z without regard to case, ";" an ordinary character.
/// Compile once, match many names.
class FileMask
{
public:
    /// Raises "'mask' is an invalid mask at (position)" for an empty or open set,
    /// a range without its first character, or more than 30 "*".
    explicit FileMask(const QString& mask);

    bool matches(const QString& name) const;

private:
    struct Token
    {
        enum Kind { Literal, AnyOne, AnyRun, Set };
        explicit Token(Kind k, char32_t c = 0) : kind(k), ch(c) {}
        Kind kind;
        char32_t ch;
        bool negated = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };

    static bool matchesOne(const Token& token, char32_t c);

    std::vector<Token> m_tokens;
    bool m_everything = false; // "", "*" and "*.*" take every name
};

bool MatchesFileMask(const QString& name, const QString& mask);
