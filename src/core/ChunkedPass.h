#pragma once

#include "util/Threads.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

/// The entries a thread takes at a time; a chunk's entries go to one worker, in order.
constexpr qsizetype kChunkedPassChunk = 2048;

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
/// only the calling thread asks keepGoing(done) before each of its entries (done: the
/// entries of every finished chunk and of its own current one), and a false ends
/// every thread at once. The first exception ends them too and is raised
/// here once all have ended.
template <typename MakeWorker, typename KeepGoing>
TChunkedRun RunInChunks(qsizetype count, unsigned threads, MakeWorker makeWorker, KeepGoing keepGoing)
{
    constexpr qsizetype kChunk = kChunkedPassChunk;
    const qsizetype chunks = (count + kChunk - 1) / kChunk;
    // Each on its own cache line, so that taking a chunk does not slow the flag every entry reads.
    alignas(64) std::atomic<qsizetype> next{0};
    alignas(64) std::atomic<qsizetype> done{0};
    alignas(64) std::atomic<bool> halt{false};
    bool stopped = false; // the calling thread's alone
    std::mutex errorMutex;
    std::exception_ptr error;
    auto work = [&](bool callingThread) {
        try {
            auto worker = makeWorker(callingThread);
            for (qsizetype chunk = next++; chunk < chunks && !halt; chunk = next++) {
                const qsizetype begin = chunk * kChunk;
                const qsizetype end = std::min(count, begin + kChunk);
                qsizetype i = begin;
                for (; i < end && !halt.load(std::memory_order_relaxed); ++i) {
                    if (callingThread && !keepGoing(done.load(std::memory_order_relaxed) + (i - begin))) {
                        stopped = true;
                        halt = true;
                        break;
                    }
                    worker(i);
                }
                // Counted once per chunk: an add per entry on a line that every thread
                // writes costs more than most workers' own work.
                done.fetch_add(i - begin, std::memory_order_relaxed);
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
