#pragma once

#include "script/ScriptProgram.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace script {

struct CompilerMessage
{
    QString kind; // "Error"
    QString unit;
    int line = 0, col = 0;
    QString text;

    /// "[Error] Main(3:5): text"
    QString oneLine() const;
};

class CompilerImpl;

/// Compiles a script into a Program. Before the script's own text, the unit hook is asked for
/// the unit "SYSTEM" (and for every unit a `uses` clause names); it declares the host routines
/// and variables there. Routines declared with an external clause are handed to the external
/// hook, which gives their implementation.
class ScriptCompiler
{
public:
    using UnitHook = std::function<bool(ScriptCompiler&, const QString& unitName)>;
    using ExternalHook = std::function<NativeFn(const Signature&, const QString& clause, QString& error)>;

    /// The name of the script's own unit in messages.
    static inline const QString MainUnit = QStringLiteral("Main");

    ScriptCompiler();
    ~ScriptCompiler();

    void clear();
    void setUnitHook(UnitHook hook);
    void setExternalHook(ExternalHook hook);

    /// Declares a host routine, e.g. "function WideLength(const S: WideString): Integer;";
    /// the executor binds it by `bindName` (the declared name when empty). False on a bad text.
    bool addDeclaration(const QString& declaration, const QString& bindName = QString());
    /// Declares a host global variable of a built-in type; the executor reaches it by name.
    bool addVariable(const QString& name, const QString& typeName);

    bool compile(const QString& source);
    const std::vector<CompilerMessage>& messages() const;
    /// The compiled program after a successful compile, else null.
    std::shared_ptr<const Program> program() const;

private:
    std::unique_ptr<CompilerImpl> d;
};

} // namespace script
