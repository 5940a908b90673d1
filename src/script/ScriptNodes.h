#pragma once

#include "script/ScriptProgram.h"

namespace script {

// Expressions ----------------------------------------------------------------------------------

struct Literal final : Expr
{
    Value value;
    QString wideText; // an 8-bit string literal as a WideString reads it ('#$E9' is U+00E9)
    Literal(const Type* t, Value v) : value(std::move(v))
    {
        type = t;
        isConst = true;
    }
    Value eval(Exec&) const override { return value; }
    const Value* peek(Exec&) const override { return &value; }
};

struct GlobalVar final : Expr
{
    int index;
    GlobalVar(const Type* t, int i) : index(i) { type = t; }
    Value eval(Exec& ex) const override { return (*ex.globals)[size_t(index)]; }
    Value* ref(Exec& ex) const override { return &(*ex.globals)[size_t(index)]; }
    bool isVariable() const override { return true; }
};

struct LocalVar final : Expr
{
    int index;
    LocalVar(const Type* t, int i) : index(i) { type = t; }
    Value eval(Exec& ex) const override { return ex.frame[index]; }
    Value* ref(Exec& ex) const override { return &ex.frame[index]; }
    bool isVariable() const override { return true; }
};

/// A var parameter: the slot points to the caller's variable.
struct LocalRef final : Expr
{
    int index;
    LocalRef(const Type* t, int i) : index(i) { type = t; }
    Value eval(Exec& ex) const override { return ex.frame[index].deref(); }
    Value* ref(Exec& ex) const override { return &ex.frame[index].deref(); }
    bool isVariable() const override { return true; }
};

struct FieldAccess final : Expr
{
    ExprP base;
    int field;
    FieldAccess(const Type* t, ExprP b, int f) : base(std::move(b)), field(f)
    {
        type = t;
        height = over({base.get()});
    }
    Value eval(Exec& ex) const override;
    Value* ref(Exec& ex) const override;
    bool isVariable() const override { return base->isVariable(); }
    void keepAlive(Exec& ex, std::vector<ArrayRef>& holder) const override { base->keepAlive(ex, holder); }
};

struct ArrayIndex final : Expr
{
    ExprP base, index;
    int64_t low;
    ArrayIndex(const Type* t, ExprP b, ExprP i, int64_t lo) : base(std::move(b)), index(std::move(i)), low(lo)
    {
        type = t;
        height = over({base.get(), index.get()});
    }
    Value eval(Exec& ex) const override;
    Value* ref(Exec& ex) const override;
    bool isVariable() const override { return base->isVariable(); }
    void keepAlive(Exec& ex, std::vector<ArrayRef>& holder) const override;
};

/// S[i] of either string kind, 1-based; the value is the character code.
struct StrIndex final : Expr
{
    ExprP base, index;
    StrIndex(const Type* t, ExprP b, ExprP i) : base(std::move(b)), index(std::move(i))
    {
        type = t;
        height = over({base.get(), index.get()});
    }
    Value eval(Exec& ex) const override;
};

enum class ConvOp {
    Wrap,
    IntToFloat,
    RoundFloat,
    AnsiToWide,
    WideToAnsi,
    CharToAnsi,
    CharToWide,
    WideCharToWide,
    WideCharToAnsi,
    ToVariant,
    FromVariant,
    StaticToDyn,
};

struct Convert final : Expr
{
    ConvOp op;
    ExprP src;
    Convert(const Type* t, ConvOp operation, ExprP s) : op(operation), src(std::move(s))
    {
        type = t;
        isConst = src->isConst && operation != ConvOp::StaticToDyn;
        height = over({src.get()});
    }
    Value eval(Exec& ex) const override;
};

enum class UnOp { NegInt, NegFloat, NotBool, NotInt };

struct Unary final : Expr
{
    UnOp op;
    ExprP src;
    Unary(const Type* t, UnOp operation, ExprP s) : op(operation), src(std::move(s))
    {
        type = t;
        isConst = src->isConst;
        height = over({src.get()});
    }
    Value eval(Exec& ex) const override;
};

/// Two operands, constant when both are.
struct BinaryExpr : Expr
{
    ExprP l, r;
    BinaryExpr(const Type* t, ExprP a, ExprP b) : l(std::move(a)), r(std::move(b))
    {
        type = t;
        isConst = l->isConst && r->isConst;
        height = over({l.get(), r.get()});
    }
};

enum class BinOp { Add, Sub, Mul, Div, IntDiv, Mod, And, Or, Xor, Shl, Shr };

struct IntBinary final : BinaryExpr
{
    BinOp op;
    IntBinary(const Type* t, BinOp operation, ExprP a, ExprP b)
        : BinaryExpr(t, std::move(a), std::move(b)), op(operation)
    {
    }
    Value eval(Exec& ex) const override;
};

struct FloatBinary final : BinaryExpr
{
    BinOp op;
    FloatBinary(const Type* t, BinOp operation, ExprP a, ExprP b)
        : BinaryExpr(t, std::move(a), std::move(b)), op(operation)
    {
    }
    Value eval(Exec& ex) const override;
};

enum class CmpOp { Eq, Ne, Lt, Le, Gt, Ge };
enum class CmpKind { Int, UInt, Float, Ansi, Wide, Set, Variant };

struct Compare final : BinaryExpr
{
    CmpOp op;
    CmpKind kind;
    Compare(const Type* t, CmpOp operation, CmpKind comparison, ExprP a, ExprP b)
        : BinaryExpr(t, std::move(a), std::move(b)), op(operation), kind(comparison)
    {
    }
    Value eval(Exec& ex) const override;
};

struct Concat final : Expr
{
    std::vector<ExprP> parts; // all of the result's string type
    explicit Concat(const Type* t) { type = t; }
    Value eval(Exec& ex) const override;
};

/// Short-circuit and/or on Booleans.
struct Logical final : BinaryExpr
{
    bool isAnd;
    Logical(const Type* t, bool a, ExprP x, ExprP y) : BinaryExpr(t, std::move(x), std::move(y)), isAnd(a) {}
    Value eval(Exec& ex) const override;
};

struct SetBinary final : BinaryExpr
{
    BinOp op; // Add union, Sub difference, Mul intersection
    SetBinary(const Type* t, BinOp operation, ExprP a, ExprP b)
        : BinaryExpr(t, std::move(a), std::move(b)), op(operation)
    {
    }
    Value eval(Exec& ex) const override;
};

struct InSet final : Expr
{
    ExprP elem, set;
    InSet(const Type* t, ExprP e, ExprP s) : elem(std::move(e)), set(std::move(s))
    {
        type = t;
        isConst = elem->isConst && set->isConst;
        height = over({elem.get(), set.get()});
    }
    Value eval(Exec& ex) const override;
};

struct SetCtor final : Expr
{
    std::vector<std::pair<ExprP, ExprP>> items; // second is null for a single element
    explicit SetCtor(const Type* t) { type = t; }
    Value eval(Exec& ex) const override;
};

/// [a, b, c] passed to an open-array parameter.
struct ArrayCtor final : Expr
{
    std::vector<ExprP> items;
    explicit ArrayCtor(const Type* t) { type = t; }
    Value eval(Exec& ex) const override;
};

struct CallScript final : Expr
{
    const Routine* routine;
    std::vector<ExprP> args;
    CallScript(const Type* t, const Routine* r) : routine(r) { type = t; }
    Value eval(Exec& ex) const override;
};

struct CallNative final : Expr
{
    void (*direct)(NativeCall&) = nullptr; // standard routines
    int import = -1;                       // host and external routines
    std::vector<ExprP> args;
    std::vector<bool> byRef;
    bool readOnly = false; // no var parameters: variable arguments need no copy
    explicit CallNative(const Type* t) { type = t; }
    Value eval(Exec& ex) const override;
};

// Statements -----------------------------------------------------------------------------------

struct ExprStmt final : Stmt
{
    ExprP expr;
    void exec(Exec& ex) const override;
};

struct Assign final : Stmt
{
    ExprP target, value;
    bool copyAggregate = false;
    void exec(Exec& ex) const override;
};

struct StrCharAssign final : Stmt
{
    ExprP str, index, value;
    void exec(Exec& ex) const override;
};

struct Compound final : Stmt
{
    std::vector<StmtP> body;
    void exec(Exec& ex) const override;
};

struct IfStmt final : Stmt
{
    ExprP cond;
    StmtP then, otherwise;
    void exec(Exec& ex) const override;
};

struct CaseStmt final : Stmt
{
    struct Label
    {
        Value low, high;
    };
    struct Branch
    {
        std::vector<Label> labels;
        StmtP body;
    };
    ExprP selector;
    CmpKind kind = CmpKind::Int;
    std::vector<Branch> branches;
    StmtP otherwise;
    void exec(Exec& ex) const override;
};

struct ForStmt final : Stmt
{
    ExprP var, from, to;
    bool down = false;
    StmtP body;
    void exec(Exec& ex) const override;
};

struct WhileStmt final : Stmt
{
    ExprP cond;
    StmtP body;
    void exec(Exec& ex) const override;
};

struct RepeatStmt final : Stmt
{
    std::vector<StmtP> body;
    ExprP cond;
    void exec(Exec& ex) const override;
};

struct FlowStmt final : Stmt
{
    Flow flow;
    explicit FlowStmt(Flow f) : flow(f) {}
    void exec(Exec& ex) const override { ex.flow = flow; }
};

struct TryExcept final : Stmt
{
    std::vector<StmtP> body, handler;
    void exec(Exec& ex) const override;
};

struct TryFinally final : Stmt
{
    std::vector<StmtP> body, final;
    void exec(Exec& ex) const override;
};

/// Runs a statement list, stopping at Break, Continue or Exit.
void execList(const std::vector<StmtP>& list, Exec& ex);
int compareValues(const Value& a, const Value& b, CmpKind kind);
Value variantTo(const Value& v, const Type* t);

} // namespace script
