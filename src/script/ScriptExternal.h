#pragma once

#include "script/ScriptProgram.h"

namespace script {

class ScriptExecutor;

/// The external hook of the compiler: a routine declared with the clause
/// "name@library [STDCALL|CDECL|REGISTER|PASCAL] [DELAYLOAD]" is found with dlopen and dlsym and
/// called through libffi (every convention word means this platform's one C ABI). The library is
/// opened at compile time, so that a missing one is a compile error, unless DELAYLOAD defers it
/// to the first call. Null with `error` set when the clause or a parameter type cannot be served.
NativeFn externalRoutine(const Signature& sig, const QString& clause, QString& error);

/// The run-time support routines UNLOADDLL and DLLGETLASTERROR.
void registerExternalSupport(ScriptExecutor& executor);

} // namespace script
