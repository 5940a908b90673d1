#include "ScriptRunner.h"

#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"

using namespace Qt::Literals::StringLiterals;

QString runScript(const QString& source, QString* error)
{
    script::ScriptCompiler compiler;
    compiler.setUnitHook([](script::ScriptCompiler& c, const QString& unit) {
        return unit == u"SYSTEM"_s && c.addDeclaration(u"procedure Print(const S: WideString);"_s);
    });
    QStringList lines;
    if (!compiler.compile(source)) {
        if (error)
            *error = compiler.messages().empty() ? u"?"_s : compiler.messages().front().oneLine();
        return QString();
    }
    script::ScriptExecutor executor;
    executor.registerRoutine(u"Print"_s, [&lines](script::NativeCall& c) { lines << c.w(0); });
    if (!executor.load(compiler.program())) {
        if (error)
            *error = executor.lastError();
        return QString();
    }
    const bool ok = executor.run();
    if (error)
        *error = ok ? QString() : executor.lastError();
    return lines.join(u'\n');
}
