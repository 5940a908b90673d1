#pragma once

#include "script/ScriptProgram.h"

namespace script {

class ScriptCompiler;
class ScriptExecutor;

/// The program's own routines for renaming scripts: string, character-class, path, file,
/// process and date routines, declared exactly as scripts see them and bound to the utilities.

/// Declares them in the unit "SYSTEM", with the globals FileName and FilePath.
bool declareHostApi(ScriptCompiler& compiler);
/// Registers their implementations (date routines first, under upper-case names).
void registerHostApi(ScriptExecutor& executor);

/// Routines whose implementation lives in a higher layer (the folder scan, the message box) are
/// handed in by that layer at start-up; until then WideScanDir raises and WideShowMessage
/// writes to standard error.
void provideHostRoutine(const QString& name, NativeFn fn);

} // namespace script
