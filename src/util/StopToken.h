#pragma once

#include <atomic>

/// A request to stop long work: whoever runs the work presses it (a cancel button, a
/// signal handler, another thread) and the work polls it where it can stop cleanly.
/// Lock-free, so that a signal handler may press it.
class StopToken
{
public:
    void Request() noexcept { m_requested.store(true, std::memory_order_relaxed); }
    bool Requested() const noexcept { return m_requested.load(std::memory_order_relaxed); }
    /// For the next piece of work: a stop asked of the last one does not carry over.
    void Clear() noexcept { m_requested.store(false, std::memory_order_relaxed); }

private:
    static_assert(std::atomic<bool>::is_always_lock_free);
    std::atomic<bool> m_requested{false};
};
