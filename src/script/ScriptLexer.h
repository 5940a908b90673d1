#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace script {

enum class Tok {
    End,
    Ident,
    Int,
    Float,
    String,
    // symbols
    Plus,
    Minus,
    Star,
    Slash,
    Eq,
    NotEq,
    Less,
    LessEq,
    Greater,
    GreaterEq,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Semicolon,
    Colon,
    Assign,
    Dot,
    DotDot,
    Caret,
    At,
    // keywords
    And,
    Array,
    Begin,
    Case,
    Const,
    Div,
    Do,
    Downto,
    Else,
    End_,
    Except,
    External,
    Finally,
    For,
    Forward,
    Function,
    If,
    In,
    Is,
    Mod,
    Nil,
    Not,
    Of,
    Or,
    Out,
    Procedure,
    Program,
    Record,
    Repeat,
    Set,
    Shl,
    Shr,
    Then,
    To,
    Try,
    Type,
    Until,
    Uses,
    Var,
    While,
    With,
    Xor,
    Label,
    Goto,
    Unit,
    Interface,
    Implementation,
    Class,
};

struct Token
{
    Tok kind = Tok::End;
    int line = 1, col = 1;
    QString text;          // identifier as written, string literal contents
    QByteArray bytes;      // a string literal as 8-bit text: #0..#255 are those bytes, the rest UTF-8
    bool wideOnly = false; // the literal holds a character that only a WideString can
    QString upper;         // identifier upper-cased
    uint64_t intValue = 0;
    double floatValue = 0;
};

/// Splits a script into tokens. Errors (an unterminated string or comment, a stray character)
/// are reported with their position and stop the lexer.
class Lexer
{
public:
    explicit Lexer(QString source);

    /// False with `error` set (and its position in errorLine/errorCol) on bad input.
    bool run(std::vector<Token>& out);

    QString error;
    int errorLine = 0, errorCol = 0;

private:
    bool fail(const QString& message, int line, int col);
    QChar peek(int ahead = 0) const;
    void advance();
    bool skipBlanks();
    bool readString(Token& t);
    bool readNumber(Token& t);

    const QString m_src;
    int m_pos = 0, m_line = 1, m_lineStart = 0;
};

QString tokenText(Tok kind);

} // namespace script
