// Statements.
#include "script/ScriptStatementParser.h"

#include "script/ScriptExpressionParser.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

template <class T>
std::unique_ptr<T> node(int line)
{
    auto n = std::make_unique<T>();
    n->line = line;
    return n;
}

// Counts the loops around the statements being read, for Break and Continue; an error that
// ends the compile inside a loop leaves the count right for the next one.
class LoopBody
{
public:
    explicit LoopBody(int& depth) : m_depth(++depth) {}
    ~LoopBody() { --m_depth; }

private:
    int& m_depth;
};

bool isIdent(const Token& t, const char16_t* upper)
{
    return t.kind == Tok::Ident && t.upper == QStringView(upper);
}

} // namespace

StatementParser::StatementParser(ParseContext& context, ExpressionParser& expressions)
    : ParserBase(context), m_expressions(expressions)
{
}

std::vector<StmtP> StatementParser::parseStatementList(Tok end1, Tok end2, Tok end3)
{
    std::vector<StmtP> list;
    for (;;) {
        if (at(end1) || at(end2) || at(end3))
            return list;
        if (StmtP s = parseStatement())
            list.push_back(std::move(s));
        if (at(end1) || at(end2) || at(end3))
            return list;
        if (!accept(Tok::Semicolon)) {
            if (at(Tok::End))
                error(u"%1 expected but end of file found"_s.arg(tokenText(end1)));
            error(u"';' expected but %1 found"_s.arg(found()));
        }
    }
}

StmtP StatementParser::parseCompound()
{
    const int line = tok().line;
    expect(Tok::Begin);
    auto compound = node<Compound>(line);
    compound->body = parseStatementList(Tok::End_);
    expect(Tok::End_);
    return compound;
}

StmtP StatementParser::parseStatement()
{
    DepthGuard guard(m_context);
    switch (tok().kind) {
    case Tok::Begin: return parseCompound();
    case Tok::If: return parseIf();
    case Tok::Case: return parseCase();
    case Tok::For: return parseFor();
    case Tok::While: return parseWhile();
    case Tok::Repeat: return parseRepeat();
    case Tok::Try: return parseTry();
    case Tok::Semicolon:
    case Tok::End_:
    case Tok::Else:
    case Tok::Until:
    case Tok::Except:
    case Tok::Finally: return nullptr; // the empty statement
    case Tok::With: error(u"'with' statements are not supported"_s);
    case Tok::Goto: error(u"'goto' is not supported"_s);
    case Tok::Ident: return parseSimpleStatement();
    default: error(u"Statement expected but %1 found"_s.arg(found()));
    }
}

StmtP StatementParser::parseSimpleStatement()
{
    const Token start = tok();
    // Exit, Break and Continue are ordinary identifiers that a script may redefine.
    const Flow flow = isIdent(start, u"EXIT")       ? Flow::Exit
                      : isIdent(start, u"BREAK")    ? Flow::Break
                      : isIdent(start, u"CONTINUE") ? Flow::Continue
                                                    : Flow::Normal;
    if (flow != Flow::Normal && !lookup(start.upper)) {
        accept(Tok::Ident);
        if (flow != Flow::Exit && m_loopDepth == 0)
            errorAt(start, u"'%1' outside of a loop"_s.arg(start.text));
        if (accept(Tok::LParen)) {
            if (!at(Tok::RParen))
                error(u"'%1' takes no value%2"_s.arg(
                    start.text, flow == Flow::Exit ? u": set Result, then call Exit"_s : QString()));
            expect(Tok::RParen);
        }
        auto f = std::make_unique<FlowStmt>(flow);
        f->line = start.line;
        return f;
    }
    // Inside a function, its own name on the left of := is its result.
    const Routine* routine = scopes().routine();
    if (routine && routine->sig.result && start.upper == routine->sig.name.toUpper()
        && peekTok().kind == Tok::Assign) {
        accept(Tok::Ident);
        accept(Tok::Assign);
        auto a = node<Assign>(start.line);
        a->target = std::make_unique<LocalVar>(routine->sig.result, routine->resultSlot);
        a->value = m_expressions.coerce(m_expressions.parseExpression(), routine->sig.result);
        a->copyAggregate = routine->sig.result->isValueAggregate();
        return a;
    }
    ExprP target = m_expressions.parseDesignator();
    if (at(Tok::Assign)) {
        const Token assignTok = tok();
        accept(Tok::Assign);
        if (auto* si = dynamic_cast<StrIndex*>(target.get())) {
            m_expressions.requireVariable(*si->base, start);
            auto a = node<StrCharAssign>(start.line);
            const Type* charType =
                si->base->type->kind == Kind::WideString ? types().tWideChar : types().tChar;
            a->value = m_expressions.coerce(m_expressions.parseExpression(), charType);
            a->str = std::move(si->base);
            a->index = std::move(si->index);
            return a;
        }
        m_expressions.requireVariable(*target, start);
        auto a = node<Assign>(start.line);
        a->value = m_expressions.coerce(m_expressions.parseExpression(), target->type);
        a->copyAggregate = target->type->isValueAggregate();
        a->target = std::move(target);
        return a;
    }
    if (target->type->kind != Kind::Void && !dynamic_cast<CallScript*>(target.get())
        && !dynamic_cast<CallNative*>(target.get()))
        errorAt(start, u"':=' or a procedure call expected after '%1'"_s.arg(start.text));
    auto s = node<ExprStmt>(start.line);
    s->expr = std::move(target);
    return s;
}

StmtP StatementParser::parseIf()
{
    const int line = tok().line;
    expect(Tok::If);
    auto s = node<IfStmt>(line);
    s->cond = m_expressions.coerce(m_expressions.parseExpression(), types().tBoolean, u"the condition"_s);
    expect(Tok::Then);
    s->then = parseStatement();
    if (accept(Tok::Else))
        s->otherwise = parseStatement();
    return s;
}

StmtP StatementParser::parseCase()
{
    const int line = tok().line;
    expect(Tok::Case);
    auto s = node<CaseStmt>(line);
    ExprP sel = m_expressions.parseExpression();
    const Type* st = sel->type;
    if (st->kind == Kind::Char || st->kind == Kind::WideChar || st->isOrdinal()) {
        s->kind = CmpKind::Int;
    } else if (st->isString()) {
        s->kind = st->kind == Kind::WideString ? CmpKind::Wide : CmpKind::Ansi;
    } else {
        error(u"The case selector must be an ordinal or a string"_s);
    }
    s->selector = std::move(sel);
    expect(Tok::Of);
    while (!at(Tok::Else) && !at(Tok::End_)) {
        CaseStmt::Branch b;
        for (;;) {
            CaseStmt::Label label;
            label.low = m_expressions.constValue(
                m_expressions.coerce(m_expressions.parseSimpleExpression(), st), u"a case label"_s);
            label.high =
                accept(Tok::DotDot) ? m_expressions.constValue(
                    m_expressions.coerce(m_expressions.parseSimpleExpression(), st), u"a case label"_s)
                                    : label.low;
            b.labels.push_back(std::move(label));
            if (!accept(Tok::Comma))
                break;
        }
        expect(Tok::Colon);
        b.body = parseStatement();
        s->branches.push_back(std::move(b));
        if (!accept(Tok::Semicolon))
            break;
    }
    if (accept(Tok::Else)) {
        auto otherwise = node<Compound>(tok().line);
        otherwise->body = parseStatementList(Tok::End_);
        s->otherwise = std::move(otherwise);
    }
    expect(Tok::End_);
    return s;
}

StmtP StatementParser::parseFor()
{
    const int line = tok().line;
    expect(Tok::For);
    const Token varTok = tok();
    auto s = node<ForStmt>(line);
    s->var = m_expressions.parseDesignator();
    if (!s->var->isVariable() || !s->var->type->isOrdinal())
        errorAt(varTok, u"The loop variable must be an ordinal variable"_s);
    expect(Tok::Assign);
    s->from = m_expressions.coerce(m_expressions.parseExpression(), s->var->type);
    if (accept(Tok::Downto))
        s->down = true;
    else
        expect(Tok::To);
    s->to = m_expressions.coerce(m_expressions.parseExpression(), s->var->type);
    expect(Tok::Do);
    {
        const LoopBody loop(m_loopDepth);
        s->body = parseStatement();
    }
    return s;
}

StmtP StatementParser::parseWhile()
{
    const int line = tok().line;
    expect(Tok::While);
    auto s = node<WhileStmt>(line);
    s->cond = m_expressions.coerce(m_expressions.parseExpression(), types().tBoolean, u"the condition"_s);
    expect(Tok::Do);
    {
        const LoopBody loop(m_loopDepth);
        s->body = parseStatement();
    }
    return s;
}

StmtP StatementParser::parseRepeat()
{
    const int line = tok().line;
    expect(Tok::Repeat);
    auto s = node<RepeatStmt>(line);
    {
        const LoopBody loop(m_loopDepth);
        s->body = parseStatementList(Tok::Until);
    }
    expect(Tok::Until);
    s->cond = m_expressions.coerce(m_expressions.parseExpression(), types().tBoolean, u"the condition"_s);
    return s;
}

StmtP StatementParser::parseTry()
{
    const int line = tok().line;
    expect(Tok::Try);
    std::vector<StmtP> body = parseStatementList(Tok::Except, Tok::Finally);
    if (accept(Tok::Finally)) {
        auto s = node<TryFinally>(line);
        s->body = std::move(body);
        s->final = parseStatementList(Tok::End_);
        expect(Tok::End_);
        return s;
    }
    expect(Tok::Except);
    auto s = node<TryExcept>(line);
    s->body = std::move(body);
    s->handler = parseStatementList(Tok::End_);
    expect(Tok::End_);
    return s;
}

} // namespace script
