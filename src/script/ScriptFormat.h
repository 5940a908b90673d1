#pragma once

#include "script/ScriptValue.h"

namespace script {

/// Format(Fmt, Args): %d %u %x %s %f %e %g %n %m %p with index, '-', width and precision ('*' takes
/// them from the arguments). A bad directive or argument is a script error.
QString pascalFormat(const QString& format, const ValueVec& args);
/// The decimal text of |v| rounded half away from zero at `decimals` places after the point,
/// working from 15 significant digits as the language's own float output does.
QString fixedText(double v, int decimals, bool thousands);

} // namespace script
