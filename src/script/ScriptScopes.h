#pragma once

#include "script/ScriptProgram.h"
#include "script/ScriptTokenCursor.h"

#include <QHash>

namespace script {

enum class SymbolKind { GlobalVar, LocalVar, LocalRef, Const, Type, Routine, Import, Intrinsic };

/// What a name in scope stands for.
struct Symbol
{
    Symbol(SymbolKind symbolKind = SymbolKind::Const) : kind(symbolKind) {}
    SymbolKind kind;
    const Type* type = nullptr;
    int index = 0; // slot, import, intrinsic id
    Value value;   // of a constant
    Routine* routine = nullptr;
    void (*direct)(NativeCall&) = nullptr;
};

/// The names in scope, innermost first: the locals of the routine being compiled, the
/// script's globals, and the names the language and the host give every script.
class SymbolScopes
{
public:
    void clear();

    const Symbol* lookup(const QString& upper) const;
    /// A name the language or the host gives every script; a later one replaces an earlier.
    void declareSystem(const QString& upper, Symbol symbol);
    /// A name of the script in the innermost scope. Declaring it twice there, or hiding a host
    /// variable with it, is an error at `where`.
    void declare(const QString& name, Symbol symbol, const Token& where);
    /// A script may restate a host variable with the host's own type; it is then the same
    /// variable. Null when the name is no host variable of that type.
    const Symbol* restateHostVariable(const Token& name, const Type* type);
    /// A global of the script, or null.
    const Symbol* global(const QString& upper) const;

    /// Opens the scope of a routine's parameters and locals.
    void enterRoutine(Routine* routine);
    /// A parameter or the result of the routine entered.
    void declareParameter(const QString& upper, Symbol symbol);
    void leaveRoutine();
    /// The routine whose body is being compiled, or null at the top level.
    Routine* routine() const { return m_routine; }

private:
    QHash<QString, Symbol> m_system;
    QHash<QString, Symbol> m_globals;
    QHash<QString, Symbol> m_locals;
    Routine* m_routine = nullptr;
};

} // namespace script
