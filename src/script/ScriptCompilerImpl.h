#pragma once

#include "script/ScriptCompiler.h"
#include "script/ScriptLexer.h"
#include "script/ScriptNodes.h"

#include <QHash>

namespace script {

struct CompileError
{
    QString text;
    int line, col;
};

/// A name in scope.
struct Symbol
{
    enum class K { GlobalVar, LocalVar, LocalRef, Const, Type, Routine, Import, Intrinsic };
    Symbol(K kind = K::Const) : k(kind) {}
    K k;
    const Type* type = nullptr;
    int index = 0; // slot, import, intrinsic id
    Value value;   // of a constant
    Routine* routine = nullptr;
    void (*direct)(NativeCall&) = nullptr;
};

/// An expression that names a type, allowed only where a routine takes one (SizeOf, High).
struct TypeRef final : Expr
{
    explicit TypeRef(const Type* t) { type = t; }
    Value eval(Exec&) const override { return Value(); }
};

/// The parser and type checker; one instance per compile.
class CompilerImpl
{
public:
    explicit CompilerImpl(ScriptCompiler& owner);

    void reset();
    bool declareHost(const QString& text, const QString& bindName);
    bool declareVariable(const QString& name, const QString& typeName);
    const Symbol* declareHostAlias(const Token& name, const Type* type);
    bool compile(const QString& source);

    ScriptCompiler& owner;
    ScriptCompiler::UnitHook unitHook;
    ScriptCompiler::ExternalHook externalHook;
    std::vector<CompilerMessage> messages;
    std::shared_ptr<Program> program;
    bool compiled = false;

    // ---- used across the parser's files ----
    Program& prog() { return *program; }
    TypeTable& types() { return program->types; }

    [[noreturn]] void error(const QString& text) const;
    ExprP bounded(ExprP e, const Token& where) const;
    [[noreturn]] void errorAt(const Token& t, const QString& text) const;
    const Token& tok() const { return m_tokens[m_pos]; }
    const Token& peekTok(int k = 1) const;
    bool at(Tok k) const { return tok().kind == k; }
    bool accept(Tok k);
    const Token& expect(Tok k);
    QString expectIdent();
    /// Identifiers separated by commas, as tokens for the places of errors.
    std::vector<Token> parseNameList();
    QString found() const;

    const Symbol* lookup(const QString& upper) const;
    void declare(const QString& name, Symbol s, const Token& where);

    // declarations (ScriptParser.cpp)
    void parseProgram();
    void parseUses();
    void parseConstSection();
    void parseTypeSection();
    void parseVarSection(bool global);
    void parseRoutine();
    Signature parseHeading(bool isFunction, QString& nameOut);
    const Type* parseType();
    const Type* parseTypeName();
    int64_t parseOrdinalConst(const Type** typeOut = nullptr);
    Value parseTypedConstValue(const Type* t);

    // statements (ScriptStatements.cpp)
    StmtP parseStatement();
    std::vector<StmtP> parseStatementList(Tok end1, Tok end2 = Tok::End, Tok end3 = Tok::End);
    StmtP parseCompound();
    StmtP parseIf();
    StmtP parseCase();
    StmtP parseFor();
    StmtP parseWhile();
    StmtP parseRepeat();
    StmtP parseTry();
    StmtP parseSimpleStatement();

    // expressions (ScriptExpressions.cpp)
    ExprP parseExpression();
    ExprP parseSimpleExpression();
    ExprP parseTerm();
    ExprP parseFactor();
    ExprP parseDesignator();
    ExprP parseSelectors(ExprP e);
    ExprP parseSetConstructor(const Type* openArray);
    std::vector<ExprP> parseArgList();
    ExprP callRoutine(const Symbol& s, const Token& where);
    ExprP makeCall(const Signature& sig, const Symbol& s, std::vector<ExprP> args, const Token& where);
    ExprP coerce(ExprP e, const Type* target, const QString& what = QString());
    ExprP cast(ExprP e, const Type* target);
    ExprP binary(Tok op, ExprP l, ExprP r, const Token& where);
    ExprP compare(CmpOp op, ExprP l, ExprP r, const Token& where);
    ExprP fold(ExprP e);
    ExprP literal(const Type* t, Value v) { return std::make_unique<Literal>(t, std::move(v)); }
    ExprP stringLiteral(const Token& t);
    Value constValue(ExprP e, const QString& what);
    const Type* integerResult(const Type* a, const Type* b);
    void requireVariable(const Expr& e, const Token& where);

    // intrinsics (ScriptIntrinsics.cpp)
    void declareIntrinsics();
    ExprP callIntrinsic(int id, const Token& where);
    ExprP intrinsicNode(int id, const Token& where, std::vector<ExprP>& args);

    // standard routines (ScriptStdLib.cpp)
    void declareStandardRoutines();

    struct Scope
    {
        QHash<QString, Symbol> names;
        Routine* routine = nullptr;
    };

    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_depth = 0;
    int m_loopDepth = 0;
    QHash<QString, Symbol> m_system;  // host, standard routines, built-in types
    QHash<QString, Symbol> m_globals; // the script's own
    std::unique_ptr<Scope> m_local;   // inside a routine body
    const Type* m_exceptionType = nullptr;

private:
    void declareBuiltinTypes();
};

using NativeFnPtr = void (*)(NativeCall&);
/// The same standard routine giving a WideString, for the text routines whose result is
/// mostly joined to wide text (IntToStr in a file name); null when there is none.
NativeFnPtr wideResultTwin(NativeFnPtr fn);

/// Guards the parser's recursion so that no input text can exhaust the stack.
struct DepthGuard
{
    CompilerImpl& c;
    explicit DepthGuard(CompilerImpl& compiler);
    ~DepthGuard() { --c.m_depth; }
};

} // namespace script
