#include "script/ScriptExecutor.h"

#include <pthread.h>

#include <algorithm>
#include <new>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace script {

namespace {

// The lowest address script calls may reach on this thread: at most kMaxDepth below here, and
// never closer than a margin (for host routines and the run-time library) to the stack's end.
const char* stackLimit()
{
    constexpr size_t kMargin = 256 * 1024;
    constexpr size_t kMaxDepth = 4 * 1024 * 1024;
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    const char* limit = here - std::min<size_t>(kMaxDepth, reinterpret_cast<uintptr_t>(here) / 2);
    // Asked once per thread: for the main thread the answer comes from reading /proc.
    struct StackExtent
    {
        void* base = nullptr;
        size_t size = 0;
    };
    thread_local const StackExtent extent = [] {
        StackExtent e;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstack(&attr, &e.base, &e.size);
            pthread_attr_destroy(&attr);
        }
        return e;
    }();
    void* base = extent.base;
    const size_t size = extent.size;
    const char* low = static_cast<const char*>(base);
    if (base && here > low && size_t(here - low) <= size) {
        // A stack smaller than the margin leaves no room: the first call fails.
        const char* guarded = size_t(here - low) > kMargin ? low + kMargin : here;
        limit = std::max(limit, guarded);
    }
    return limit;
}

} // namespace

ScriptExecutor::ScriptExecutor() = default;
ScriptExecutor::~ScriptExecutor() = default;

void ScriptExecutor::registerRoutine(const QString& name, NativeFn fn)
{
    m_registered.insert(name.toUpper(), std::move(fn));
}

bool ScriptExecutor::load(std::shared_ptr<const Program> program)
{
    unload();
    if (!program) {
        m_lastError = u"No program to load"_s;
        return false;
    }
    std::vector<NativeFn> bound;
    bound.reserve(program->imports.size());
    for (const Import& imp : program->imports) {
        if (imp.fn) {
            bound.push_back(imp.fn);
            continue;
        }
        auto it = m_registered.constFind(imp.bindName.toUpper());
        if (it == m_registered.constEnd()) {
            m_lastError = u"Cannot import '%1': the host does not provide it"_s.arg(imp.sig.name);
            return false;
        }
        bound.push_back(it.value());
    }
    m_bound = std::move(bound);
    m_globals.clear();
    m_globals.reserve(program->globalTypes.size());
    for (const Type* t : program->globalTypes)
        m_globals.push_back(defaultValue(t));
    for (const auto& [slot, value] : program->globalInits)
        m_globals[size_t(slot)] = copyValue(value, program->globalTypes[size_t(slot)]);
    m_program = std::move(program);
    m_lastError.clear();
    return true;
}

void ScriptExecutor::unload()
{
    m_program.reset();
    m_bound.clear();
    m_globals.clear();
}

int ScriptExecutor::slotOf(const QString& name) const
{
    if (!m_program)
        return -1;
    return m_program->globalIndex.value(name.toUpper(), -1);
}

bool ScriptExecutor::setVariable(const QString& name, Value value)
{
    if (!m_program)
        return false;
    auto it = m_program->globalIndex.constFind(name.toUpper());
    if (it == m_program->globalIndex.constEnd())
        return false;
    m_globals[size_t(it.value())] = std::move(value);
    return true;
}

const Value* ScriptExecutor::variable(const QString& name) const
{
    if (!m_program)
        return nullptr;
    auto it = m_program->globalIndex.constFind(name.toUpper());
    return it == m_program->globalIndex.constEnd() ? nullptr : &m_globals[size_t(it.value())];
}

QString ScriptExecutor::wideString(const QString& name) const
{
    const Value* v = variable(name);
    return v && v->isWide() ? v->w() : QString();
}

bool ScriptExecutor::run()
{
    if (!m_program) {
        m_lastError = u"No program is loaded"_s;
        return false;
    }
    Exec ex;
    ex.globals = &m_globals;
    ex.stop = m_stop;
    ex.poll = m_poll ? &m_poll : nullptr;
    ex.bound = m_bound.data();
    ex.stackLimit = stackLimit();
    m_lastError.clear();
    try {
        m_program->main->exec(ex);
        return true;
    } catch (const RuntimeError& e) {
        m_lastError = u"Runtime error at line %1: %2"_s.arg(ex.line).arg(e.message);
    } catch (const Cancelled&) {
        m_lastError = u"The script was stopped"_s;
    } catch (const std::bad_alloc&) {
        m_lastError = u"Runtime error at line %1: Out of memory"_s.arg(ex.line);
    } catch (const std::length_error&) {
        m_lastError = u"Runtime error at line %1: Out of memory"_s.arg(ex.line);
    }
    return false;
}

} // namespace script
