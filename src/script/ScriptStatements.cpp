// Statements.
#include "script/ScriptCompilerImpl.h"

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

bool isIdent(const Token& t, const char16_t* upper)
{
    return t.kind == Tok::Ident && t.upper == QStringView(upper);
}

} // namespace

std::vector<StmtP> CompilerImpl::parseStatementList(Tok end1, Tok end2, Tok end3)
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

StmtP CompilerImpl::parseCompound()
{
    const int line = tok().line;
    expect(Tok::Begin);
    auto c = node<Compound>(line);
    c->body = parseStatementList(Tok::End_);
    expect(Tok::End_);
    return c;
}

StmtP CompilerImpl::parseStatement()
{
    DepthGuard guard(*this);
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

StmtP CompilerImpl::parseSimpleStatement()
{
    const Token start = tok();
    // Exit, Break and Continue are ordinary identifiers that a script may redefine.
    const Flow flow = isIdent(start, u"EXIT") ? Flow::Exit
        : isIdent(start, u"BREAK")            ? Flow::Break
        : isIdent(start, u"CONTINUE")         ? Flow::Continue
                                              : Flow::Normal;
    if (flow != Flow::Normal && !lookup(start.upper)) {
        accept(Tok::Ident);
        if (flow != Flow::Exit && m_loopDepth == 0)
            errorAt(start, u"'%1' outside of a loop"_s.arg(start.text));
        if (accept(Tok::LParen)) {
            if (!at(Tok::RParen))
                error(u"'%1' takes no value%2"_s.arg(start.text, flow == Flow::Exit ? u": set Result, then call Exit"_s : QString()));
            expect(Tok::RParen);
        }
        auto f = std::make_unique<FlowStmt>(flow);
        f->line = start.line;
        return f;
    }
    // Inside a function, its own name on the left of := is its result.
    if (m_local && m_local->routine->sig.result && start.upper == m_local->routine->sig.name.toUpper()
        && peekTok().kind == Tok::Assign) {
        accept(Tok::Ident);
        accept(Tok::Assign);
        auto a = node<Assign>(start.line);
        const Routine* r = m_local->routine;
        a->target = std::make_unique<LocalVar>(r->sig.result, r->resultSlot);
        a->value = coerce(parseExpression(), r->sig.result);
        a->copyAggregate = r->sig.result->isValueAggregate();
        return a;
    }
    ExprP target = parseDesignator();
    if (at(Tok::Assign)) {
        const Token assignTok = tok();
        accept(Tok::Assign);
        if (auto* si = dynamic_cast<StrIndex*>(target.get())) {
            requireVariable(*si->base, start);
            auto a = node<StrCharAssign>(start.line);
            const Type* charType = si->base->type->kind == Kind::WideString ? types().tWideChar : types().tChar;
            a->value = coerce(parseExpression(), charType);
            a->str = std::move(si->base);
            a->index = std::move(si->index);
            return a;
        }
        requireVariable(*target, start);
        auto a = node<Assign>(start.line);
        a->value = coerce(parseExpression(), target->type);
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

StmtP CompilerImpl::parseIf()
{
    const int line = tok().line;
    expect(Tok::If);
    auto s = node<IfStmt>(line);
    s->cond = coerce(parseExpression(), types().tBoolean, u"the condition"_s);
    expect(Tok::Then);
    s->then = parseStatement();
    if (accept(Tok::Else))
        s->otherwise = parseStatement();
    return s;
}

StmtP CompilerImpl::parseCase()
{
    const int line = tok().line;
    expect(Tok::Case);
    auto s = node<CaseStmt>(line);
    ExprP sel = parseExpression();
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
            label.low = constValue(coerce(parseSimpleExpression(), st), u"a case label"_s);
            label.high = accept(Tok::DotDot) ? constValue(coerce(parseSimpleExpression(), st), u"a case label"_s)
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
        auto c = node<Compound>(tok().line);
        c->body = parseStatementList(Tok::End_);
        s->otherwise = std::move(c);
    }
    expect(Tok::End_);
    return s;
}

StmtP CompilerImpl::parseFor()
{
    const int line = tok().line;
    expect(Tok::For);
    const Token varTok = tok();
    auto s = node<ForStmt>(line);
    s->var = parseDesignator();
    if (!s->var->isVariable() || !s->var->type->isOrdinal())
        errorAt(varTok, u"The loop variable must be an ordinal variable"_s);
    expect(Tok::Assign);
    s->from = coerce(parseExpression(), s->var->type);
    if (accept(Tok::Downto))
        s->down = true;
    else
        expect(Tok::To);
    s->to = coerce(parseExpression(), s->var->type);
    expect(Tok::Do);
    ++m_loopDepth;
    s->body = parseStatement();
    --m_loopDepth;
    return s;
}

StmtP CompilerImpl::parseWhile()
{
    const int line = tok().line;
    expect(Tok::While);
    auto s = node<WhileStmt>(line);
    s->cond = coerce(parseExpression(), types().tBoolean, u"the condition"_s);
    expect(Tok::Do);
    ++m_loopDepth;
    s->body = parseStatement();
    --m_loopDepth;
    return s;
}

StmtP CompilerImpl::parseRepeat()
{
    const int line = tok().line;
    expect(Tok::Repeat);
    auto s = node<RepeatStmt>(line);
    ++m_loopDepth;
    s->body = parseStatementList(Tok::Until);
    --m_loopDepth;
    expect(Tok::Until);
    s->cond = coerce(parseExpression(), types().tBoolean, u"the condition"_s);
    return s;
}

StmtP CompilerImpl::parseTry()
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
