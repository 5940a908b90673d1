#include "script/ScriptScopes.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

void SymbolScopes::clear()
{
    m_system.clear();
    m_globals.clear();
    leaveRoutine();
}

const Symbol* SymbolScopes::lookup(const QString& upper) const
{
    for (const QHash<QString, Symbol>* scope : {&m_locals, &m_globals, &m_system}) {
        auto it = scope->constFind(upper);
        if (it != scope->constEnd())
            return &it.value();
    }
    return nullptr;
}

void SymbolScopes::declareSystem(const QString& upper, Symbol symbol)
{
    m_system.insert(upper, std::move(symbol));
}

void SymbolScopes::declare(const QString& name, Symbol symbol, const Token& where)
{
    const QString upper = name.toUpper();
    QHash<QString, Symbol>& scope = m_routine ? m_locals : m_globals;
    if (scope.contains(upper))
        TokenCursor::errorAt(where, u"Duplicate identifier '%1'"_s.arg(name));
    // The host reads and writes its variables by their slots: a script name that hid one
    // would cut the script off from them.
    if (!m_routine) {
        auto host = m_system.constFind(upper);
        if (host != m_system.constEnd() && host->kind == SymbolKind::GlobalVar
            && !(symbol.kind == SymbolKind::GlobalVar && symbol.index == host->index))
            TokenCursor::errorAt(where,
                                 u"Duplicate identifier '%1': the host already declares it as %2"_s.arg(
                                     name, typeName(host->type)));
    }
    scope.insert(upper, std::move(symbol));
}

const Symbol* SymbolScopes::restateHostVariable(const Token& name, const Type* type)
{
    auto host = m_system.constFind(name.upper);
    if (host == m_system.constEnd() || host->kind != SymbolKind::GlobalVar || host->type != type)
        return nullptr;
    declare(name.text, *host, name);
    return &*host;
}

const Symbol* SymbolScopes::global(const QString& upper) const
{
    auto it = m_globals.constFind(upper);
    return it == m_globals.constEnd() ? nullptr : &it.value();
}

void SymbolScopes::enterRoutine(Routine* routine)
{
    m_locals.clear();
    m_routine = routine;
}

void SymbolScopes::declareParameter(const QString& upper, Symbol symbol)
{
    m_locals.insert(upper, std::move(symbol));
}

void SymbolScopes::leaveRoutine()
{
    m_locals.clear();
    m_routine = nullptr;
}

} // namespace script
