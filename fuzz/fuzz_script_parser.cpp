// Random script texts through the lexer, parser and type checker, with the program's own
// routines declared: no text may crash or hang the compiler, and a failed compile names a
// position and a message.
#include "script/ScriptCompiler.h"
#include "script/ScriptHostApi.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    script::ScriptCompiler compiler;
    compiler.setUnitHook([](script::ScriptCompiler& c, const QString& unit) {
        return unit == QStringLiteral("SYSTEM") && script::declareHostApi(c);
    });
    const bool ok = compiler.compile(source);
    if (ok != (compiler.program() != nullptr))
        __builtin_trap();
    if (!ok && (compiler.messages().empty() || compiler.messages().front().text.isEmpty()))
        __builtin_trap();
    return 0;
}
