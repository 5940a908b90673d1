#include "script/ScriptTokenCursor.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

TokenCursor::Reading TokenCursor::start(std::vector<Token> tokens)
{
    Reading left{std::move(m_tokens), m_pos};
    m_tokens = std::move(tokens);
    m_pos = 0;
    return left;
}

void TokenCursor::resume(Reading reading)
{
    m_tokens = std::move(reading.tokens);
    m_pos = reading.position;
}

void TokenCursor::errorAt(const Token& where, const QString& text)
{
    throw CompileError{text, where.line, where.col};
}

const Token& TokenCursor::peekTok(int ahead) const
{
    const size_t p = std::min(m_pos + size_t(ahead), m_tokens.size() - 1);
    return m_tokens[p];
}

bool TokenCursor::accept(Tok kind)
{
    if (!at(kind))
        return false;
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return true;
}

QString TokenCursor::found() const
{
    const Token& t = tok();
    switch (t.kind) {
    case Tok::Ident: return u"'"_s + t.text + u"'"_s;
    case Tok::String: return u"string constant"_s;
    case Tok::Int:
    case Tok::Float: return u"number"_s;
    default: return tokenText(t.kind);
    }
}

const Token& TokenCursor::expect(Tok kind)
{
    if (!at(kind))
        error(u"%1 expected but %2 found"_s.arg(tokenText(kind), found()));
    const Token& t = tok();
    accept(kind);
    return t;
}

QString TokenCursor::expectIdent()
{
    if (!at(Tok::Ident))
        error(u"Identifier expected but %1 found"_s.arg(found()));
    const QString name = tok().text;
    accept(Tok::Ident);
    return name;
}

std::vector<Token> TokenCursor::parseNameList()
{
    std::vector<Token> names;
    for (;;) {
        names.push_back(tok());
        expectIdent();
        if (!accept(Tok::Comma))
            return names;
    }
}

} // namespace script
