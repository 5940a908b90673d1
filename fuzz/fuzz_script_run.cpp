// Random scripts that compile are run, with the standard routines only (no files, no
// processes) and stopped after a short while: a running script may fail, never crash.
#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"
#include "util/StopToken.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

// One thread for the whole run presses the stop token of a script that runs too long.
class Watchdog
{
public:
    Watchdog()
    {
        std::thread([this] { watch(); }).detach();
    }

    void arm(StopToken* stop)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = stop;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        m_wake.notify_one();
    }

    void disarm()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = nullptr;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            if (!m_stop) {
                m_wake.wait(guard);
            } else if (m_wake.wait_until(guard, m_deadline) == std::cv_status::timeout && m_stop
                       && std::chrono::steady_clock::now() >= m_deadline) {
                m_stop->Request();
                m_stop = nullptr;
            }
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    StopToken* m_stop = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Watchdog* watchdog = new Watchdog;
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    script::ScriptCompiler compiler;
    if (!compiler.compile(source))
        return 0;
    StopToken stop;
    script::ScriptExecutor executor;
    executor.setStopToken(&stop);
    if (!executor.load(compiler.program()))
        __builtin_trap(); // nothing to bind: loading cannot fail
    watchdog->arm(&stop);
    executor.run();
    watchdog->disarm();
    return 0;
}
