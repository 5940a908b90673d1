#pragma once

#include "script/ScriptTypes.h"
#include "util/StopToken.h"
#include <algorithm>
#include <initializer_list>

#include <QHash>

#include <functional>
#include <memory>

namespace script {

struct Program;
struct Routine;

/// The kinds of run-time error, in the order of the language's type TIFException.
enum class ErrorKind : uint8_t {
    NoError,
    CannotImport,
    InvalidType,
    InternalError,
    InvalidHeader,
    InvalidOpcode,
    InvalidOpcodeParameter,
    NoMainProc,
    OutOfGlobalVarsRange,
    OutOfProcRange,
    OutOfRange,
    OutOfStackRange,
    TypeMismatch,
    UnexpectedEof,
    VersionError,
    DivideByZero,
    MathError,
    CouldNotCallProc,
    OutofRecordRange,
    OutOfMemory,
    Exception,
    NullPointerException,
    NullVariantError,
    InterfaceNotSupported,
    CustomError,
};

/// A run-time error of a script: ends the run unless a try/except catches it. `param` is
/// what the script sees as ExceptionParam: the message of a general exception or of one the
/// script raised, empty for the engine's own kinds, whose message says it all.
struct RuntimeError
{
    QString message;
    ErrorKind kind = ErrorKind::Exception;
    QString param;
};

/// Thrown when the caller's stop token is seen pressed; no try/except of the script can catch it.
struct Cancelled
{
};

enum class Flow { Normal, Break, Continue, Exit };

using NativeFn = std::function<void(struct NativeCall&)>;

/// The state of one run of a program.
struct Exec
{
    ValueVec* globals = nullptr;
    Value* frame = nullptr;
    Flow flow = Flow::Normal;
    const StopToken* stop = nullptr;
    /// Called every few thousand checks, so that the host may look at its cancel button
    /// (and press the token) while a script loops without end.
    const std::function<void()>* poll = nullptr;
    mutable unsigned pollCountdown = kPollEvery;
    const NativeFn* bound = nullptr;  // host routines, indexed like Program::imports
    const char* stackLimit = nullptr; // the lowest stack address a script call may use
    QString exceptionMessage;
    ErrorKind exceptionKind = ErrorKind::NoError;
    QString exceptionParam;
    int line = 0;

    static constexpr unsigned kPollEvery = 4096;

    /// For routines that wait (Sleep): each slice of the wait lets the host look.
    void pollNow() const
    {
        if (poll)
            (*poll)();
    }

    void checkCancel() const
    {
        if (poll && --pollCountdown == 0) {
            pollCountdown = kPollEvery;
            (*poll)();
        }
        if (stop && stop->Requested())
            throw Cancelled{};
    }
};

/// The arguments of a native routine: var parameters are pointers into the caller's variables.
struct NativeCall
{
    Value* args;
    int count;
    Exec& exec;
    Value result;

    Value& arg(int k) { return args[k].deref(); }
    /// A wide-string argument to build the result from: taken over when the call owns it
    /// (a temporary), copied when it is the caller's variable or a constant.
    QString takeW(int k)
    {
        return args[k].tag() == Value::Tag::Ref ? args[k].deref().w() : std::move(args[k].w());
    }
    QByteArray takeA(int k)
    {
        return args[k].tag() == Value::Tag::Ref ? args[k].deref().a() : std::move(args[k].a());
    }
    int64_t i(int k) { return arg(k).i(); }
    double f(int k) { return arg(k).f(); }
    const QString& w(int k) { return arg(k).w(); }
    const QByteArray& a(int k) { return arg(k).a(); }
};

/// A general exception: its message is its parameter.
[[noreturn]] void raise(const QString& message);
/// An error of one of the engine's own kinds.
[[noreturn]] void raise(ErrorKind kind, const QString& message);

struct Expr
{
    const Type* type = nullptr;
    int line = 0;
    bool isConst = false; // folds at compile time
    int height = 1;       // of the tree below, which bounds the recursion of eval

    /// The height of a node over these children.
    static int over(std::initializer_list<const Expr*> children)
    {
        int h = 0;
        for (const Expr* c : children)
            h = std::max(h, c->height);
        return h + 1;
    }
    template <class List>
    static int overEach(const List& children)
    {
        int h = 0;
        for (const auto& c : children)
            h = std::max(h, c->height);
        return h + 1;
    }

    virtual ~Expr() = default;
    virtual Value eval(Exec& ex) const = 0;
    /// The variable this expression names, or null when it is not a variable.
    virtual Value* ref(Exec&) const { return nullptr; }
    virtual bool isVariable() const { return false; }
    /// The value where it stands, for reading without a copy (variables and constants).
    virtual const Value* peek(Exec& ex) const { return isVariable() ? ref(ex) : nullptr; }
    /// Holds on to the dynamic arrays a reference into this variable points into, so that a
    /// callee that resizes them leaves the caller's reference valid.
    virtual void keepAlive(Exec&, std::vector<ArrayRef>&) const {}
};
using ExprP = std::unique_ptr<Expr>;

struct Stmt
{
    int line = 0;
    virtual ~Stmt() = default;
    virtual void exec(Exec& ex) const = 0;
};
using StmtP = std::unique_ptr<Stmt>;

enum class ParamMode { Value, Const, Var, Out };

struct Param
{
    QString name;
    const Type* type = nullptr;
    ParamMode mode = ParamMode::Value;
    bool byRef() const { return mode == ParamMode::Var || mode == ParamMode::Out; }
};

struct Signature
{
    QString name;
    std::vector<Param> params;
    const Type* result = nullptr; // null for a procedure

    bool sameAs(const Signature& other) const;
};

/// A routine written in the script.
struct Routine
{
    Signature sig;
    std::vector<const Type*> slotTypes; // parameters, then Result, then locals
    int resultSlot = -1;
    StmtP body;
    bool defined = false;
    int line = 0, col = 0;
};

/// A routine the host, the standard library or a shared library provides.
struct Import
{
    Signature sig;
    QString bindName; // the name the executor binds it by
    NativeFn fn;      // standard and external routines come with their implementation
};

struct Program
{
    TypeTable types;
    std::vector<const Type*> globalTypes;
    std::vector<std::pair<int, Value>> globalInits; // typed constants
    QHash<QString, int> globalIndex;                // upper-case name to slot
    std::vector<std::unique_ptr<Routine>> routines;
    std::vector<Import> imports;
    StmtP main;
};

} // namespace script
