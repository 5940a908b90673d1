#include "script/ScriptCompiler.h"

#include "script/ScriptDeclarationParser.h"
#include "script/ScriptExpressionParser.h"
#include "script/ScriptIntrinsics.h"
#include "script/ScriptStatementParser.h"
#include "script/ScriptStdLib.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

QString CompilerMessage::oneLine() const
{
    return u"[%1] %2(%3:%4): %5"_s.arg(kind, unit).arg(line).arg(col).arg(text);
}

/// The parsers of one compiler and what they share.
class CompilerImpl
{
public:
    explicit CompilerImpl(ScriptCompiler& owner)
        : m_hooks{owner, {}, {}}, m_expressions(m_context), m_statements(m_context, m_expressions),
          m_declarations(m_context, m_expressions, m_statements, m_hooks)
    {
        reset();
    }

    void reset();
    void setUnitHook(ScriptCompiler::UnitHook hook) { m_hooks.unit = std::move(hook); }
    void setExternalHook(ScriptCompiler::ExternalHook hook) { m_hooks.external = std::move(hook); }
    bool declareHost(const QString& heading, const QString& bindName)
    {
        return m_declarations.declareImport(heading, bindName);
    }
    bool declareVariable(const QString& name, const QString& typeName);
    bool compile(const QString& source);
    const std::vector<CompilerMessage>& messages() const { return m_messages; }
    std::shared_ptr<const Program> program() const { return m_compiled ? m_context.program : nullptr; }

private:
    bool report(const QString& text, int line, int col);

    CompilerHooks m_hooks;
    ParseContext m_context;
    ExpressionParser m_expressions;
    StatementParser m_statements;
    DeclarationParser m_declarations;
    std::vector<CompilerMessage> m_messages;
    bool m_compiled = false;
};

void CompilerImpl::reset()
{
    m_messages.clear();
    m_context.program = std::make_shared<Program>();
    m_context.tokens.start({});
    m_context.depth = 0;
    m_context.scopes.clear();
    m_compiled = false;
    declareBuiltinNames(m_context.scopes, m_context.program->types);
    IntrinsicCalls::declareAll(m_context.scopes);
    declareStandardRoutines(m_declarations);
}

bool CompilerImpl::declareVariable(const QString& name, const QString& typeName)
{
    const Symbol* t = m_context.scopes.lookup(typeName.toUpper());
    if (!t || t->kind != SymbolKind::Type)
        return false;
    Program& program = *m_context.program;
    Symbol s{SymbolKind::GlobalVar};
    s.type = t->type;
    s.index = int(program.globalTypes.size());
    program.globalTypes.push_back(t->type);
    program.globalIndex.insert(name.toUpper(), s.index);
    m_context.scopes.declareSystem(name.toUpper(), s);
    return true;
}

bool CompilerImpl::report(const QString& text, int line, int col)
{
    m_messages.push_back(CompilerMessage{u"Error"_s, ScriptCompiler::MainUnit, line, col, text});
    return false;
}

bool CompilerImpl::compile(const QString& source)
{
    m_compiled = false;
    m_messages.clear();
    if (m_hooks.unit && !m_hooks.unit(m_hooks.owner, u"SYSTEM"_s))
        return report(u"Unable to register the unit 'SYSTEM'"_s, 0, 0);
    Lexer lexer(source);
    std::vector<Token> tokens;
    if (!lexer.run(tokens))
        return report(lexer.error, lexer.errorLine, lexer.errorCol);
    m_context.tokens.start(std::move(tokens));
    try {
        m_declarations.parseProgram();
    } catch (const CompileError& e) {
        m_context.scopes.leaveRoutine();
        return report(e.text, e.line, e.col);
    }
    m_compiled = true;
    return true;
}

ScriptCompiler::ScriptCompiler() : d(std::make_unique<CompilerImpl>(*this)) {}
ScriptCompiler::~ScriptCompiler() = default;

void ScriptCompiler::clear() { d->reset(); }

void ScriptCompiler::setUnitHook(UnitHook hook) { d->setUnitHook(std::move(hook)); }

void ScriptCompiler::setExternalHook(ExternalHook hook) { d->setExternalHook(std::move(hook)); }

bool ScriptCompiler::addDeclaration(const QString& declaration, const QString& bindName)
{
    return d->declareHost(declaration, bindName);
}

bool ScriptCompiler::addVariable(const QString& name, const QString& typeName)
{
    return d->declareVariable(name, typeName);
}

bool ScriptCompiler::compile(const QString& source) { return d->compile(source); }

const std::vector<CompilerMessage>& ScriptCompiler::messages() const { return d->messages(); }

std::shared_ptr<const Program> ScriptCompiler::program() const { return d->program(); }

} // namespace script
