#pragma once

#include "script/ScriptScopes.h"

namespace script {

class DeclarationParser;

/// The built-in types and constants of the language.
void declareBuiltinNames(SymbolScopes& scopes, TypeTable& types);
/// The standard routines of one fixed signature, declared in the language's own words.
void declareStandardRoutines(DeclarationParser& declarations);

using NativeFnPtr = void (*)(NativeCall&);
/// The same standard routine giving a WideString, for the text routines whose result is
/// mostly joined to wide text (IntToStr in a file name); null when there is none.
NativeFnPtr wideResultTwin(NativeFnPtr fn);

} // namespace script
