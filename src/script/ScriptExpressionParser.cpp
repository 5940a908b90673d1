// Expressions: operands, operators, calls and the conversions between types.
#include "script/ScriptExpressionParser.h"

#include "script/ScriptIntrinsics.h"
#include "script/ScriptStdLib.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

bool isCharKind(const Type* t) { return t->kind == Kind::Char || t->kind == Kind::WideChar; }

bool isStringish(const Type* t) { return t->isString() || isCharKind(t); }

bool isWideish(const Type* t) { return t->kind == Kind::WideString || t->kind == Kind::WideChar; }

bool isPlainInteger(const Type* t) { return t->kind == Kind::Integer; }

// Set element kinds that may meet: numbers with numbers, characters with characters.
bool setElementsMeet(const Type* a, const Type* b)
{
    if (!a || !b)
        return true;
    if (a->kind == Kind::Enum || b->kind == Kind::Enum)
        return a == b || a->enumNames == b->enumNames;
    if (isCharKind(a) || isCharKind(b))
        return isCharKind(a) && isCharKind(b);
    return a->kind == b->kind;
}

// Generated sums of a few hundred terms are real scripts; at this height the executor's
// recursion over the tree still fits a 512 KB thread stack, even under the sanitizers.
constexpr int kMaxExpressionHeight = 1000;

} // namespace

ExpressionParser::ExpressionParser(ParseContext& context)
    : ParserBase(context), m_intrinsics(std::make_unique<IntrinsicCalls>(context, *this))
{
}

ExpressionParser::~ExpressionParser() = default;

// A long chain of operators builds a deep tree without deep parsing; eval recurses over it.
ExprP ExpressionParser::bounded(ExprP e, const Token& where) const
{
    if (e->height > kMaxExpressionHeight)
        errorAt(where, u"Program is nested too deeply"_s);
    return e;
}

Value ExpressionParser::constValue(ExprP e, const QString& what)
{
    e = fold(std::move(e));
    auto* lit = dynamic_cast<Literal*>(e.get());
    if (!lit)
        error(u"Constant expression expected for %1"_s.arg(what));
    return lit->value;
}

ExprP ExpressionParser::callIntrinsic(int id, const Token& where)
{
    std::vector<ExprP> args = parseArgList();
    const int height = Expr::overEach(args);
    ExprP e = m_intrinsics->build(id, where, args);
    e->height = std::max(e->height, height); // its own nodes may not count their arguments
    return e;
}

void ExpressionParser::requireVariable(const Expr& e, const Token& where) const
{
    if (!e.isVariable())
        errorAt(where, u"Variable expected: this expression cannot be assigned to"_s);
}

ExprP ExpressionParser::fold(ExprP e)
{
    if (!e->isConst || dynamic_cast<Literal*>(e.get()))
        return e;
    Exec ex;
    try {
        Value v = e->eval(ex);
        return literal(e->type, std::move(v));
    } catch (const RuntimeError& err) {
        errorAt(tokens().previous(), err.message);
    }
}

ExprP ExpressionParser::stringLiteral(const Token& t)
{
    if (t.text.size() == 1) {
        const char16_t character = t.text[0].unicode();
        return literal(t.wideOnly ? types().tWideChar : types().tChar, Value(int64_t(character)));
    }
    if (t.wideOnly)
        return literal(types().tWide, Value(t.text));
    auto lit = std::make_unique<Literal>(types().tAnsi, Value(t.bytes));
    lit->wideText = t.text;
    return lit;
}

const Type* ExpressionParser::integerResult(const Type* a, const Type* b)
{
    const TypeTable& t = types();
    if (a->size == 8 || b->size == 8)
        return (a->size == 8 && !a->isSigned && b->size == 8 && !b->isSigned) ? t.tUInt64 : t.tInt64;
    const bool ua = a->size == 4 && !a->isSigned;
    const bool ub = b->size == 4 && !b->isSigned;
    if (ua && ub)
        return t.tCardinal;
    if (ua || ub) {
        const Type* other = ua ? b : a;
        return other->isSigned ? t.tInt64 : t.tCardinal;
    }
    return t.tInteger;
}

ExprP ExpressionParser::coerce(ExprP e, const Type* target, const QString& what)
{
    const Type* s = e->type;
    if (dynamic_cast<TypeRef*>(e.get()))
        error(u"Expression expected but type '%1' found"_s.arg(typeName(s)));
    if (s == target)
        return e;
    if (s->kind == Kind::Void)
        error(u"The procedure gives no value to use%1"_s.arg(what.isEmpty() ? QString() : u" in "_s + what));
    auto conv = [&](ConvOp op) { return fold(std::make_unique<Convert>(target, op, std::move(e))); };
    const bool fromVariant = s->kind == Kind::Variant;
    switch (target->kind) {
    case Kind::Integer:
        if (s->kind == Kind::Integer) {
            const bool fits = (s->low >= target->low && s->high <= target->high)
                              || (target->size == 8 && (s->size < 8 || s->isSigned == target->isSigned));
            if (fits)
                return e;
            // A constant that cannot be stored is a mistake, not a value to wrap.
            if (const auto* lit = dynamic_cast<const Literal*>(e.get());
                lit && target->size < 8 && (lit->value.i() < target->low || lit->value.i() > target->high))
                error(u"Constant expression violates subrange bounds: %1 is not in %2..%3"_s.arg(
                    QString::number(lit->value.i()), QString::number(target->low),
                    QString::number(target->high)));
            return conv(ConvOp::Wrap);
        }
        if (fromVariant)
            return conv(ConvOp::FromVariant);
        break;
    case Kind::Char:
    case Kind::WideChar:
        if (isCharKind(s))
            return s->kind == target->kind ? std::move(e) : conv(ConvOp::Wrap);
        if (fromVariant)
            return conv(ConvOp::FromVariant);
        break;
    case Kind::Boolean:
        if (s->kind == Kind::Boolean)
            return e;
        if (fromVariant)
            return conv(ConvOp::FromVariant);
        break;
    case Kind::Enum:
        if (sameType(s, target) || (s->kind == Kind::Enum && s->enumNames == target->enumNames))
            return e;
        break;
    case Kind::Float:
        if (s->kind == Kind::Integer) {
            e = fold(std::make_unique<Convert>(types().tExtended, ConvOp::IntToFloat, std::move(e)));
            return target->floatKind == FloatKind::Single || target->floatKind == FloatKind::Currency
                       ? conv(ConvOp::RoundFloat)
                       : std::move(e);
        }
        if (s->kind == Kind::Float)
            return target->floatKind == FloatKind::Single || target->floatKind == FloatKind::Currency
                       ? conv(ConvOp::RoundFloat)
                       : std::move(e);
        if (fromVariant)
            return conv(ConvOp::FromVariant);
        break;
    case Kind::AnsiString:
        switch (s->kind) {
        case Kind::AnsiString: return e;
        case Kind::WideString: return conv(ConvOp::WideToAnsi);
        case Kind::Char: return conv(ConvOp::CharToAnsi);
        case Kind::WideChar: return conv(ConvOp::WideCharToAnsi);
        case Kind::Variant: return conv(ConvOp::FromVariant);
        default: break;
        }
        break;
    case Kind::WideString:
        switch (s->kind) {
        case Kind::WideString: return e;
        case Kind::AnsiString:
            if (auto* lit = dynamic_cast<Literal*>(e.get()); lit && !lit->wideText.isEmpty())
                return literal(target, Value(lit->wideText));
            // Spares the round trip through UTF-8.
            if (auto* call = dynamic_cast<CallNative*>(e.get());
                call && call->direct && wideResultTwin(call->direct)) {
                call->direct = wideResultTwin(call->direct);
                call->type = target;
                return e;
            }
            return conv(ConvOp::AnsiToWide);
        case Kind::Char: return conv(ConvOp::CharToWide);
        case Kind::WideChar: return conv(ConvOp::WideCharToWide);
        case Kind::Variant: return conv(ConvOp::FromVariant);
        default: break;
        }
        break;
    case Kind::Variant:
        if (!s->isValueAggregate() && s->kind != Kind::DynArray && s->kind != Kind::Set)
            return conv(ConvOp::ToVariant);
        break;
    case Kind::DynArray:
        if (s->kind == Kind::Nil)
            return literal(target, Value(ArrayRef()));
        if (s->kind == Kind::DynArray && (target->arrayOfConst || sameType(s->elem, target->elem)))
            return e;
        if (s->kind == Kind::StaticArray && target->openArray && sameType(s->elem, target->elem))
            return conv(ConvOp::StaticToDyn);
        break;
    case Kind::Set:
        if (s->kind == Kind::Set && setElementsMeet(s->elem, target->elem))
            return e;
        break;
    case Kind::Record:
    case Kind::StaticArray:
        if (sameType(s, target))
            return e;
        break;
    default: break;
    }
    error(u"Incompatible types: %1 expected but %2 found%3"_s.arg(
        typeName(target), typeName(s), what.isEmpty() ? QString() : u" in "_s + what));
}

ExprP ExpressionParser::cast(ExprP e, const Type* target)
{
    const Type* s = e->type;
    if (target->isOrdinal() && (s->isOrdinal() || s->kind == Kind::Variant)) {
        if (s->kind == Kind::Variant)
            return coerce(std::move(e), target);
        return fold(std::make_unique<Convert>(target, ConvOp::Wrap, std::move(e)));
    }
    if (target->isOrdinal() && s->isString() && target->kind != Kind::Boolean) {
        // Char('x') of a one-character constant string.
        if (auto* lit = dynamic_cast<Literal*>(e.get())) {
            const QString text =
                s->kind == Kind::WideString ? lit->value.w() : QString::fromUtf8(lit->value.a());
            if (text.size() == 1)
                return literal(target, Value(wrapOrdinal(text[0].unicode(), target)));
        }
    }
    return coerce(std::move(e), target, u"the typecast"_s);
}

std::vector<ExprP> ExpressionParser::parseArgList()
{
    std::vector<ExprP> args;
    if (!accept(Tok::LParen))
        return args;
    if (accept(Tok::RParen))
        return args;
    for (;;) {
        if (at(Tok::Ident) && peekTok().kind == Tok::RParen) {
            // A type name on its own is an argument of SizeOf, Low and High.
            const Symbol* s = lookup(tok().upper);
            if (s && s->kind == SymbolKind::Type) {
                args.push_back(std::make_unique<TypeRef>(s->type));
                accept(Tok::Ident);
                break;
            }
        }
        args.push_back(parseExpression());
        if (!accept(Tok::Comma))
            break;
    }
    expect(Tok::RParen);
    return args;
}

ExprP ExpressionParser::callRoutine(const Symbol& s, const Token& where)
{
    const Signature& sig =
        s.kind == SymbolKind::Routine ? s.routine->sig : prog().imports[size_t(s.index)].sig;
    std::vector<ExprP> args;
    if (accept(Tok::LParen)) {
        if (!at(Tok::RParen)) {
            for (size_t k = 0;; ++k) {
                const Param* p = k < sig.params.size() ? &sig.params[k] : nullptr;
                if (p && p->type->openArray && at(Tok::LBracket))
                    args.push_back(parseSetConstructor(p->type));
                else
                    args.push_back(parseExpression());
                if (!accept(Tok::Comma))
                    break;
            }
        }
        expect(Tok::RParen);
    }
    return makeCall(sig, s, std::move(args), where);
}

ExprP ExpressionParser::makeCall(const Signature& sig, const Symbol& s, std::vector<ExprP> args,
                                 const Token& where)
{
    if (args.size() != sig.params.size())
        errorAt(where, u"Invalid number of parameters for '%1': %2 expected, %3 given"_s.arg(sig.name)
                           .arg(sig.params.size())
                           .arg(args.size()));
    std::vector<bool> byRef;
    for (size_t k = 0; k < args.size(); ++k) {
        const Param& p = sig.params[k];
        byRef.push_back(p.byRef());
        if (p.byRef()) {
            const Type* at = args[k]->type;
            const bool same =
                at == p.type
                || (at->kind == p.type->kind && at->size == p.type->size && at->isSigned == p.type->isSigned
                    && at->kind != Kind::Enum && at->kind != Kind::Record && at->kind != Kind::StaticArray
                    && (at->kind != Kind::DynArray || sameType(at, p.type)))
                || p.type->kind == Kind::Variant;
            if (!args[k]->isVariable() || !same)
                errorAt(where,
                        u"Parameter '%1' of '%2' is a var parameter: it needs a variable of type %3"_s.arg(
                            p.name, sig.name, typeName(p.type)));
        } else {
            args[k] = coerce(std::move(args[k]), p.type, u"parameter '%1' of '%2'"_s.arg(p.name, sig.name));
        }
    }
    const Type* result = sig.result ? sig.result : types().tVoid;
    if (s.kind == SymbolKind::Routine) {
        auto call = std::make_unique<CallScript>(result, s.routine);
        call->args = std::move(args);
        call->height = Expr::overEach(call->args);
        call->line = where.line;
        return call;
    }
    auto call = std::make_unique<CallNative>(result);
    call->direct = s.direct;
    call->import = s.index;
    call->args = std::move(args);
    call->height = Expr::overEach(call->args);
    call->readOnly = std::none_of(byRef.begin(), byRef.end(), [](bool b) { return b; });
    call->byRef = std::move(byRef);
    call->line = where.line;
    return call;
}

ExprP ExpressionParser::parseSetConstructor(const Type* openArray)
{
    expect(Tok::LBracket);
    if (openArray) {
        auto ctor = std::make_unique<ArrayCtor>(openArray);
        const Type* elem = openArray->arrayOfConst ? types().tVariant : openArray->elem;
        if (!accept(Tok::RBracket)) {
            for (;;) {
                ctor->items.push_back(coerce(parseExpression(), elem, u"the array"_s));
                if (!accept(Tok::Comma))
                    break;
            }
            ctor->height = Expr::overEach(ctor->items);
            expect(Tok::RBracket);
        }
        return ctor;
    }
    const Type* elem = nullptr;
    std::vector<std::pair<ExprP, ExprP>> items;
    bool allConst = true;
    if (!accept(Tok::RBracket)) {
        for (;;) {
            const Token where = tok();
            ExprP lo = parseExpression();
            ExprP hi;
            if (accept(Tok::DotDot))
                hi = parseExpression();
            for (Expr* e : {lo.get(), hi.get()}) {
                if (!e)
                    continue;
                if (!e->type->isOrdinal())
                    errorAt(where, u"Set elements must be ordinals"_s);
                if (!elem)
                    elem = e->type;
                else if (!setElementsMeet(elem, e->type))
                    errorAt(where, u"Set elements must all be of one type"_s);
                allConst = allConst && e->isConst;
            }
            items.emplace_back(std::move(lo), std::move(hi));
            if (!accept(Tok::Comma))
                break;
        }
        expect(Tok::RBracket);
    }
    Type st;
    st.kind = Kind::Set;
    st.elem = elem;
    st.size = 32;
    auto ctor = std::make_unique<SetCtor>(types().add(std::move(st)));
    ctor->items = std::move(items);
    ctor->isConst = allConst;
    return fold(std::move(ctor));
}

ExprP ExpressionParser::parseSelectors(ExprP e)
{
    for (;;) {
        const Token where = tok();
        if (accept(Tok::Dot)) {
            const QString field = expectIdent();
            if (e->type->kind != Kind::Record)
                errorAt(where, u"'.' needs a record, not %1"_s.arg(typeName(e->type)));
            const int k = e->type->fieldIndex(field.toUpper());
            if (k < 0)
                errorAt(where, u"Record has no field '%1'"_s.arg(field));
            const Type* ft = e->type->fields[size_t(k)].type;
            e = std::make_unique<FieldAccess>(ft, std::move(e), k);
        } else if (accept(Tok::LBracket)) {
            for (;;) {
                const Type* t = e->type;
                ExprP index = parseExpression();
                if (t->isString()) {
                    index = coerce(std::move(index), types().tInteger, u"the index"_s);
                    e = std::make_unique<StrIndex>(t->kind == Kind::WideString ? types().tWideChar
                                                                               : types().tChar,
                                                   std::move(e), std::move(index));
                } else if (t->kind == Kind::StaticArray) {
                    if (!index->type->isOrdinal())
                        errorAt(where, u"Array index must be an ordinal"_s);
                    index = fold(std::make_unique<Convert>(types().tInt64, ConvOp::Wrap, std::move(index)));
                    e = std::make_unique<ArrayIndex>(t->elem, std::move(e), std::move(index), t->low);
                } else if (t->kind == Kind::DynArray) {
                    index = coerce(std::move(index), types().tInt64, u"the index"_s);
                    e = std::make_unique<ArrayIndex>(t->elem, std::move(e), std::move(index), 0);
                } else {
                    errorAt(where, u"'[' needs an array or a string, not %1"_s.arg(typeName(t)));
                }
                if (!accept(Tok::Comma))
                    break;
            }
            expect(Tok::RBracket);
        } else if (at(Tok::Caret) || at(Tok::At)) {
            error(u"Pointers are not supported"_s);
        } else {
            return e;
        }
    }
}

ExprP ExpressionParser::parseDesignator()
{
    const Token where = tok();
    const QString name = expectIdent();
    const Symbol* s = lookup(where.upper);
    if (!s)
        errorAt(where, u"Unknown identifier '%1'"_s.arg(name));
    ExprP e;
    switch (s->kind) {
    case SymbolKind::GlobalVar: e = std::make_unique<GlobalVar>(s->type, s->index); break;
    case SymbolKind::LocalVar: e = std::make_unique<LocalVar>(s->type, s->index); break;
    case SymbolKind::LocalRef: e = std::make_unique<LocalRef>(s->type, s->index); break;
    case SymbolKind::Const: e = literal(s->type, s->value); break;
    case SymbolKind::Type:
        if (at(Tok::LParen)) {
            accept(Tok::LParen);
            ExprP inner = parseExpression();
            expect(Tok::RParen);
            e = cast(std::move(inner), s->type);
        } else {
            return std::make_unique<TypeRef>(s->type);
        }
        break;
    case SymbolKind::Routine:
    case SymbolKind::Import: {
        const Symbol copy = *s;
        e = callRoutine(copy, where);
        break;
    }
    case SymbolKind::Intrinsic: e = callIntrinsic(s->index, where); break;
    }
    e->line = where.line;
    return parseSelectors(std::move(e));
}

ExprP ExpressionParser::parseFactor()
{
    DepthGuard guard(m_context);
    const Token t = tok();
    switch (t.kind) {
    case Tok::Int:
        accept(Tok::Int);
        if (t.intValue <= uint64_t(INT32_MAX))
            return literal(types().tInteger, Value(int64_t(t.intValue)));
        if (t.intValue <= uint64_t(INT64_MAX))
            return literal(types().tInt64, Value(int64_t(t.intValue)));
        return literal(types().tUInt64, Value(int64_t(t.intValue)));
    case Tok::Float: accept(Tok::Float); return literal(types().tExtended, Value(t.floatValue));
    case Tok::String: accept(Tok::String); return parseSelectors(stringLiteral(t));
    case Tok::Nil: accept(Tok::Nil); return literal(types().tNil, Value(ArrayRef()));
    case Tok::LParen: {
        accept(Tok::LParen);
        ExprP e = parseExpression();
        expect(Tok::RParen);
        return parseSelectors(std::move(e));
    }
    case Tok::LBracket: return parseSetConstructor(nullptr);
    case Tok::Not: {
        accept(Tok::Not);
        ExprP e = parseFactor();
        if (e->type->kind == Kind::Boolean)
            return fold(std::make_unique<Unary>(types().tBoolean, UnOp::NotBool, std::move(e)));
        if (e->type->kind == Kind::Variant)
            return fold(std::make_unique<Unary>(types().tBoolean, UnOp::NotBool,
                                                coerce(std::move(e), types().tBoolean)));
        if (isPlainInteger(e->type)) {
            const Type* rt = e->type->size >= 4 ? e->type : types().tInteger;
            return fold(std::make_unique<Unary>(rt, UnOp::NotInt, std::move(e)));
        }
        errorAt(t, u"'not' needs a Boolean or an integer, not %1"_s.arg(typeName(e->type)));
    }
    case Tok::Minus:
    case Tok::Plus: {
        accept(t.kind);
        ExprP e = parseFactor();
        if (e->type->kind == Kind::Variant)
            e = coerce(std::move(e), types().tExtended);
        if (!e->type->isNumeric())
            errorAt(t, u"A sign needs a number, not %1"_s.arg(typeName(e->type)));
        if (t.kind == Tok::Plus)
            return e;
        if (e->type->kind == Kind::Float)
            return fold(std::make_unique<Unary>(e->type, UnOp::NegFloat, std::move(e)));
        const Type* rt = e->type->size == 8                           ? types().tInt64
                         : (!e->type->isSigned && e->type->size == 4) ? types().tInt64
                                                                      : types().tInteger;
        // -2147483648 and -9223372036854775808 are written as a negated literal.
        if (auto* lit = dynamic_cast<Literal*>(e.get());
            lit && e->type == types().tUInt64 && uint64_t(lit->value.i()) == (1ULL << 63))
            return literal(types().tInt64, Value(INT64_MIN));
        if (auto* lit = dynamic_cast<Literal*>(e.get());
            lit && lit->value.i() == int64_t(1) << 31 && e->type == types().tInt64)
            return literal(types().tInteger, Value(int64_t(INT32_MIN)));
        return fold(std::make_unique<Unary>(rt, UnOp::NegInt, std::move(e)));
    }
    case Tok::Ident: return parseDesignator();
    case Tok::At:
    case Tok::Caret: error(u"Pointers are not supported"_s);
    default: error(u"Expression expected but %1 found"_s.arg(found()));
    }
}

ExprP ExpressionParser::parseTerm()
{
    ExprP e = parseFactor();
    for (;;) {
        const Token op = tok();
        switch (op.kind) {
        case Tok::Star:
        case Tok::Slash:
        case Tok::Div:
        case Tok::Mod:
        case Tok::And:
        case Tok::Shl:
        case Tok::Shr:
            accept(op.kind);
            e = bounded(binary(op.kind, std::move(e), parseFactor(), op), op);
            break;
        default: return e;
        }
    }
}

ExprP ExpressionParser::parseSimpleExpression()
{
    ExprP e = parseTerm();
    for (;;) {
        const Token op = tok();
        switch (op.kind) {
        case Tok::Plus:
        case Tok::Minus:
        case Tok::Or:
        case Tok::Xor:
            accept(op.kind);
            e = bounded(binary(op.kind, std::move(e), parseTerm(), op), op);
            break;
        default: return e;
        }
    }
}

ExprP ExpressionParser::parseExpression()
{
    DepthGuard guard(m_context);
    ExprP e = parseSimpleExpression();
    for (;;) {
        const Token op = tok();
        CmpOp cmp;
        switch (op.kind) {
        case Tok::Eq: cmp = CmpOp::Eq; break;
        case Tok::NotEq: cmp = CmpOp::Ne; break;
        case Tok::Less: cmp = CmpOp::Lt; break;
        case Tok::LessEq: cmp = CmpOp::Le; break;
        case Tok::Greater: cmp = CmpOp::Gt; break;
        case Tok::GreaterEq: cmp = CmpOp::Ge; break;
        case Tok::In: {
            accept(Tok::In);
            ExprP set = parseSimpleExpression();
            if (!e->type->isOrdinal())
                errorAt(op, u"'in' needs an ordinal on its left, not %1"_s.arg(typeName(e->type)));
            if (set->type->kind != Kind::Set)
                errorAt(op, u"'in' needs a set on its right, not %1"_s.arg(typeName(set->type)));
            e = bounded(fold(std::make_unique<InSet>(types().tBoolean, std::move(e), std::move(set))), op);
            continue;
        }
        case Tok::Is: error(u"'is' is not supported"_s);
        default: return e;
        }
        accept(op.kind);
        e = bounded(compare(cmp, std::move(e), parseSimpleExpression(), op), op);
    }
}

ExprP ExpressionParser::binary(Tok op, ExprP l, ExprP r, const Token& where)
{
    const TypeTable& t = types();
    const bool lv = l->type->kind == Kind::Variant, rv = r->type->kind == Kind::Variant;
    if (lv != rv) {
        if (lv)
            l = coerce(std::move(l), isStringish(r->type) ? t.tWide : r->type);
        else
            r = coerce(std::move(r), isStringish(l->type) ? t.tWide : l->type);
    } else if (lv && rv) {
        const bool logical = op == Tok::And || op == Tok::Or || op == Tok::Xor;
        l = coerce(std::move(l), logical ? t.tBoolean : t.tExtended);
        r = coerce(std::move(r), logical ? t.tBoolean : t.tExtended);
    }
    const Type* a = l->type;
    const Type* b = r->type;
    const QString opText = tokenText(op);
    auto mismatch = [&]() -> ExprP {
        errorAt(where, u"Operator %1 cannot join %2 and %3"_s.arg(opText, typeName(a), typeName(b)));
    };
    auto numeric = [&](BinOp bop) -> ExprP {
        if (!a->isNumeric() || !b->isNumeric())
            return mismatch();
        if (a->kind == Kind::Float || b->kind == Kind::Float || bop == BinOp::Div) {
            l = coerce(std::move(l), t.tExtended);
            r = coerce(std::move(r), t.tExtended);
            return fold(std::make_unique<FloatBinary>(t.tExtended, bop, std::move(l), std::move(r)));
        }
        return fold(std::make_unique<IntBinary>(integerResult(a, b), bop, std::move(l), std::move(r)));
    };
    auto integers = [&](BinOp bop) -> ExprP {
        if (!isPlainInteger(a) || !isPlainInteger(b))
            return mismatch();
        const Type* rt = integerResult(a, b);
        if (bop == BinOp::Shl || bop == BinOp::Shr)
            rt = a->size == 8 ? a : integerResult(a, a);
        return fold(std::make_unique<IntBinary>(rt, bop, std::move(l), std::move(r)));
    };
    auto sets = [&](BinOp bop) -> ExprP {
        if (!setElementsMeet(a->elem, b->elem))
            return mismatch();
        const Type* rt = a->elem ? a : b;
        return fold(std::make_unique<SetBinary>(rt, bop, std::move(l), std::move(r)));
    };
    const bool bothSets = a->kind == Kind::Set && b->kind == Kind::Set;
    switch (op) {
    case Tok::Plus: {
        if (bothSets)
            return sets(BinOp::Add);
        if (isStringish(a) && isStringish(b)) {
            const Type* rt = isWideish(a) || isWideish(b) ? t.tWide : t.tAnsi;
            l = coerce(std::move(l), rt);
            r = coerce(std::move(r), rt);
            std::unique_ptr<Concat> concat;
            if (auto* lc = dynamic_cast<Concat*>(l.get()); lc && lc->type == rt) {
                concat.reset(static_cast<Concat*>(l.release()));
            } else {
                concat = std::make_unique<Concat>(rt);
                concat->parts.push_back(std::move(l));
            }
            concat->parts.push_back(std::move(r));
            concat->height = Expr::overEach(concat->parts);
            concat->isConst = true;
            for (const ExprP& p : concat->parts)
                concat->isConst = concat->isConst && p->isConst;
            return fold(std::move(concat));
        }
        return numeric(BinOp::Add);
    }
    case Tok::Minus: return bothSets ? sets(BinOp::Sub) : numeric(BinOp::Sub);
    case Tok::Star: return bothSets ? sets(BinOp::Mul) : numeric(BinOp::Mul);
    case Tok::Slash: return numeric(BinOp::Div);
    case Tok::Div: return integers(BinOp::IntDiv);
    case Tok::Mod: return integers(BinOp::Mod);
    case Tok::Shl: return integers(BinOp::Shl);
    case Tok::Shr: return integers(BinOp::Shr);
    case Tok::And:
    case Tok::Or:
    case Tok::Xor:
        if (a->kind == Kind::Boolean && b->kind == Kind::Boolean) {
            if (op == Tok::Xor)
                return fold(std::make_unique<IntBinary>(t.tBoolean, BinOp::Xor, std::move(l), std::move(r)));
            return fold(std::make_unique<Logical>(t.tBoolean, op == Tok::And, std::move(l), std::move(r)));
        }
        return integers(op == Tok::And ? BinOp::And : op == Tok::Or ? BinOp::Or : BinOp::Xor);
    default: return mismatch();
    }
}

ExprP ExpressionParser::compare(CmpOp op, ExprP l, ExprP r, const Token& where)
{
    const TypeTable& t = types();
    const bool lv = l->type->kind == Kind::Variant, rv = r->type->kind == Kind::Variant;
    if (lv && rv)
        return fold(std::make_unique<Compare>(t.tBoolean, op, CmpKind::Variant, std::move(l), std::move(r)));
    if (lv)
        l = coerce(std::move(l), isStringish(r->type) ? t.tWide : r->type);
    else if (rv)
        r = coerce(std::move(r), isStringish(l->type) ? t.tWide : l->type);
    const Type* a = l->type;
    const Type* b = r->type;
    auto make = [&](CmpKind kind, const Type* common) {
        if (common) {
            l = coerce(std::move(l), common);
            r = coerce(std::move(r), common);
        }
        return fold(std::make_unique<Compare>(t.tBoolean, op, kind, std::move(l), std::move(r)));
    };
    if (isPlainInteger(a) && isPlainInteger(b))
        return make(a == t.tUInt64 && b == t.tUInt64 ? CmpKind::UInt : CmpKind::Int, nullptr);
    if (a->isNumeric() && b->isNumeric())
        return make(CmpKind::Float, t.tExtended);
    if ((a->kind == Kind::Boolean && b->kind == Kind::Boolean) || (isCharKind(a) && isCharKind(b))
        || (a->kind == Kind::Enum && b->kind == Kind::Enum && a->enumNames == b->enumNames))
        return make(CmpKind::Int, nullptr);
    if (isStringish(a) && isStringish(b)) {
        const bool wide = isWideish(a) || isWideish(b);
        return make(wide ? CmpKind::Wide : CmpKind::Ansi, wide ? t.tWide : t.tAnsi);
    }
    if (a->kind == Kind::Set && b->kind == Kind::Set && setElementsMeet(a->elem, b->elem)) {
        if (op == CmpOp::Lt || op == CmpOp::Gt)
            errorAt(where, u"Sets compare only with =, <>, <= and >="_s);
        return make(CmpKind::Set, nullptr);
    }
    errorAt(where, u"Cannot compare %1 with %2"_s.arg(typeName(a), typeName(b)));
}

} // namespace script
