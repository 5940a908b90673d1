#pragma once

#include "script/ScriptProgram.h"

#include <functional>
#include <memory>

namespace script {

/// Runs a compiled program. Host routines are registered by name (any case) before `load`;
/// the program's globals live from `load` to the next `load`, so repeated runs share them.
class ScriptExecutor
{
public:
    ScriptExecutor();
    ~ScriptExecutor();

    void registerRoutine(const QString& name, NativeFn fn);
    /// Binds every host routine the program declares; false (with `lastError`) when one is missing.
    bool load(std::shared_ptr<const Program> program);
    bool isLoaded() const { return m_program != nullptr; }
    void unload();

    /// The slot of a global variable of the loaded program, -1 when there is none.
    int slotOf(const QString& name) const;
    Value& slot(int index) { return m_globals[size_t(index)]; }
    bool setVariable(const QString& name, Value value);
    const Value* variable(const QString& name) const;
    bool setWideString(const QString& name, const QString& value) { return setVariable(name, Value(value)); }
    QString wideString(const QString& name) const;

    /// Runs the main block. False when the script ended with an error or was cancelled.
    bool run();
    /// Polled at every loop turn and call: pressed from any thread, it stops the running
    /// script. The token's owner clears it for the next run.
    void setStopToken(const StopToken* stop) { m_stop = stop; }
    /// Called now and then while the script runs (empty: never).
    void setPoll(std::function<void()> poll) { m_poll = std::move(poll); }
    const QString& lastError() const { return m_lastError; }

private:
    std::shared_ptr<const Program> m_program;
    QHash<QString, NativeFn> m_registered;
    std::vector<NativeFn> m_bound;
    ValueVec m_globals;
    const StopToken* m_stop = nullptr;
    std::function<void()> m_poll;
    QString m_lastError;
};

} // namespace script
