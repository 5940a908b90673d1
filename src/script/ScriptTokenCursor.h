#pragma once

#include "script/ScriptLexer.h"

#include <vector>

namespace script {

/// A compile error: the text and where in the source it arose.
struct CompileError
{
    QString text;
    int line, col;
};

/// The tokens of one text and the place the parser has reached; every error of the parser is
/// raised from here, at the token it concerns.
class TokenCursor
{
public:
    /// What is being read, to resume after reading another text.
    struct Reading
    {
        std::vector<Token> tokens;
        size_t position = 0;
    };

    /// Starts reading these tokens (the lexer ends them with Tok::End) and gives back the
    /// reading it leaves.
    Reading start(std::vector<Token> tokens);
    void resume(Reading reading);

    const Token& tok() const { return m_tokens[m_pos]; }
    /// The token `ahead` places on, or the last one.
    const Token& peekTok(int ahead = 1) const;
    /// The token before the current one, where a just-read expression ends.
    const Token& previous() const { return m_tokens[m_pos > 0 ? m_pos - 1 : 0]; }
    bool at(Tok kind) const { return tok().kind == kind; }
    bool accept(Tok kind);
    const Token& expect(Tok kind);
    QString expectIdent();
    /// Identifiers separated by commas, as tokens for the places of errors.
    std::vector<Token> parseNameList();
    /// The current token as messages name it.
    QString found() const;

    [[noreturn]] void error(const QString& text) const { errorAt(tok(), text); }
    [[noreturn]] static void errorAt(const Token& where, const QString& text);

private:
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
};

} // namespace script
