// Declarations: the program frame, constants, types, variables and routines.
#include "script/ScriptCompilerImpl.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {
constexpr int kMaxDepth = 200;
// Generated sums of a few hundred terms are real scripts; at this height the executor's
// recursion over the tree still fits a 512 KB thread stack, even under the sanitizers.
constexpr int kMaxExpressionHeight = 1000;
constexpr int64_t kMaxStaticArray = 1 << 24;
} // namespace

DepthGuard::DepthGuard(CompilerImpl& compiler) : c(compiler)
{
    if (++c.m_depth > kMaxDepth)
        c.error(u"Program is nested too deeply"_s);
}

// A long chain of operators builds a deep tree without deep parsing; eval recurses over it.
ExprP CompilerImpl::bounded(ExprP e, const Token& where) const
{
    if (e->height > kMaxExpressionHeight)
        errorAt(where, u"Program is nested too deeply"_s);
    return e;
}

CompilerImpl::CompilerImpl(ScriptCompiler& o) : owner(o)
{
    reset();
}

void CompilerImpl::reset()
{
    messages.clear();
    program = std::make_shared<Program>();
    compiled = false;
    m_tokens.clear();
    m_pos = 0;
    m_depth = 0;
    m_loopDepth = 0;
    m_system.clear();
    m_globals.clear();
    m_local.reset();
    declareBuiltinTypes();
    declareIntrinsics();
    declareStandardRoutines();
}

void CompilerImpl::declareBuiltinTypes()
{
    for (const char16_t* n : {u"INTEGER", u"LONGINT", u"INT64", u"UINT64", u"QWORD", u"CARDINAL",
             u"LONGWORD", u"DWORD", u"BYTE", u"WORD", u"SHORTINT", u"SMALLINT", u"BOOLEAN", u"CHAR",
             u"ANSICHAR", u"WIDECHAR", u"SINGLE", u"DOUBLE", u"REAL", u"EXTENDED", u"CURRENCY",
             u"TDATETIME", u"STRING", u"ANSISTRING", u"WIDESTRING", u"UNICODESTRING", u"VARIANT",
             u"TSTRINGSARRAY", u"TVARTYPE", u"PCHAR"}) {
        Symbol s{Symbol::K::Type};
        s.type = types().builtin(QString::fromUtf16(n));
        m_system.insert(QString::fromUtf16(n), s);
    }
    for (const auto& [name, value] : {std::pair{u"TRUE", 1}, std::pair{u"FALSE", 0}}) {
        Symbol s{Symbol::K::Const};
        s.type = types().tBoolean;
        s.value = Value(int64_t(value));
        m_system.insert(QString::fromUtf16(name), s);
    }
    Symbol maxInt{Symbol::K::Const};
    maxInt.type = types().tInteger;
    maxInt.value = Value(int64_t(INT32_MAX));
    m_system.insert(u"MAXINT"_s, maxInt);

    // The exception kinds RaiseException takes.
    Type e;
    e.kind = Kind::Enum;
    e.name = u"TIFException"_s;
    e.size = 1;
    e.enumNames = {u"erNoError"_s, u"erCannotImport"_s, u"erInvalidType"_s, u"ErInternalError"_s,
        u"erInvalidHeader"_s, u"erInvalidOpcode"_s, u"erInvalidOpcodeParameter"_s, u"erNoMainProc"_s,
        u"erOutOfGlobalVarsRange"_s, u"erOutOfProcRange"_s, u"ErOutOfRange"_s, u"erOutOfStackRange"_s,
        u"ErTypeMismatch"_s, u"erUnexpectedEof"_s, u"erVersionError"_s, u"ErDivideByZero"_s,
        u"ErMathError"_s, u"erCouldNotCallProc"_s, u"erOutofRecordRange"_s, u"erOutOfMemory"_s,
        u"erException"_s, u"erNullPointerException"_s, u"erNullVariantError"_s,
        u"erInterfaceNotSupported"_s, u"erCustomError"_s};
    e.high = e.enumNames.size() - 1;
    m_exceptionType = types().add(e);
    Symbol ts{Symbol::K::Type};
    ts.type = m_exceptionType;
    m_system.insert(u"TIFEXCEPTION"_s, ts);
    for (int k = 0; k < e.enumNames.size(); ++k) {
        Symbol c{Symbol::K::Const};
        c.type = m_exceptionType;
        c.value = Value(int64_t(k));
        m_system.insert(e.enumNames[k].toUpper(), c);
    }
}

// ---- tokens and errors --------------------------------------------------------------------------

void CompilerImpl::error(const QString& text) const
{
    errorAt(tok(), text);
}

void CompilerImpl::errorAt(const Token& t, const QString& text) const
{
    throw CompileError{text, t.line, t.col};
}

const Token& CompilerImpl::peekTok(int k) const
{
    const size_t p = std::min(m_pos + size_t(k), m_tokens.size() - 1);
    return m_tokens[p];
}

bool CompilerImpl::accept(Tok k)
{
    if (!at(k))
        return false;
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return true;
}

QString CompilerImpl::found() const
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

const Token& CompilerImpl::expect(Tok k)
{
    if (!at(k))
        error(u"%1 expected but %2 found"_s.arg(tokenText(k), found()));
    const Token& t = tok();
    accept(k);
    return t;
}

QString CompilerImpl::expectIdent()
{
    if (!at(Tok::Ident))
        error(u"Identifier expected but %1 found"_s.arg(found()));
    const QString name = tok().text;
    accept(Tok::Ident);
    return name;
}

std::vector<Token> CompilerImpl::parseNameList()
{
    std::vector<Token> names;
    for (;;) {
        names.push_back(tok());
        expectIdent();
        if (!accept(Tok::Comma))
            return names;
    }
}

const Symbol* CompilerImpl::lookup(const QString& upper) const
{
    if (m_local) {
        auto it = m_local->names.constFind(upper);
        if (it != m_local->names.constEnd())
            return &it.value();
    }
    auto g = m_globals.constFind(upper);
    if (g != m_globals.constEnd())
        return &g.value();
    auto s = m_system.constFind(upper);
    if (s != m_system.constEnd())
        return &s.value();
    return nullptr;
}

void CompilerImpl::declare(const QString& name, Symbol s, const Token& where)
{
    const QString upper = name.toUpper();
    QHash<QString, Symbol>& scope = m_local ? m_local->names : m_globals;
    if (scope.contains(upper))
        errorAt(where, u"Duplicate identifier '%1'"_s.arg(name));
    // The host reads and writes its variables by their slots: a script name that hid one
    // would cut the script off from them.
    if (!m_local) {
        auto host = m_system.constFind(upper);
        if (host != m_system.constEnd() && host->k == Symbol::K::GlobalVar
            && !(s.k == Symbol::K::GlobalVar && s.index == host->index))
            errorAt(where, u"Duplicate identifier '%1': the host already declares it as %2"_s.arg(name, typeName(host->type)));
    }
    scope.insert(upper, std::move(s));
}

// ---- host declarations --------------------------------------------------------------------------

bool CompilerImpl::declareHost(const QString& text, const QString& bindName)
{
    Lexer lexer(text);
    std::vector<Token> saved = std::move(m_tokens);
    const size_t savedPos = m_pos;
    m_tokens.clear();
    m_pos = 0;
    bool ok = lexer.run(m_tokens);
    if (ok) {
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
            Symbol s{Symbol::K::Import};
            s.index = int(prog().imports.size());
            prog().imports.push_back(Import{sig, bindName.isEmpty() ? name : bindName, {}});
            m_system.insert(name.toUpper(), s); // a later declaration replaces an earlier one
        } catch (const CompileError&) {
            ok = false;
        }
    }
    m_tokens = std::move(saved);
    m_pos = savedPos;
    return ok;
}

bool CompilerImpl::declareVariable(const QString& name, const QString& typeName)
{
    const Symbol* t = lookup(typeName.toUpper());
    if (!t || t->k != Symbol::K::Type)
        return false;
    Symbol s{Symbol::K::GlobalVar};
    s.type = t->type;
    s.index = int(prog().globalTypes.size());
    prog().globalTypes.push_back(t->type);
    prog().globalIndex.insert(name.toUpper(), s.index);
    m_system.insert(name.toUpper(), s);
    return true;
}

// A script may restate a host variable with the host's own type; it is then the same variable.
const Symbol* CompilerImpl::declareHostAlias(const Token& name, const Type* type)
{
    auto host = m_system.constFind(name.upper);
    if (host == m_system.constEnd() || host->k != Symbol::K::GlobalVar || host->type != type)
        return nullptr;
    declare(name.text, *host, name);
    return &*host;
}

// ---- the program --------------------------------------------------------------------------------

bool CompilerImpl::compile(const QString& source)
{
    compiled = false;
    messages.clear();
    auto report = [this](const QString& text, int line, int col) {
        messages.push_back(CompilerMessage{u"Error"_s, ScriptCompiler::MainUnit, line, col, text});
        return false;
    };
    if (unitHook && !unitHook(owner, u"SYSTEM"_s))
        return report(u"Unable to register the unit 'SYSTEM'"_s, 0, 0);
    Lexer lexer(source);
    m_tokens.clear();
    m_pos = 0;
    if (!lexer.run(m_tokens))
        return report(lexer.error, lexer.errorLine, lexer.errorCol);
    try {
        parseProgram();
    } catch (const CompileError& e) {
        m_local.reset();
        return report(e.text, e.line, e.col);
    }
    compiled = true;
    return true;
}

void CompilerImpl::parseProgram()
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
        case Tok::Var: accept(Tok::Var); parseVarSection(true); continue;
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
    StmtP main = parseCompound();
    main->line = line;
    prog().main = std::move(main);
    if (!at(Tok::Dot))
        error(u"'.' expected after the final 'end' but %1 found"_s.arg(found()));
}

void CompilerImpl::parseUses()
{
    expect(Tok::Uses);
    for (;;) {
        const Token& where = tok();
        const QString unit = expectIdent();
        if (!unitHook || !unitHook(owner, unit.toUpper()))
            errorAt(where, u"Unit '%1' not found"_s.arg(unit));
        if (!accept(Tok::Comma))
            break;
    }
    expect(Tok::Semicolon);
}

Value CompilerImpl::constValue(ExprP e, const QString& what)
{
    e = fold(std::move(e));
    auto* lit = dynamic_cast<Literal*>(e.get());
    if (!lit)
        error(u"Constant expression expected for %1"_s.arg(what));
    return lit->value;
}

void CompilerImpl::parseConstSection()
{
    expect(Tok::Const);
    while (at(Tok::Ident)) {
        const Token where = tok();
        const QString name = expectIdent();
        if (accept(Tok::Colon)) {
            // A typed constant is an initialised variable.
            const Type* t = parseType();
            expect(Tok::Eq);
            if (m_local)
                errorAt(where, u"Typed constants are allowed only at the top level"_s);
            Value v = parseTypedConstValue(t);
            Symbol s{Symbol::K::GlobalVar};
            s.type = t;
            s.index = int(prog().globalTypes.size());
            prog().globalTypes.push_back(t);
            prog().globalInits.emplace_back(s.index, std::move(v));
            declare(name, s, where);
        } else {
            expect(Tok::Eq);
            ExprP e = fold(parseExpression());
            auto* lit = dynamic_cast<Literal*>(e.get());
            if (!lit)
                errorAt(where, u"Constant expression expected for '%1'"_s.arg(name));
            Symbol s{Symbol::K::Const};
            s.type = e->type;
            s.value = lit->value;
            declare(name, s, where);
        }
        expect(Tok::Semicolon);
    }
}

Value CompilerImpl::parseTypedConstValue(const Type* t)
{
    DepthGuard guard(*this);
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
    return constValue(coerce(parseExpression(), t), u"the constant"_s);
}

void CompilerImpl::parseTypeSection()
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
        Symbol s{Symbol::K::Type};
        s.type = t;
        declare(name, s, where);
        expect(Tok::Semicolon);
    }
}

const Type* CompilerImpl::parseTypeName()
{
    const Token where = tok();
    const QString name = expectIdent();
    const Symbol* s = lookup(name.toUpper());
    if (!s)
        errorAt(where, u"Unknown type '%1'"_s.arg(name));
    if (s->k != Symbol::K::Type)
        errorAt(where, u"'%1' is not a type"_s.arg(name));
    return s->type;
}

int64_t CompilerImpl::parseOrdinalConst(const Type** typeOut)
{
    ExprP e = fold(parseSimpleExpression());
    if (!e->type->isOrdinal())
        error(u"Ordinal constant expected"_s);
    auto* lit = dynamic_cast<Literal*>(e.get());
    if (!lit)
        error(u"Constant expression expected"_s);
    if (typeOut)
        *typeOut = e->type;
    return lit->value.i();
}

const Type* CompilerImpl::parseType()
{
    DepthGuard guard(*this);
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
            if (s && s->k == Symbol::K::Type && peekTok().kind != Tok::DotDot) {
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
            Symbol c{Symbol::K::Const};
            c.type = et;
            c.value = Value(int64_t(k));
            declare(names[k].text, c, names[k]);
        }
        return et;
    }
    case Tok::Ident: {
        const Symbol* s = lookup(tok().upper);
        if (!s)
            error(u"Unknown type '%1'"_s.arg(tok().text));
        if (s->k != Symbol::K::Type && s->k != Symbol::K::Const)
            error(u"'%1' is not a type"_s.arg(tok().text));
        if (s->k == Symbol::K::Type && peekTok().kind != Tok::DotDot) {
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

void CompilerImpl::parseVarSection(bool global)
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
            if (global && !m_local) {
                if (const Symbol* host = declareHostAlias(n, t)) {
                    if (hasInit)
                        prog().globalInits.emplace_back(host->index, init);
                    continue;
                }
                Symbol s{Symbol::K::GlobalVar};
                s.type = t;
                s.index = int(prog().globalTypes.size());
                prog().globalTypes.push_back(t);
                if (hasInit)
                    prog().globalInits.emplace_back(s.index, init);
                declare(n.text, s, n);
                prog().globalIndex.insert(n.upper, s.index);
            } else {
                if (hasInit)
                    errorAt(n, u"Local variables cannot be initialised"_s);
                Symbol s{Symbol::K::LocalVar};
                s.type = t;
                s.index = int(m_local->routine->slotTypes.size());
                m_local->routine->slotTypes.push_back(t);
                declare(n.text, s, n);
            }
        }
        expect(Tok::Semicolon);
    }
}

Signature CompilerImpl::parseHeading(bool isFunction, QString& nameOut)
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

void CompilerImpl::parseRoutine()
{
    if (m_local)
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
        if (!externalHook)
            errorAt(clauseTok, u"External routines are not available"_s);
        QString problem;
        NativeFn fn = externalHook(sig, clause, problem);
        if (!fn)
            errorAt(clauseTok, problem.isEmpty() ? u"Invalid external clause"_s : problem);
        Symbol s{Symbol::K::Import};
        s.index = int(prog().imports.size());
        prog().imports.push_back(Import{sig, QString(), std::move(fn)});
        declare(name, s, where);
        return;
    }

    Routine* routine = nullptr;
    const Symbol* existing = m_globals.contains(name.toUpper()) ? &m_globals[name.toUpper()] : nullptr;
    if (existing && existing->k == Symbol::K::Routine && !existing->routine->defined) {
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
        Symbol s{Symbol::K::Routine};
        s.routine = routine;
        s.type = sig.result;
        declare(name, s, where);
    }
    if (at(Tok::Forward)) {
        accept(Tok::Forward);
        expect(Tok::Semicolon);
        return;
    }

    routine->slotTypes.clear();
    m_local = std::make_unique<Scope>();
    m_local->routine = routine;
    for (const Param& p : sig.params) {
        Symbol s{p.byRef() ? Symbol::K::LocalRef : Symbol::K::LocalVar};
        s.type = p.type;
        s.index = int(routine->slotTypes.size());
        routine->slotTypes.push_back(p.type);
        m_local->names.insert(p.name.toUpper(), s);
    }
    if (sig.result) {
        Symbol s{Symbol::K::LocalVar};
        s.type = sig.result;
        s.index = routine->resultSlot = int(routine->slotTypes.size());
        routine->slotTypes.push_back(sig.result);
        m_local->names.insert(u"RESULT"_s, s);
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
    routine->body = parseCompound();
    expect(Tok::Semicolon);
    m_local.reset();
}

} // namespace script
