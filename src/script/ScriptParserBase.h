#pragma once

#include "script/ScriptNodes.h"
#include "script/ScriptScopes.h"
#include "script/ScriptTokenCursor.h"

#include <memory>

namespace script {

/// What the parsers of one compile share: the tokens being read, the names in scope, the
/// program being built and how deep the parsers have recursed.
struct ParseContext
{
    TokenCursor tokens;
    SymbolScopes scopes;
    std::shared_ptr<Program> program;
    int depth = 0;
};

/// The shared context in the words of the parsers.
class ParserBase
{
protected:
    explicit ParserBase(ParseContext& context) : m_context(context) {}

    Program& prog() const { return *m_context.program; }
    TypeTable& types() const { return m_context.program->types; }
    SymbolScopes& scopes() const { return m_context.scopes; }
    TokenCursor& tokens() const { return m_context.tokens; }
    const Symbol* lookup(const QString& upper) const { return m_context.scopes.lookup(upper); }

    const Token& tok() const { return m_context.tokens.tok(); }
    const Token& peekTok(int ahead = 1) const { return m_context.tokens.peekTok(ahead); }
    bool at(Tok kind) const { return m_context.tokens.at(kind); }
    bool accept(Tok kind) { return m_context.tokens.accept(kind); }
    const Token& expect(Tok kind) { return m_context.tokens.expect(kind); }
    QString expectIdent() { return m_context.tokens.expectIdent(); }
    std::vector<Token> parseNameList() { return m_context.tokens.parseNameList(); }
    QString found() const { return m_context.tokens.found(); }
    [[noreturn]] void error(const QString& text) const { m_context.tokens.error(text); }
    [[noreturn]] static void errorAt(const Token& where, const QString& text)
    {
        TokenCursor::errorAt(where, text);
    }

    ParseContext& m_context;
};

/// Guards the parsers' recursion so that no input text can exhaust the stack.
class DepthGuard
{
public:
    explicit DepthGuard(ParseContext& context);
    ~DepthGuard() { --m_context.depth; }

private:
    ParseContext& m_context;
};

/// An expression that names a type, allowed only where a routine takes one (SizeOf, High).
struct TypeRef final : Expr
{
    explicit TypeRef(const Type* t) { type = t; }
    Value eval(Exec&) const override { return Value(); }
};

} // namespace script
