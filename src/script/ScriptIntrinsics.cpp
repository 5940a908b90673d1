// Standard routines that take more than one type (Length of a string or an array, Inc of any
// ordinal) and so are compiled by argument type rather than declared.
#include "script/ScriptIntrinsics.h"

#include "script/ScriptExpressionParser.h"
#include "script/ScriptStrings.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

enum Intrinsic {
    Length,
    SetLength,
    Copy,
    Pos,
    Delete,
    Insert,
    Inc,
    Dec,
    Low,
    High,
    SizeOf,
    Ord,
    Chr,
    Succ,
    Pred,
    Abs,
    Sqr,
    Include,
    Exclude,
    GetArrayLength,
    SetArrayLength,
    Random,
    Trim,
    TrimLeft,
    TrimRight,
    UpperCase,
    LowerCase,
    AnsiUpperCase,
    AnsiLowerCase,
    StringOfChar,
    Assigned,
    PadL,
    PadR,
    PadZ,
    StrGet,
    StrSet,
    WStrGet,
    WStrSet,
};

const std::pair<const char16_t*, Intrinsic> kIntrinsics[] = {
    {u"LENGTH", Length},
    {u"SETLENGTH", SetLength},
    {u"COPY", Copy},
    {u"POS", Pos},
    {u"DELETE", Delete},
    {u"INSERT", Insert},
    {u"INC", Inc},
    {u"DEC", Dec},
    {u"LOW", Low},
    {u"HIGH", High},
    {u"SIZEOF", SizeOf},
    {u"ORD", Ord},
    {u"CHR", Chr},
    {u"SUCC", Succ},
    {u"PRED", Pred},
    {u"ABS", Abs},
    {u"SQR", Sqr},
    {u"INCLUDE", Include},
    {u"EXCLUDE", Exclude},
    {u"GETARRAYLENGTH", GetArrayLength},
    {u"SETARRAYLENGTH", SetArrayLength},
    {u"RANDOM", Random},
    {u"TRIM", Trim},
    {u"TRIMLEFT", TrimLeft},
    {u"TRIMRIGHT", TrimRight},
    {u"UPPERCASE", UpperCase},
    {u"LOWERCASE", LowerCase},
    {u"ANSIUPPERCASE", AnsiUpperCase},
    {u"ANSILOWERCASE", AnsiLowerCase},
    {u"STRINGOFCHAR", StringOfChar},
    {u"REPLICATE", StringOfChar},
    {u"ASSIGNED", Assigned},
    {u"PADL", PadL},
    {u"PADR", PadR},
    {u"PADZ", PadZ},
    {u"STRGET", StrGet},
    {u"STRSET", StrSet},
    {u"WSTRGET", WStrGet},
    {u"WSTRSET", WStrSet},
};

constexpr int64_t kMaxLength = kMaxStringLength;
constexpr int64_t kMaxArrayLength = int64_t(1) << 24;

// ---- run-time parts ----

void lengthWide(NativeCall& call) { call.result = Value(int64_t(call.w(0).size())); }
void lengthAnsi(NativeCall& call) { call.result = Value(int64_t(call.a(0).size())); }
void lengthArray(NativeCall& call)
{
    const ArrayRef& a = call.arg(0).arr();
    call.result = Value(int64_t(a ? a->size() : 0));
}
void highArray(NativeCall& call)
{
    const ArrayRef& a = call.arg(0).arr();
    call.result = Value(int64_t(a ? a->size() : 0) - 1);
}
void assignedArray(NativeCall& call)
{
    const ArrayRef& a = call.arg(0).arr();
    call.result = Value(int64_t(a && !a->empty()));
}

void checkLength(int64_t n, int64_t limit = kMaxLength)
{
    if (n > limit)
        raise(ErrorKind::OutOfMemory, u"Out of memory: length %1 is too large"_s.arg(n));
}

void setLengthWide(NativeCall& call)
{
    const int64_t n = std::max<int64_t>(0, call.i(1));
    checkLength(n);
    QString& s = call.arg(0).w();
    const qsizetype old = s.size();
    s.resize(qsizetype(n));
    for (qsizetype k = old; k < s.size(); ++k)
        s[k] = QChar(0);
}

void setLengthAnsi(NativeCall& call)
{
    const int64_t n = std::max<int64_t>(0, call.i(1));
    checkLength(n);
    QByteArray& s = call.arg(0).a();
    const qsizetype old = s.size();
    s.resize(qsizetype(n));
    for (qsizetype k = old; k < s.size(); ++k)
        s[k] = 0;
}

void copyWide(NativeCall& call) { call.result = Value(pascalCopy(call.w(0), call.i(1), call.i(2))); }
void copyAnsi(NativeCall& call) { call.result = Value(pascalCopy(call.a(0), call.i(1), call.i(2))); }
void posWide(NativeCall& call) { call.result = Value(int64_t(pascalPos(call.w(0), call.w(1)))); }
void posAnsi(NativeCall& call) { call.result = Value(int64_t(pascalPos(call.a(0), call.a(1)))); }
void deleteWide(NativeCall& call) { pascalDelete(call.arg(0).w(), call.i(1), call.i(2)); }
void deleteAnsi(NativeCall& call) { pascalDelete(call.arg(0).a(), call.i(1), call.i(2)); }
void insertWide(NativeCall& call) { pascalInsert(call.w(0), call.arg(1).w(), call.i(2)); }
void insertAnsi(NativeCall& call) { pascalInsert(call.a(0), call.arg(1).a(), call.i(2)); }
void trimWide(NativeCall& call) { call.result = Value(pascalTrim(call.w(0), true, true)); }
void trimLeftWide(NativeCall& call) { call.result = Value(pascalTrim(call.w(0), true, false)); }
void trimRightWide(NativeCall& call) { call.result = Value(pascalTrim(call.w(0), false, true)); }
void trimAnsi(NativeCall& call) { call.result = Value(pascalTrim(call.a(0), true, true)); }
void trimLeftAnsi(NativeCall& call) { call.result = Value(pascalTrim(call.a(0), true, false)); }
void trimRightAnsi(NativeCall& call) { call.result = Value(pascalTrim(call.a(0), false, true)); }
void upperAsciiWide(NativeCall& call) { call.result = Value(asciiCase(call.takeW(0), true)); }
void lowerAsciiWide(NativeCall& call) { call.result = Value(asciiCase(call.takeW(0), false)); }
void upperAsciiAnsi(NativeCall& call) { call.result = Value(asciiCase(call.takeA(0), true)); }
void lowerAsciiAnsi(NativeCall& call) { call.result = Value(asciiCase(call.takeA(0), false)); }
void upperWide(NativeCall& call) { call.result = Value(call.takeW(0).toUpper()); }
void lowerWide(NativeCall& call) { call.result = Value(call.takeW(0).toLower()); }
void upperAnsi(NativeCall& call) { call.result = Value(QString::fromUtf8(call.a(0)).toUpper().toUtf8()); }
void lowerAnsi(NativeCall& call) { call.result = Value(QString::fromUtf8(call.a(0)).toLower().toUtf8()); }
void stringOfWideChar(NativeCall& call)
{
    const int64_t n = std::max<int64_t>(0, call.i(1));
    checkLength(n);
    call.result = Value(QString(qsizetype(n), QChar(char16_t(call.i(0)))));
}
void stringOfChar(NativeCall& call)
{
    const int64_t n = std::max<int64_t>(0, call.i(1));
    checkLength(n);
    call.result = Value(QByteArray(qsizetype(n), char(call.i(0))));
}
// The two string kinds, alike for the routines below.
template <class Text>
const Text& textArg(NativeCall& call, int k);
template <>
const QString& textArg<QString>(NativeCall& call, int k)
{
    return call.w(k);
}
template <>
const QByteArray& textArg<QByteArray>(NativeCall& call, int k)
{
    return call.a(k);
}
template <class Text>
Text& textVar(NativeCall& call, int k);
template <>
QString& textVar<QString>(NativeCall& call, int k)
{
    return call.arg(k).w();
}
template <>
QByteArray& textVar<QByteArray>(NativeCall& call, int k)
{
    return call.arg(k).a();
}
int64_t unitCode(QChar unit) { return unit.unicode(); }
int64_t unitCode(char unit) { return uint8_t(unit); }
void setUnit(QString& text, qsizetype k, int64_t code) { text[k] = QChar(char16_t(code)); }
void setUnit(QByteArray& text, qsizetype k, int64_t code) { text[k] = char(code); }

// PadL, PadR, PadZ: the text filled up to the width with blanks or zeros.
template <class Text, char Fill, bool Left>
void pad(NativeCall& call)
{
    const int64_t width = call.i(1);
    checkLength(width);
    Text text = textArg<Text>(call, 0);
    const qsizetype missing = qsizetype(width) - text.size();
    if (missing > 0) {
        Text filling(missing, Qt::Uninitialized);
        for (qsizetype k = 0; k < missing; ++k)
            setUnit(filling, k, Fill);
        text = Left ? filling + text : text + filling;
    }
    call.result = Value(std::move(text));
}

// StrGet, WStrGet: the character at the index; StrSet, WStrSet: replaces it.
qsizetype checkedIndex(int64_t index, qsizetype length)
{
    if (index < 1 || index > length)
        raise(ErrorKind::OutOfRange, u"Index out of range (%1)"_s.arg(index));
    return qsizetype(index - 1);
}
template <class Text>
void charAt(NativeCall& call)
{
    const Text& text = textArg<Text>(call, 0);
    call.result = Value(unitCode(text[checkedIndex(call.i(1), text.size())]));
}
template <class Text>
void setCharAt(NativeCall& call)
{
    Text& text = textVar<Text>(call, 2);
    setUnit(text, checkedIndex(call.i(1), text.size()), call.i(0));
}

void randomInt(NativeCall& call)
{
    const int64_t n = call.i(0);
    call.result = Value(
        n <= 0 ? int64_t(0) : int64_t(std::uniform_int_distribution<int64_t>(0, n - 1)(randomGenerator())));
}
void randomFloat(NativeCall& call)
{
    call.result = Value(std::uniform_real_distribution<double>(0.0, 1.0)(randomGenerator()));
}

/// Inc and Dec: one evaluation of the variable, wrapped in its type.
struct StepNode final : Expr
{
    ExprP var, delta;
    const Type* varType;
    int sign;
    StepNode(const Type* v, ExprP x, ExprP d, int s, const Type* voidType)
        : var(std::move(x)), delta(std::move(d)), varType(v), sign(s)
    {
        type = voidType;
    }
    Value eval(Exec& ex) const override
    {
        const int64_t d = delta ? delta->eval(ex).i() : 1;
        Value* p = var->ref(ex);
        const uint64_t v = uint64_t(p->i()) + (sign > 0 ? uint64_t(d) : 0 - uint64_t(d));
        *p = Value(wrapOrdinal(int64_t(v), varType));
        return Value();
    }
};

struct SetBitNode final : Expr
{
    ExprP set, elem;
    bool on;
    SetBitNode(const Type* voidType, ExprP s, ExprP e, bool o) : set(std::move(s)), elem(std::move(e)), on(o)
    {
        type = voidType;
    }
    Value eval(Exec& ex) const override
    {
        const int64_t e = elem->eval(ex).i();
        if (e < 0 || e > 255)
            raise(ErrorKind::OutOfRange, u"Set element out of range (%1)"_s.arg(e));
        set->ref(ex)->set().set(size_t(e), on);
        return Value();
    }
};

struct SetArrayLengthNode final : Expr
{
    ExprP arr, length;
    const Type* elem;
    SetArrayLengthNode(const Type* voidType, ExprP a, ExprP n, const Type* e)
        : arr(std::move(a)), length(std::move(n)), elem(e)
    {
        type = voidType;
    }
    Value eval(Exec& ex) const override
    {
        const int64_t n = std::max<int64_t>(0, length->eval(ex).i());
        checkLength(n, kMaxArrayLength);
        ArrayRef& a = arr->ref(ex)->arr();
        // The resized array is the variable's own, as after SetLength in Pascal.
        auto fresh = std::make_shared<ValueVec>();
        fresh->reserve(size_t(n));
        const size_t keep = a ? std::min(a->size(), size_t(n)) : 0;
        for (size_t k = 0; k < keep; ++k)
            fresh->push_back(a.use_count() == 1 ? std::move((*a)[k]) : (*a)[k]);
        for (size_t k = keep; k < size_t(n); ++k)
            fresh->push_back(defaultValue(elem));
        a = n == 0 ? ArrayRef() : std::move(fresh);
        return Value();
    }
};

struct AbsNode final : Expr
{
    ExprP x;
    bool square;
    AbsNode(ExprP v, bool sq) : x(std::move(v)), square(sq)
    {
        type = x->type;
        isConst = x->isConst;
    }
    Value eval(Exec& ex) const override
    {
        const Value v = x->eval(ex);
        if (type->kind == Kind::Float)
            return Value(square ? v.f() * v.f() : std::fabs(v.f()));
        const uint64_t u = uint64_t(v.i());
        return Value(wrapOrdinal(square ? int64_t(u * u) : (v.i() < 0 ? int64_t(0 - u) : v.i()), type));
    }
};

} // namespace

IntrinsicCalls::IntrinsicCalls(ParseContext& context, ExpressionParser& expressions)
    : ParserBase(context), m_expressions(expressions)
{
}

void IntrinsicCalls::declareAll(SymbolScopes& scopes)
{
    for (const auto& [name, id] : kIntrinsics) {
        Symbol s{SymbolKind::Intrinsic};
        s.index = id;
        scopes.declareSystem(QString::fromUtf16(name), s);
    }
}

ExprP IntrinsicCalls::build(int id, const Token& where, std::vector<ExprP>& args)
{
    const TypeTable& t = types();
    const QString name = where.text;
    auto count = [&](size_t lo, size_t hi) {
        if (args.size() < lo || args.size() > hi)
            errorAt(
                where,
                lo == hi
                    ? u"Invalid number of parameters for '%1': %2 expected, %3 given"_s.arg(name).arg(lo).arg(
                        args.size())
                    : u"Invalid number of parameters for '%1': %2 to %3 expected, %4 given"_s.arg(name)
                          .arg(lo)
                          .arg(hi)
                          .arg(args.size()));
    };
    auto typeOf = [&](size_t k) { return args[k]->type; };
    auto bad = [&](size_t k) -> ExprP {
        errorAt(where, u"'%1' cannot take %2 as parameter %3"_s.arg(name, typeName(typeOf(k))).arg(k + 1));
    };
    auto var = [&](size_t k) {
        if (!args[k]->isVariable())
            errorAt(where, u"Parameter %1 of '%2' must be a variable"_s.arg(k + 1).arg(name));
    };
    auto direct = [&](void (*fn)(NativeCall&), const Type* result, std::vector<bool> byRef = {}) -> ExprP {
        auto call = std::make_unique<CallNative>(result);
        call->direct = fn;
        byRef.resize(args.size(), false);
        call->readOnly = std::none_of(byRef.begin(), byRef.end(), [](bool b) { return b; });
        call->byRef = std::move(byRef);
        call->args = std::move(args);
        call->height = Expr::overEach(call->args);
        call->line = where.line;
        return call;
    };
    auto isWide = [&](size_t k) {
        return typeOf(k)->kind == Kind::WideString || typeOf(k)->kind == Kind::WideChar;
    };
    auto stringArg = [&](size_t k, bool wide) {
        args[k] = m_expressions.coerce(std::move(args[k]), wide ? t.tWide : t.tAnsi);
    };
    auto intArg = [&](size_t k) { args[k] = m_expressions.coerce(std::move(args[k]), t.tInt64); };
    // A one-string routine keeps the kind of its argument.
    auto stringFn = [&](void (*wideFn)(NativeCall&), void (*ansiFn)(NativeCall&)) {
        count(1, 1);
        if (!typeOf(0)->isString() && typeOf(0)->kind != Kind::Char && typeOf(0)->kind != Kind::WideChar
            && typeOf(0)->kind != Kind::Variant)
            return bad(0);
        const bool wide = isWide(0) || typeOf(0)->kind == Kind::Variant;
        stringArg(0, wide);
        return direct(wide ? wideFn : ansiFn, wide ? t.tWide : t.tAnsi);
    };
    // A text or a character, then an integer (Copy, PadL): whether the text is wide.
    auto textThenInteger = [&] {
        if (!typeOf(0)->isString() && typeOf(0)->kind != Kind::Char && typeOf(0)->kind != Kind::WideChar)
            bad(0);
        const bool wide = isWide(0);
        stringArg(0, wide);
        intArg(1);
        return wide;
    };
    auto ordinalBound = [&](bool high) -> ExprP {
        count(1, 1);
        const Type* a = typeOf(0);
        if (a->kind == Kind::StaticArray)
            return m_expressions.literal(a->index, Value(high ? a->high : a->low));
        if (a->isOrdinal() && dynamic_cast<TypeRef*>(args[0].get()))
            return m_expressions.literal(
                a->kind == Kind::Integer ? (a->size == 8 ? t.tInt64 : (a->isSigned ? t.tInteger : t.tInt64))
                                         : a,
                Value(high ? a->high : a->low));
        if (a->kind == Kind::DynArray)
            return high ? direct(highArray, t.tInteger)
                        : m_expressions.literal(t.tInteger, Value(int64_t(0)));
        if (a->isString()) {
            if (!high)
                return m_expressions.literal(t.tInteger, Value(int64_t(1)));
            return direct(a->kind == Kind::WideString ? lengthWide : lengthAnsi, t.tInteger);
        }
        if (a->isOrdinal())
            return m_expressions.literal(a, Value(high ? a->high : a->low));
        return bad(0);
    };

    switch (Intrinsic(id)) {
    case Length:
    case GetArrayLength: {
        count(1, 1);
        const Type* a = typeOf(0);
        if (a->kind == Kind::StaticArray)
            return m_expressions.literal(t.tInteger, Value(a->high - a->low + 1));
        if (a->kind == Kind::DynArray)
            return direct(lengthArray, t.tInteger);
        if (id == GetArrayLength)
            return bad(0);
        if (a->kind == Kind::Char || a->kind == Kind::WideChar)
            return m_expressions.literal(t.tInteger, Value(int64_t(1)));
        if (a->kind == Kind::WideString)
            return direct(lengthWide, t.tInteger);
        if (a->kind == Kind::AnsiString)
            return direct(lengthAnsi, t.tInteger);
        return bad(0);
    }
    case SetLength:
    case SetArrayLength: {
        count(2, 2);
        var(0);
        const Type* a = typeOf(0);
        intArg(1);
        if (a->kind == Kind::DynArray)
            return std::make_unique<SetArrayLengthNode>(t.tVoid, std::move(args[0]), std::move(args[1]),
                                                        a->elem);
        if (id == SetLength && a->isString())
            return direct(a->kind == Kind::WideString ? setLengthWide : setLengthAnsi, t.tVoid,
                          {true, false});
        return bad(0);
    }
    case Copy: {
        count(2, 3);
        const bool wide = textThenInteger();
        if (args.size() == 2)
            args.push_back(m_expressions.literal(t.tInt64, Value(int64_t(INT32_MAX))));
        intArg(2);
        return direct(wide ? copyWide : copyAnsi, wide ? t.tWide : t.tAnsi);
    }
    case Pos: {
        count(2, 2);
        const bool wide = isWide(0) || isWide(1);
        stringArg(0, wide);
        stringArg(1, wide);
        return direct(wide ? posWide : posAnsi, t.tInteger);
    }
    case Delete: {
        count(3, 3);
        var(0);
        if (!typeOf(0)->isString())
            return bad(0);
        intArg(1);
        intArg(2);
        return direct(typeOf(0)->kind == Kind::WideString ? deleteWide : deleteAnsi, t.tVoid,
                      {true, false, false});
    }
    case Insert: {
        count(3, 3);
        var(1);
        if (!typeOf(1)->isString())
            return bad(1);
        const bool wide = typeOf(1)->kind == Kind::WideString;
        stringArg(0, wide);
        intArg(2);
        return direct(wide ? insertWide : insertAnsi, t.tVoid, {false, true, false});
    }
    case Inc:
    case Dec: {
        count(1, 2);
        var(0);
        const Type* a = typeOf(0);
        if (!a->isOrdinal())
            return bad(0);
        ExprP delta;
        if (args.size() == 2)
            delta = m_expressions.coerce(std::move(args[1]), t.tInt64);
        return std::make_unique<StepNode>(a, std::move(args[0]), std::move(delta), id == Inc ? 1 : -1,
                                          t.tVoid);
    }
    case Succ:
    case Pred: {
        count(1, 1);
        const Type* a = typeOf(0);
        if (!a->isOrdinal())
            return bad(0);
        ExprP sum =
            std::make_unique<IntBinary>(t.tInt64, id == Succ ? BinOp::Add : BinOp::Sub, std::move(args[0]),
                                        m_expressions.literal(t.tInt64, Value(int64_t(1))));
        return m_expressions.fold(
            std::make_unique<Convert>(a, ConvOp::Wrap, m_expressions.fold(std::move(sum))));
    }
    case Low: return ordinalBound(false);
    case High: return ordinalBound(true);
    case SizeOf: count(1, 1); return m_expressions.literal(t.tInteger, Value(int64_t(typeOf(0)->size)));
    case Ord: {
        count(1, 1);
        const Type* a = typeOf(0);
        if (!a->isOrdinal())
            return bad(0);
        const Type* rt = a->kind == Kind::Integer ? a : t.tInteger;
        return m_expressions.fold(std::make_unique<Convert>(rt, ConvOp::Wrap, std::move(args[0])));
    }
    case Chr: {
        count(1, 1);
        intArg(0);
        return m_expressions.fold(std::make_unique<Convert>(t.tChar, ConvOp::Wrap, std::move(args[0])));
    }
    case Abs:
    case Sqr: {
        count(1, 1);
        if (typeOf(0)->kind == Kind::Variant)
            args[0] = m_expressions.coerce(std::move(args[0]), t.tExtended);
        if (!typeOf(0)->isNumeric())
            return bad(0);
        if (typeOf(0)->kind == Kind::Integer) {
            const Type* wide = typeOf(0)->size == 8 ? t.tInt64 : t.tInteger;
            args[0] = m_expressions.coerce(std::move(args[0]), wide);
        }
        return m_expressions.fold(std::make_unique<AbsNode>(std::move(args[0]), id == Sqr));
    }
    case Include:
    case Exclude: {
        count(2, 2);
        var(0);
        if (typeOf(0)->kind != Kind::Set)
            return bad(0);
        if (!typeOf(1)->isOrdinal())
            return bad(1);
        return std::make_unique<SetBitNode>(t.tVoid, std::move(args[0]), std::move(args[1]), id == Include);
    }
    case Random:
        count(0, 1);
        if (args.empty())
            return direct(randomFloat, t.tExtended);
        intArg(0);
        return direct(randomInt, t.tInteger);
    case Trim: return stringFn(trimWide, trimAnsi);
    case TrimLeft: return stringFn(trimLeftWide, trimLeftAnsi);
    case TrimRight: return stringFn(trimRightWide, trimRightAnsi);
    case UpperCase: return stringFn(upperAsciiWide, upperAsciiAnsi);
    case LowerCase: return stringFn(lowerAsciiWide, lowerAsciiAnsi);
    case AnsiUpperCase: return stringFn(upperWide, upperAnsi);
    case AnsiLowerCase: return stringFn(lowerWide, lowerAnsi);
    case StringOfChar: {
        count(2, 2);
        if (!typeOf(0)->isOrdinal() || (typeOf(0)->kind != Kind::Char && typeOf(0)->kind != Kind::WideChar))
            return bad(0);
        const bool wide = typeOf(0)->kind == Kind::WideChar;
        intArg(1);
        return direct(wide ? stringOfWideChar : stringOfChar, wide ? t.tWide : t.tAnsi);
    }
    case PadL:
    case PadR:
    case PadZ: {
        count(2, 2);
        const bool wide = textThenInteger();
        using Fn = void (*)(NativeCall&);
        const Fn wideFns[] = {pad<QString, ' ', true>, pad<QString, ' ', false>, pad<QString, '0', true>};
        const Fn ansiFns[] = {pad<QByteArray, ' ', true>, pad<QByteArray, ' ', false>,
                              pad<QByteArray, '0', true>};
        return direct((wide ? wideFns : ansiFns)[id - PadL], wide ? t.tWide : t.tAnsi);
    }
    case StrGet:
    case WStrGet: {
        count(2, 2);
        if (!typeOf(0)->isString())
            return bad(0);
        const bool wide = id == WStrGet;
        stringArg(0, wide);
        intArg(1);
        return direct(wide ? charAt<QString> : charAt<QByteArray>, wide ? t.tWideChar : t.tChar);
    }
    case StrSet:
    case WStrSet: {
        count(3, 3);
        var(2);
        if (!typeOf(2)->isString())
            return bad(2);
        const bool wide = typeOf(2)->kind == Kind::WideString;
        args[0] = m_expressions.coerce(std::move(args[0]), wide ? t.tWideChar : t.tChar);
        intArg(1);
        return direct(wide ? setCharAt<QString> : setCharAt<QByteArray>, t.tVoid, {false, false, true});
    }
    case Assigned:
        count(1, 1);
        if (typeOf(0)->kind != Kind::DynArray)
            return bad(0);
        return direct(assignedArray, t.tBoolean);
    }
    return bad(0);
}

} // namespace script
