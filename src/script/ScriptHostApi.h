#pragma once

#include "script/ScriptProgram.h"

#include <QStringList>

namespace script {

class ScriptCompiler;
class ScriptExecutor;

/// The program's own routines for renaming scripts: string, character-class, path, file,
/// process and date routines, declared exactly as scripts see them and bound to the utilities.

/// Their declarations as scripts see them, in the order they are declared (the help page
/// lists them from here).
QStringList hostRoutineDeclarations();

/// Declares them in the unit "SYSTEM", with the globals FileName and FilePath.
bool declareHostApi(ScriptCompiler& compiler);
/// Registers their implementations (date routines first, under upper-case names).
void registerHostApi(ScriptExecutor& executor);

/// The message box lives in a higher layer, which hands WideShowMessage in at start-up; until
/// then (and in programs without windows) the message goes to standard error.
void provideHostRoutine(const QString& name, NativeFn fn);

} // namespace script
