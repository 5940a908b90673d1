// Declarations: the program frame, constants, types, variables and routines.
#include "script/ScriptDeclarationParser.h"

#include "script/ScriptExpressionParser.h"
#include "script/ScriptStatementParser.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {
constexpr int64_t kMaxStaticArray = 1 << 24;
} // namespace

DeclarationParser::DeclarationParser(ParseContext& context, ExpressionParser& expressions,
                                     StatementParser& statements, const CompilerHooks& hooks)
    : ParserBase(context), m_expressions(expressions), m_statements(statements), m_hooks(hooks)
{
}

// ---- declarations of the host and the language ---------------------------------------------------

bool DeclarationParser::declareImport(const QString& heading, const QString& bindName,
                                      void (*direct)(NativeCall&))
{
    Lexer lexer(heading);
    std::vector<Token> headingTokens;
    if (!lexer.run(headingTokens))
        return false;
    TokenCursor::Reading reading = tokens().start(std::move(headingTokens));
    bool ok = true;
    try {
        const bool isFunction = at(Tok::Function);
        if (!isFunction && !at(Tok::Procedure))
            error(u"'procedure' or 'function' expected"_s);
        accept(tok().kind);
        QString name;
        Signature sig = parseHeading(isFunction, name);
        accept(Tok::Semicolon);
        if (!at(Tok::End))
            error(u"End of declaration expected"_s);
        Symbol s{SymbolKind::Import};
        s.direct = direct;
        s.index = int(prog().imports.size());
        prog().imports.push_back(
            Import{sig, bindName.isEmpty() ? name : bindName, direct ? NativeFn(direct) : NativeFn()});
        scopes().declareSystem(name.toUpper(), s); // a later declaration replaces an earlier one
    } catch (const CompileError&) {
        ok = false;
    }
    tokens().resume(std::move(reading));
    return ok;
}

// ---- the program --------------------------------------------------------------------------------

void DeclarationParser::parseProgram()
{
    if (accept(Tok::Program)) {
        expectIdent();
        expect(Tok::Semicolon);
    }
    if (at(Tok::Uses))
        parseUses();
    for (;;) {
        switch (tok().kind) {
        case Tok::Const: parseConstSection(); continue;
        case Tok::Type: parseTypeSection(); continue;
        case Tok::Var:
            accept(Tok::Var);
            parseVarSection(true);
            continue;
        case Tok::Procedure:
        case Tok::Function: parseRoutine(); continue;
        case Tok::Uses: error(u"The uses clause must come first"_s);
        default: break;
        }
        break;
    }
    for (const auto& r : prog().routines)
        if (!r->defined)
            throw CompileError{u"Unsatisfied forward declaration '%1'"_s.arg(r->sig.name), r->line, r->col};
    if (!at(Tok::Begin))
        error(u"'begin' expected but %1 found"_s.arg(found()));
    const int line = tok().line;
    StmtP main = m_statements.parseCompound();
    main->line = line;
    prog().main = std::move(main);
    if (!at(Tok::Dot))
        error(u"'.' expected after the final 'end' but %1 found"_s.arg(found()));
}

void DeclarationParser::parseUses()
{
    expect(Tok::Uses);
    for (;;) {
        const Token& where = tok();
        const QString unit = expectIdent();
        if (!m_hooks.unit || !m_hooks.unit(m_hooks.owner, unit.toUpper()))
            errorAt(where, u"Unit '%1' not found"_s.arg(unit));
        if (!accept(Tok::Comma))
            break;
    }
    expect(Tok::Semicolon);
}

void DeclarationParser::parseConstSection()
{
    expect(Tok::Const);
    while (at(Tok::Ident)) {
        const Token where = tok();
        const QString name = expectIdent();
        if (accept(Tok::Colon)) {
            // A typed constant is an initialised variable.
            const Type* t = parseType();
            expect(Tok::Eq);
            if (scopes().routine())
                errorAt(where, u"Typed constants are allowed only at the top level"_s);
            Value v = parseTypedConstValue(t);
            Symbol s{SymbolKind::GlobalVar};
            s.type = t;
            s.index = int(prog().globalTypes.size());
            prog().globalTypes.push_back(t);
            prog().globalInits.emplace_back(s.index, std::move(v));
            scopes().declare(name, s, where);
        } else {
            expect(Tok::Eq);
            ExprP e = m_expressions.fold(m_expressions.parseExpression());
            auto* lit = dynamic_cast<Literal*>(e.get());
            if (!lit)
                errorAt(where, u"Constant expression expected for '%1'"_s.arg(name));
            Symbol s{SymbolKind::Const};
            s.type = e->type;
            s.value = lit->value;
            scopes().declare(name, s, where);
        }
        expect(Tok::Semicolon);
    }
}

Value DeclarationParser::parseTypedConstValue(const Type* t)
{
    DepthGuard guard(m_context);
    if (t->kind == Kind::StaticArray) {
        expect(Tok::LParen);
        auto vec = std::make_shared<ValueVec>();
        for (int64_t k = t->low; k <= t->high; ++k) {
            vec->push_back(parseTypedConstValue(t->elem));
            if (k < t->high)
                expect(Tok::Comma);
        }
        expect(Tok::RParen);
        return Value(std::move(vec));
    }
    if (t->kind == Kind::Record) {
        expect(Tok::LParen);
        Value v = defaultValue(t);
        while (at(Tok::Ident)) {
            const Token where = tok();
            const QString field = expectIdent();
            const int k = t->fieldIndex(field.toUpper());
            if (k < 0)
                errorAt(where, u"Unknown record field '%1'"_s.arg(field));
            expect(Tok::Colon);
            (*v.arr())[size_t(k)] = parseTypedConstValue(t->fields[size_t(k)].type);
            if (!accept(Tok::Semicolon))
                break;
        }
        expect(Tok::RParen);
        return v;
    }
    if (t->kind == Kind::DynArray || t->kind == Kind::Variant)
        error(u"A constant of type %1 is not supported"_s.arg(typeName(t)));
    return m_expressions.constValue(m_expressions.coerce(m_expressions.parseExpression(), t),
                                    u"the constant"_s);
}

void DeclarationParser::parseTypeSection()
{
    expect(Tok::Type);
    while (at(Tok::Ident)) {
        const Token where = tok();
        const QString name = expectIdent();
        expect(Tok::Eq);
        const Type* t = parseType();
        if (t->name.isEmpty() || t->kind == Kind::Enum || t->kind == Kind::Record) {
            Type named = *t;
            named.name = name;
            t = types().add(std::move(named));
        }
        Symbol s{SymbolKind::Type};
        s.type = t;
        scopes().declare(name, s, where);
        expect(Tok::Semicolon);
    }
}

const Type* DeclarationParser::parseTypeName()
{
    const Token where = tok();
    const QString name = expectIdent();
    const Symbol* s = lookup(name.toUpper());
    if (!s)
        errorAt(where, u"Unknown type '%1'"_s.arg(name));
    if (s->kind != SymbolKind::Type)
        errorAt(where, u"'%1' is not a type"_s.arg(name));
    return s->type;
}

int64_t DeclarationParser::parseOrdinalConst(const Type** typeOut)
{
    ExprP e = m_expressions.fold(m_expressions.parseSimpleExpression());
    if (!e->type->isOrdinal())
        error(u"Ordinal constant expected"_s);
    auto* lit = dynamic_cast<Literal*>(e.get());
    if (!lit)
        error(u"Constant expression expected"_s);
    if (typeOut)
        *typeOut = e->type;
    return lit->value.i();
}

const Type* DeclarationParser::parseType()
{
    DepthGuard guard(m_context);
    switch (tok().kind) {
    case Tok::Array: {
        accept(Tok::Array);
        if (accept(Tok::Of)) {
            Type t;
            t.kind = Kind::DynArray;
            t.size = 8;
            t.elem = parseType();
            return types().add(std::move(t));
        }
        expect(Tok::LBracket);
        struct Dim
        {
            int64_t lo, hi;
            const Type* index;
        };
        std::vector<Dim> dims;
        for (;;) {
            int64_t lo = 0, hi = 0;
            const Type* indexType = nullptr;
            const Symbol* s = at(Tok::Ident) ? lookup(tok().upper) : nullptr;
            if (s && s->kind == SymbolKind::Type && peekTok().kind != Tok::DotDot) {
                const Type* it = parseTypeName();
                if (!it->isOrdinal() || it->high - it->low >= kMaxStaticArray)
                    error(u"Array index type must be a small ordinal type"_s);
                lo = it->low;
                hi = it->high;
                indexType = it;
            } else {
                lo = parseOrdinalConst(&indexType);
                expect(Tok::DotDot);
                hi = parseOrdinalConst();
            }
            if (hi < lo || hi - lo >= kMaxStaticArray)
                error(u"Invalid array bounds %1..%2"_s.arg(lo).arg(hi));
            dims.push_back(Dim{lo, hi, indexType->kind == Kind::Integer ? types().tInteger : indexType});
            if (!accept(Tok::Comma))
                break;
        }
        expect(Tok::RBracket);
        expect(Tok::Of);
        const Type* elem = parseType();
        int64_t total = 1;
        for (auto it = dims.rbegin(); it != dims.rend(); ++it) {
            total *= it->hi - it->lo + 1;
            if (total >= kMaxStaticArray)
                error(u"Array is too large"_s);
            Type t;
            t.kind = Kind::StaticArray;
            t.low = it->lo;
            t.high = it->hi;
            t.index = it->index;
            t.elem = elem;
            t.size = int(std::min<int64_t>(total * elem->size, INT32_MAX));
            elem = types().add(std::move(t));
        }
        return elem;
    }
    case Tok::Record: {
        accept(Tok::Record);
        Type t;
        t.kind = Kind::Record;
        while (!at(Tok::End_)) {
            const std::vector<Token> names = parseNameList();
            expect(Tok::Colon);
            const Type* ft = parseType();
            for (const Token& n : names) {
                if (t.fieldIndex(n.upper) >= 0)
                    errorAt(n, u"Duplicate field '%1'"_s.arg(n.text));
                t.fields.push_back(Field{n.text, ft});
                t.size += ft->size;
            }
            if (!accept(Tok::Semicolon))
                break;
        }
        expect(Tok::End_);
        return types().add(std::move(t));
    }
    case Tok::Set: {
        accept(Tok::Set);
        expect(Tok::Of);
        const Type* elem = parseType();
        if (!elem->isOrdinal() || elem->low < 0 || elem->high > 255)
            error(u"Sets may only hold ordinals from 0 to 255"_s);
        Type t;
        t.kind = Kind::Set;
        t.elem = elem;
        t.size = 32;
        return types().add(std::move(t));
    }
    case Tok::LParen: {
        accept(Tok::LParen);
        Type t;
        t.kind = Kind::Enum;
        t.size = 1;
        const std::vector<Token> names = parseNameList();
        for (const Token& n : names)
            t.enumNames.push_back(n.text);
        expect(Tok::RParen);
        t.high = t.enumNames.size() - 1;
        const Type* et = types().add(std::move(t));
        for (size_t k = 0; k < names.size(); ++k) {
            Symbol constant{SymbolKind::Const};
            constant.type = et;
            constant.value = Value(int64_t(k));
            scopes().declare(names[k].text, constant, names[k]);
        }
        return et;
    }
    case Tok::Ident: {
        const Symbol* s = lookup(tok().upper);
        if (!s)
            error(u"Unknown type '%1'"_s.arg(tok().text));
        if (s->kind != SymbolKind::Type && s->kind != SymbolKind::Const)
            error(u"'%1' is not a type"_s.arg(tok().text));
        if (s->kind == SymbolKind::Type && peekTok().kind != Tok::DotDot) {
            const Type* t = parseTypeName();
            if (t->kind == Kind::AnsiString && accept(Tok::LBracket)) {
                parseOrdinalConst(); // string[N] is an ordinary string here
                expect(Tok::RBracket);
            }
            return t;
        }
        [[fallthrough]];
    }
    default: {
        // A subrange: its values are those of the base type.
        const Type* base = nullptr;
        const int64_t lo = parseOrdinalConst(&base);
        expect(Tok::DotDot);
        const int64_t hi = parseOrdinalConst();
        if (hi < lo)
            error(u"Invalid subrange %1..%2"_s.arg(lo).arg(hi));
        Type t = *base;
        t.name.clear();
        t.low = lo;
        t.high = hi;
        if (t.kind == Kind::Integer) {
            t.name = u"Integer"_s;
            t.size = 4;
            t.isSigned = true;
            if (lo < INT32_MIN || hi > INT32_MAX) {
                t.name = u"Int64"_s;
                t.size = 8;
            }
        }
        return types().add(std::move(t));
    }
    }
}

void DeclarationParser::parseVarSection(bool global)
{
    while (at(Tok::Ident)) {
        const std::vector<Token> names = parseNameList();
        expect(Tok::Colon);
        const Type* t = parseType();
        Value init;
        bool hasInit = false;
        if (accept(Tok::Eq)) {
            if (names.size() != 1)
                error(u"Only one variable can be initialised at a time"_s);
            init = parseTypedConstValue(t);
            hasInit = true;
        }
        for (const Token& n : names) {
            if (global && !scopes().routine()) {
                if (const Symbol* host = scopes().restateHostVariable(n, t)) {
                    if (hasInit)
                        prog().globalInits.emplace_back(host->index, init);
                    continue;
                }
                Symbol s{SymbolKind::GlobalVar};
                s.type = t;
                s.index = int(prog().globalTypes.size());
                prog().globalTypes.push_back(t);
                if (hasInit)
                    prog().globalInits.emplace_back(s.index, init);
                scopes().declare(n.text, s, n);
                prog().globalIndex.insert(n.upper, s.index);
            } else {
                if (hasInit)
                    errorAt(n, u"Local variables cannot be initialised"_s);
                Symbol s{SymbolKind::LocalVar};
                s.type = t;
                s.index = int(scopes().routine()->slotTypes.size());
                scopes().routine()->slotTypes.push_back(t);
                scopes().declare(n.text, s, n);
            }
        }
        expect(Tok::Semicolon);
    }
}

Signature DeclarationParser::parseHeading(bool isFunction, QString& nameOut)
{
    Signature sig;
    nameOut = expectIdent();
    sig.name = nameOut;
    if (accept(Tok::LParen)) {
        if (!at(Tok::RParen)) {
            for (;;) {
                ParamMode mode = ParamMode::Value;
                if (accept(Tok::Var))
                    mode = ParamMode::Var;
                else if (accept(Tok::Const))
                    mode = ParamMode::Const;
                else if (accept(Tok::Out))
                    mode = ParamMode::Out;
                const std::vector<Token> names = parseNameList();
                const Type* t = types().tVariant;
                if (accept(Tok::Colon)) {
                    if (accept(Tok::Array)) {
                        expect(Tok::Of);
                        if (accept(Tok::Const)) {
                            t = types().tArrayOfConst;
                        } else {
                            Type open;
                            open.kind = Kind::DynArray;
                            open.size = 8;
                            open.openArray = true;
                            open.elem = parseTypeName();
                            t = types().add(std::move(open));
                        }
                    } else {
                        t = parseTypeName();
                    }
                } else if (mode == ParamMode::Value) {
                    error(u"':' expected but %1 found"_s.arg(found()));
                }
                for (const Token& n : names) {
                    for (const Param& p : sig.params)
                        if (p.name.toUpper() == n.upper)
                            errorAt(n, u"Duplicate identifier '%1'"_s.arg(n.text));
                    sig.params.push_back(Param{n.text, t, mode});
                }
                if (!accept(Tok::Semicolon))
                    break;
            }
        }
        expect(Tok::RParen);
    }
    if (isFunction) {
        expect(Tok::Colon);
        sig.result = parseTypeName();
    }
    return sig;
}

bool Signature::sameAs(const Signature& other) const
{
    if (params.size() != other.params.size() || (result == nullptr) != (other.result == nullptr))
        return false;
    if (result && !sameType(result, other.result))
        return false;
    for (size_t k = 0; k < params.size(); ++k)
        if (params[k].mode != other.params[k].mode || !sameType(params[k].type, other.params[k].type))
            return false;
    return true;
}

void DeclarationParser::parseRoutine()
{
    if (scopes().routine())
        error(u"Nested routines are not supported"_s);
    const bool isFunction = at(Tok::Function);
    accept(tok().kind);
    const Token where = tok();
    QString name;
    Signature sig = parseHeading(isFunction, name);
    expect(Tok::Semicolon);
    // Calling conventions are accepted and mean nothing here.
    auto skipConventions = [this] {
        while (at(Tok::Ident)
               && (tok().upper == u"STDCALL"_s || tok().upper == u"CDECL"_s || tok().upper == u"REGISTER"_s
                   || tok().upper == u"PASCAL"_s || tok().upper == u"SAFECALL"_s)) {
            accept(Tok::Ident);
            accept(Tok::Semicolon);
        }
    };
    skipConventions();
    if (accept(Tok::External)) {
        const Token& clauseTok = tok();
        if (!at(Tok::String))
            error(u"External clause 'name@library' expected"_s);
        QString clause = tok().text;
        accept(Tok::String);
        while (at(Tok::Ident)) { // conventions may follow the string too
            clause += u' ' + tok().text;
            accept(Tok::Ident);
        }
        expect(Tok::Semicolon);
        if (!m_hooks.external)
            errorAt(clauseTok, u"External routines are not available"_s);
        QString problem;
        NativeFn fn = m_hooks.external(sig, clause, problem);
        if (!fn)
            errorAt(clauseTok, problem.isEmpty() ? u"Invalid external clause"_s : problem);
        Symbol s{SymbolKind::Import};
        s.index = int(prog().imports.size());
        prog().imports.push_back(Import{sig, QString(), std::move(fn)});
        scopes().declare(name, s, where);
        return;
    }

    Routine* routine = nullptr;
    const Symbol* existing = scopes().global(name.toUpper());
    if (existing && existing->kind == SymbolKind::Routine && !existing->routine->defined) {
        routine = existing->routine;
        if (!routine->sig.sameAs(sig))
            errorAt(where, u"Declaration of '%1' differs from its forward declaration"_s.arg(name));
        sig = routine->sig;
    } else {
        auto r = std::make_unique<Routine>();
        r->sig = sig;
        r->line = where.line;
        r->col = where.col;
        routine = r.get();
        prog().routines.push_back(std::move(r));
        Symbol s{SymbolKind::Routine};
        s.routine = routine;
        s.type = sig.result;
        scopes().declare(name, s, where);
    }
    if (at(Tok::Forward)) {
        accept(Tok::Forward);
        expect(Tok::Semicolon);
        return;
    }

    routine->slotTypes.clear();
    scopes().enterRoutine(routine);
    for (const Param& p : sig.params) {
        Symbol s{p.byRef() ? SymbolKind::LocalRef : SymbolKind::LocalVar};
        s.type = p.type;
        s.index = int(routine->slotTypes.size());
        routine->slotTypes.push_back(p.type);
        scopes().declareParameter(p.name.toUpper(), s);
    }
    if (sig.result) {
        Symbol s{SymbolKind::LocalVar};
        s.type = sig.result;
        s.index = routine->resultSlot = int(routine->slotTypes.size());
        routine->slotTypes.push_back(sig.result);
        scopes().declareParameter(u"RESULT"_s, s);
    }
    for (;;) {
        if (accept(Tok::Var))
            parseVarSection(false);
        else if (at(Tok::Const))
            parseConstSection();
        else if (at(Tok::Type))
            parseTypeSection();
        else if (at(Tok::Procedure) || at(Tok::Function))
            error(u"Nested routines are not supported"_s);
        else
            break;
    }
    if (!at(Tok::Begin))
        error(u"'begin' expected but %1 found"_s.arg(found()));
    routine->defined = true; // before the body: it may call itself
    routine->body = m_statements.parseCompound();
    expect(Tok::Semicolon);
    scopes().leaveRoutine();
}

} // namespace script
