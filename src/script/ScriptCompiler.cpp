#include "script/ScriptCompiler.h"

#include "script/ScriptCompilerImpl.h"

using namespace Qt::Literals::StringLiterals;

namespace script {

QString CompilerMessage::oneLine() const
{
    return u"[%1] %2(%3:%4): %5"_s.arg(kind, unit).arg(line).arg(col).arg(text);
}

ScriptCompiler::ScriptCompiler() : d(std::make_unique<CompilerImpl>(*this)) {}
ScriptCompiler::~ScriptCompiler() = default;

void ScriptCompiler::clear()
{
    d->reset();
}

void ScriptCompiler::setUnitHook(UnitHook hook)
{
    d->unitHook = std::move(hook);
}

void ScriptCompiler::setExternalHook(ExternalHook hook)
{
    d->externalHook = std::move(hook);
}

bool ScriptCompiler::addDeclaration(const QString& declaration, const QString& bindName)
{
    return d->declareHost(declaration, bindName);
}

bool ScriptCompiler::addVariable(const QString& name, const QString& typeName)
{
    return d->declareVariable(name, typeName);
}

bool ScriptCompiler::compile(const QString& source)
{
    return d->compile(source);
}

const std::vector<CompilerMessage>& ScriptCompiler::messages() const
{
    return d->messages;
}

std::shared_ptr<const Program> ScriptCompiler::program() const
{
    return d->compiled ? d->program : nullptr;
}

} // namespace script
