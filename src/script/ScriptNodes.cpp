#include "script/ScriptNodes.h"

#include "script/ScriptConvert.h"
#include "script/ScriptStrings.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace script {

void raise(const QString& message) { throw RuntimeError{message, ErrorKind::Exception, message}; }

void raise(ErrorKind kind, const QString& message) { throw RuntimeError{message, kind, QString()}; }

namespace {

[[noreturn]] void outOfRange(int64_t index)
{
    raise(ErrorKind::OutOfRange, u"Index out of range (%1)"_s.arg(index));
}

Value* element(Value* arr, int64_t index, int64_t low)
{
    ArrayRef& vec = arr->arr();
    const int64_t k = index - low;
    if (!vec || k < 0 || k >= int64_t(vec->size()))
        outOfRange(index);
    return &(*vec)[size_t(k)];
}

// Values built one by one on the stack for the usual few (heap beyond that), destroyed together.
class ValueBuffer
{
public:
    explicit ValueBuffer(size_t capacity)
        : m_data(capacity <= kInline ? reinterpret_cast<Value*>(m_inline)
                                     : static_cast<Value*>(::operator new(capacity * sizeof(Value)))),
          m_heap(capacity > kInline)
    {
    }
    ~ValueBuffer()
    {
        for (size_t k = 0; k < m_size; ++k)
            m_data[k].~Value();
        if (m_heap)
            ::operator delete(m_data);
    }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;

    Value* push(Value&& v) { return new (&m_data[m_size++]) Value(std::move(v)); }
    Value* data() { return m_data; }

private:
    static constexpr size_t kInline = 8;
    alignas(Value) unsigned char m_inline[kInline * sizeof(Value)];
    Value* m_data;
    bool m_heap;
    size_t m_size = 0;
};

double checkedFloat(double v)
{
    if (std::isnan(v) || std::isinf(v))
        raise(ErrorKind::MathError, u"Floating point overflow or invalid operation"_s);
    return v;
}

} // namespace

// Expressions ----------------------------------------------------------------------------------

Value FieldAccess::eval(Exec& ex) const
{
    const Value b = base->eval(ex);
    return (*b.arr())[size_t(field)];
}

Value* FieldAccess::ref(Exec& ex) const
{
    Value* b = base->ref(ex);
    return b ? &(*b->arr())[size_t(field)] : nullptr;
}

Value ArrayIndex::eval(Exec& ex) const
{
    if (Value* b = base->ref(ex))
        return *element(b, index->eval(ex).i(), low);
    Value b = base->eval(ex);
    return *element(&b, index->eval(ex).i(), low);
}

Value* ArrayIndex::ref(Exec& ex) const
{
    Value* b = base->ref(ex);
    return b ? element(b, index->eval(ex).i(), low) : nullptr;
}

void ArrayIndex::keepAlive(Exec& ex, std::vector<ArrayRef>& holder) const
{
    base->keepAlive(ex, holder);
    if (base->type->kind == Kind::DynArray)
        if (Value* b = base->ref(ex))
            holder.push_back(b->arr());
}

Value StrIndex::eval(Exec& ex) const
{
    const Value s = base->eval(ex);
    const int64_t i = index->eval(ex).i();
    if (s.isWide()) {
        if (i < 1 || i > s.w().size())
            outOfRange(i);
        return Value(int64_t(s.w()[qsizetype(i - 1)].unicode()));
    }
    if (i < 1 || i > s.a().size())
        outOfRange(i);
    return Value(int64_t(uint8_t(s.a()[qsizetype(i - 1)])));
}

Value Convert::eval(Exec& ex) const
{
    Value v = src->eval(ex);
    switch (op) {
    case ConvOp::Wrap: return Value(wrapOrdinal(v.i(), type));
    case ConvOp::IntToFloat:
        return Value(src->type->kind == Kind::Integer && !src->type->isSigned && src->type->size == 8
                         ? double(uint64_t(v.i()))
                         : double(v.i()));
    case ConvOp::RoundFloat: return Value(roundToFloatKind(v.f(), type->floatKind));
    case ConvOp::AnsiToWide: return Value(QString::fromUtf8(v.a()));
    case ConvOp::WideToAnsi: return Value(v.w().toUtf8());
    case ConvOp::CharToAnsi: return Value(QByteArray(1, char(v.i())));
    case ConvOp::CharToWide: return Value(QString(QChar(char16_t(v.i() & 0xFF))));
    case ConvOp::WideCharToWide: return Value(QString(QChar(char16_t(v.i()))));
    case ConvOp::WideCharToAnsi: return Value(QString(QChar(char16_t(v.i()))).toUtf8());
    case ConvOp::ToVariant: return toVariant(std::move(v), src->type);
    case ConvOp::FromVariant: return variantTo(v, type);
    case ConvOp::StaticToDyn: return Value(std::make_shared<ValueVec>(*v.arr()));
    }
    return v;
}

Value Unary::eval(Exec& ex) const
{
    const Value v = src->eval(ex);
    switch (op) {
    case UnOp::NegInt: return Value(wrapOrdinal(int64_t(0ULL - uint64_t(v.i())), type));
    case UnOp::NegFloat: return Value(-v.f());
    case UnOp::NotBool: return Value(int64_t(v.i() ? 0 : 1));
    case UnOp::NotInt: return Value(wrapOrdinal(~v.i(), type));
    }
    return v;
}

Value IntBinary::eval(Exec& ex) const
{
    const int64_t a = l->eval(ex).i();
    const int64_t b = r->eval(ex).i();
    const uint64_t ua = uint64_t(a), ub = uint64_t(b);
    int64_t v = 0;
    switch (op) {
    case BinOp::Add: v = int64_t(ua + ub); break;
    case BinOp::Sub: v = int64_t(ua - ub); break;
    case BinOp::Mul: v = int64_t(ua * ub); break;
    case BinOp::IntDiv:
    case BinOp::Mod:
        if (b == 0)
            raise(ErrorKind::DivideByZero, u"Division by zero"_s);
        if (b == -1)
            v = op == BinOp::IntDiv ? int64_t(0ULL - ua) : 0;
        else if (!type->isSigned && type->size == 8)
            v = int64_t(op == BinOp::IntDiv ? ua / ub : ua % ub);
        else
            v = op == BinOp::IntDiv ? a / b : a % b;
        break;
    case BinOp::And: v = a & b; break;
    case BinOp::Or: v = a | b; break;
    case BinOp::Xor: v = a ^ b; break;
    case BinOp::Shl: v = int64_t(ua << (b & (type->size == 8 ? 63 : 31))); break;
    case BinOp::Shr: {
        const uint64_t mask = type->size == 8 ? ~0ULL : 0xFFFFFFFFULL;
        v = int64_t((ua & mask) >> (b & (type->size == 8 ? 63 : 31)));
        break;
    }
    case BinOp::Div: break;
    }
    return Value(wrapOrdinal(v, type));
}

Value FloatBinary::eval(Exec& ex) const
{
    const double a = l->eval(ex).f();
    const double b = r->eval(ex).f();
    switch (op) {
    case BinOp::Add: return Value(checkedFloat(a + b));
    case BinOp::Sub: return Value(checkedFloat(a - b));
    case BinOp::Mul: return Value(checkedFloat(a * b));
    case BinOp::Div:
        if (b == 0)
            raise(ErrorKind::DivideByZero, u"Division by zero"_s);
        return Value(checkedFloat(a / b));
    default: return Value(0.0);
    }
}

int compareValues(const Value& a, const Value& b, CmpKind kind)
{
    auto cmp = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (kind) {
    case CmpKind::Int: return cmp(a.i(), b.i());
    case CmpKind::UInt: return cmp(uint64_t(a.i()), uint64_t(b.i()));
    case CmpKind::Float: return cmp(a.f(), b.f());
    case CmpKind::Ansi: return a.a().compare(b.a()) < 0 ? -1 : (a.a() == b.a() ? 0 : 1);
    case CmpKind::Wide: return cmp(a.w(), b.w());
    case CmpKind::Set: return a.set() == b.set() ? 0 : 1;
    case CmpKind::Variant: return compareVariants(a, b);
    }
    return 0;
}

Value Compare::eval(Exec& ex) const
{
    const Value a = l->eval(ex);
    const Value b = r->eval(ex);
    bool res = false;
    if (kind == CmpKind::Set) {
        const SetBits& x = a.set();
        const SetBits& y = b.set();
        switch (op) {
        case CmpOp::Eq: res = x == y; break;
        case CmpOp::Ne: res = x != y; break;
        case CmpOp::Le: res = (x & ~y).none(); break;
        case CmpOp::Ge: res = (y & ~x).none(); break;
        default: break;
        }
        return Value(int64_t(res));
    }
    const int c = compareValues(a, b, kind);
    switch (op) {
    case CmpOp::Eq: res = c == 0; break;
    case CmpOp::Ne: res = c != 0; break;
    case CmpOp::Lt: res = c < 0; break;
    case CmpOp::Le: res = c <= 0; break;
    case CmpOp::Gt: res = c > 0; break;
    case CmpOp::Ge: res = c >= 0; break;
    }
    return Value(int64_t(res));
}

Value Concat::eval(Exec& ex) const
{
    // Every part first, so that the result is allocated once; variables are read in place.
    constexpr size_t kInline = 8;
    const Value* inlineParts[kInline];
    std::vector<const Value*> heapParts;
    ValueBuffer temporaries(parts.size());
    const Value** values = inlineParts;
    if (parts.size() > kInline) {
        heapParts.resize(parts.size());
        values = heapParts.data();
    }
    qsizetype total = 0;
    const bool wide = type->kind == Kind::WideString;
    std::vector<ArrayRef> held;
    for (size_t k = 0; k < parts.size(); ++k) {
        parts[k]->keepAlive(ex, held);
        const Value* v = parts[k]->peek(ex);
        if (!v)
            v = temporaries.push(parts[k]->eval(ex));
        values[k] = v;
        total += wide ? v->w().size() : v->a().size();
    }
    if (total > kMaxStringLength)
        raise(ErrorKind::OutOfMemory, u"Out of memory: a string of %1 characters is too long"_s.arg(total));
    if (wide) {
        QString s;
        s.reserve(total);
        for (size_t k = 0; k < parts.size(); ++k)
            s += values[k]->w();
        return Value(std::move(s));
    }
    QByteArray s;
    s.reserve(total);
    for (size_t k = 0; k < parts.size(); ++k)
        s += values[k]->a();
    return Value(std::move(s));
}

Value Logical::eval(Exec& ex) const
{
    const bool a = l->eval(ex).i() != 0;
    if (isAnd ? !a : a)
        return Value(int64_t(a));
    return Value(int64_t(r->eval(ex).i() != 0));
}

Value SetBinary::eval(Exec& ex) const
{
    const SetBits a = l->eval(ex).set();
    const SetBits b = r->eval(ex).set();
    switch (op) {
    case BinOp::Add: return Value(a | b);
    case BinOp::Sub: return Value(a & ~b);
    default: return Value(a & b);
    }
}

Value InSet::eval(Exec& ex) const
{
    const int64_t e = elem->eval(ex).i();
    if (e < 0 || e > 255)
        return Value(int64_t(0));
    return Value(int64_t(set->eval(ex).set().test(size_t(e))));
}

Value SetCtor::eval(Exec& ex) const
{
    SetBits s;
    for (const auto& [lo, hi] : items) {
        const int64_t a = lo->eval(ex).i();
        const int64_t b = hi ? hi->eval(ex).i() : a;
        if (a < 0 || a > 255 || b > 255)
            raise(ErrorKind::OutOfRange, u"Set element out of range (%1)"_s.arg(a < 0 || a > 255 ? a : b));
        for (int64_t k = a; k <= b; ++k)
            s.set(size_t(k));
    }
    return Value(s);
}

Value ArrayCtor::eval(Exec& ex) const
{
    auto vec = std::make_shared<ValueVec>();
    vec->reserve(items.size());
    for (const ExprP& e : items)
        vec->push_back(e->eval(ex));
    return Value(std::move(vec));
}

namespace {

struct FrameGuard
{
    Exec& ex;
    Value* saved;
    ~FrameGuard() { ex.frame = saved; }
};

} // namespace

Value CallScript::eval(Exec& ex) const
{
    char marker;
    if (&marker < ex.stackLimit)
        raise(ErrorKind::OutOfStackRange,
              u"Stack overflow: too deep recursion in '%1'"_s.arg(routine->sig.name));
    ex.checkCancel();
    const size_t slots = routine->slotTypes.size();
    ValueVec frame(slots);
    std::vector<ArrayRef> held;
    size_t k = 0;
    for (; k < args.size(); ++k) {
        if (routine->sig.params[k].byRef()) {
            args[k]->keepAlive(ex, held);
            frame[k] = Value::reference(args[k]->ref(ex));
        } else {
            frame[k] = args[k]->eval(ex);
            if (routine->slotTypes[k]->isValueAggregate())
                frame[k] = copyValue(frame[k], routine->slotTypes[k]);
        }
    }
    // Out parameters start empty once every argument has been read.
    for (size_t i = 0; i < args.size(); ++i)
        if (const Param& p = routine->sig.params[i]; p.mode == ParamMode::Out)
            clearManaged(frame[i].deref(), p.type);
    for (; k < slots; ++k)
        frame[k] = defaultValue(routine->slotTypes[k]);
    {
        FrameGuard guard{ex, ex.frame};
        ex.frame = frame.data();
        routine->body->exec(ex);
    }
    ex.flow = Flow::Normal;
    return routine->resultSlot >= 0 ? std::move(frame[size_t(routine->resultSlot)]) : Value();
}

Value CallNative::eval(Exec& ex) const
{
    const size_t n = args.size();
    ValueBuffer argv(n);
    std::vector<ArrayRef> held;
    for (size_t k = 0; k < n; ++k) {
        Value v;
        if (byRef[k]) {
            args[k]->keepAlive(ex, held);
            v = Value::reference(args[k]->ref(ex));
        } else if (const Value* p = readOnly ? (args[k]->keepAlive(ex, held), args[k]->peek(ex)) : nullptr) {
            // A routine that writes nothing reads variables and constants where they stand; it
            // never writes through this reference.
            v = Value::reference(const_cast<Value*>(p));
        } else {
            v = args[k]->eval(ex);
        }
        argv.push(std::move(v));
    }
    NativeCall call{argv.data(), int(n), ex, Value()};
    if (direct) {
        direct(call);
    } else {
        ex.checkCancel();
        callHost(ex.bound[import], call);
    }
    return std::move(call.result);
}

// Statements -----------------------------------------------------------------------------------

void execList(const std::vector<StmtP>& list, Exec& ex)
{
    for (const StmtP& s : list) {
        s->exec(ex);
        if (ex.flow != Flow::Normal)
            return;
    }
}

void ExprStmt::exec(Exec& ex) const
{
    ex.line = line;
    expr->eval(ex);
}

void Assign::exec(Exec& ex) const
{
    ex.line = line;
    Value v = value->eval(ex);
    Value* t = target->ref(ex);
    *t = copyAggregate ? copyValue(v, target->type) : std::move(v);
}

void StrCharAssign::exec(Exec& ex) const
{
    ex.line = line;
    const int64_t c = value->eval(ex).i();
    Value* s = str->ref(ex);
    const int64_t i = index->eval(ex).i();
    if (s->isWide()) {
        if (i < 1 || i > s->w().size())
            outOfRange(i);
        s->w()[qsizetype(i - 1)] = QChar(char16_t(c));
    } else {
        if (i < 1 || i > s->a().size())
            outOfRange(i);
        s->a()[qsizetype(i - 1)] = char(c);
    }
}

void Compound::exec(Exec& ex) const { execList(body, ex); }

void IfStmt::exec(Exec& ex) const
{
    ex.line = line;
    if (cond->eval(ex).i() != 0) {
        if (then)
            then->exec(ex);
    } else if (otherwise) {
        otherwise->exec(ex);
    }
}

void CaseStmt::exec(Exec& ex) const
{
    ex.line = line;
    const Value sel = selector->eval(ex);
    for (const Branch& b : branches) {
        for (const Label& l : b.labels) {
            if (compareValues(sel, l.low, kind) >= 0 && compareValues(sel, l.high, kind) <= 0) {
                if (b.body)
                    b.body->exec(ex);
                return;
            }
        }
    }
    if (otherwise)
        otherwise->exec(ex);
}

namespace {

// Runs one loop body; true when the loop must end.
bool loopBody(const Stmt* body, Exec& ex)
{
    ex.checkCancel();
    if (!body)
        return false;
    body->exec(ex);
    switch (ex.flow) {
    case Flow::Normal: return false;
    case Flow::Continue: ex.flow = Flow::Normal; return false;
    case Flow::Break: ex.flow = Flow::Normal; return true;
    case Flow::Exit: return true;
    }
    return true;
}

} // namespace

void ForStmt::exec(Exec& ex) const
{
    ex.line = line;
    const int64_t a = from->eval(ex).i();
    const int64_t b = to->eval(ex).i();
    if (down ? a < b : a > b)
        return;
    for (int64_t k = a;; down ? --k : ++k) {
        *var->ref(ex) = Value(k);
        if (loopBody(body.get(), ex) || k == b)
            return;
    }
}

void WhileStmt::exec(Exec& ex) const
{
    ex.line = line;
    while (cond->eval(ex).i() != 0)
        if (loopBody(body.get(), ex))
            return;
}

void RepeatStmt::exec(Exec& ex) const
{
    ex.line = line;
    for (;;) {
        ex.checkCancel();
        execList(body, ex);
        if (ex.flow == Flow::Break) {
            ex.flow = Flow::Normal;
            return;
        }
        if (ex.flow == Flow::Exit)
            return;
        ex.flow = Flow::Normal;
        if (cond->eval(ex).i() != 0)
            return;
    }
}

void TryExcept::exec(Exec& ex) const
{
    Value* frame = ex.frame;
    try {
        execList(body, ex);
    } catch (const RuntimeError& e) {
        ex.frame = frame;
        ex.flow = Flow::Normal;
        ex.exceptionMessage = e.message;
        ex.exceptionKind = e.kind;
        ex.exceptionParam = e.param;
        execList(handler, ex);
    }
}

void TryFinally::exec(Exec& ex) const
{
    Value* frame = ex.frame;
    try {
        execList(body, ex);
    } catch (const RuntimeError&) {
        ex.frame = frame;
        const Flow saved = ex.flow;
        ex.flow = Flow::Normal;
        execList(final, ex);
        if (ex.flow == Flow::Normal)
            ex.flow = saved;
        throw;
    }
    const Flow saved = ex.flow;
    ex.flow = Flow::Normal;
    execList(final, ex);
    if (ex.flow == Flow::Normal)
        ex.flow = saved;
}

} // namespace script
