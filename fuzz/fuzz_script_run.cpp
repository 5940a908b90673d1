// Random scripts that compile are run, with the standard routines only (no files, no
// processes) and stopped after a short while: a running script may fail, never crash.
#include "script/ScriptCompiler.h"
#include "script/ScriptExecutor.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    script::ScriptCompiler compiler;
    if (!compiler.compile(source))
        return 0;
    script::ScriptExecutor executor;
    if (!executor.load(compiler.program()))
        __builtin_trap(); // nothing to bind: loading cannot fail
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> guard(lock);
        if (!finished.wait_for(guard, std::chrono::milliseconds(200), [&] { return done; }))
            executor.cancelFlag() = true;
    });
    executor.run();
    {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    return 0;
}
