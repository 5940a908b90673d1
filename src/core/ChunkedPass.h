#pragma once

#include "util/Threads.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

/// Threads worth giving a pass over count entries: one for a short list.
inline unsigned ChunkedPassThreads(qsizetype count, int wanted)
{
    constexpr qsizetype kMinEntriesForThreads = 8192;
    constexpr unsigned kMaxThreads = 8;
    if (wanted == 1 || count < kMinEntriesForThreads)
        return 1;
    const unsigned machine = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    return wanted > 1 ? std::min(unsigned(wanted), machine) : machine;
}

struct TChunkedRun
{
    bool stopped = false;
    qsizetype done = 0; // entries given, wherever they lie
};

/// Gives entries 0..count-1 to workers in chunks on up to `threads` threads. Each thread
/// makes its own worker with makeWorker(callingThread) and calls it with an index;
/// only the calling thread asks keepGoing(done) before each of its entries, and a
/// false ends every thread at once. The first exception ends them too and is raised
/// here once all have ended.
template <typename MakeWorker, typename KeepGoing>
TChunkedRun RunInChunks(qsizetype count, unsigned threads, MakeWorker makeWorker, KeepGoing keepGoing)
{
    constexpr qsizetype kChunk = 2048;
    const qsizetype chunks = (count + kChunk - 1) / kChunk;
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    std::atomic<bool> halt{false};
    bool stopped = false; // the calling thread's alone
    std::mutex errorMutex;
    std::exception_ptr error;
    auto work = [&](bool callingThread) {
        try {
            auto worker = makeWorker(callingThread);
            for (qsizetype chunk = next++; chunk < chunks && !halt; chunk = next++) {
                const qsizetype end = std::min(count, (chunk + 1) * kChunk);
                for (qsizetype i = chunk * kChunk; i < end && !halt.load(std::memory_order_relaxed); ++i) {
                    if (callingThread && !keepGoing(done.load(std::memory_order_relaxed))) {
                        stopped = true;
                        halt = true;
                        break;
                    }
                    worker(i);
                    done.fetch_add(1, std::memory_order_relaxed);
                }
            }
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!error)
                error = std::current_exception();
            halt = true;
        }
    };
    std::vector<std::thread> others = StartThreads(threads - 1, [&work] { work(false); });
    work(true);
    for (std::thread& other : others)
        other.join();
    if (error)
        std::rethrow_exception(error);
    return TChunkedRun{.stopped = stopped, .done = done.load()};
}
