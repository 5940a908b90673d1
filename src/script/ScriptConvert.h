#pragma once

#include "script/ScriptProgram.h"

namespace script {

double roundToFloatKind(double v, FloatKind kind);
/// A value tagged for a Variant or an "array of const" element: characters become strings.
Value toVariant(Value v, const Type* from);
int compareVariants(const Value& a, const Value& b);
/// Runs a host or external routine, turning its errors into script errors.
void callHost(const NativeFn& fn, NativeCall& call);
/// The shortest text that reads back as the same value, as FloatToStr writes it.
QString floatToText(double v);
/// The text of a Variant (or "array of const" element) of any tag.
QString variantText(const Value& v);

} // namespace script
