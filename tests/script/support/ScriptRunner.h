#pragma once

#include <QString>

/// Compiles and runs a script whose only host routine is Print(S), one output line per call.
/// Returns the printed lines joined by '\n'; `error` receives the compile or run-time error.
QString runScript(const QString& source, QString* error = nullptr);
