#pragma once

#include <new>
#include <system_error>
#include <thread>
#include <vector>

/// Starts up to count threads, each running work(). Once the system refuses one (no
/// threads or no memory left) no further one is tried: the caller's own thread and
/// those that did start share the work, so a pass runs on fewer threads, or on the
/// caller's alone, instead of failing.
template <typename Work>
std::vector<std::thread> StartThreads(unsigned count, const Work& work)
{
    std::vector<std::thread> threads;
    try {
        threads.reserve(count);
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads, as said above.
    } catch (const std::bad_alloc&) {
        // Likewise.
    }
    return threads;
}
