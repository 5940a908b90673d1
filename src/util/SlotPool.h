#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

/// Memory for many objects of one size, carved from large blocks: no allocator header per
/// object, which for a million small objects is megabytes. A freed slot is reused by the
/// next allocation; the blocks go back when the last slot is freed (a list cleared).
/// Safe to use from several threads.
class SlotPool
{
public:
    /// For objects of this size and alignment: a multiple of a pointer's, at most that
    /// of any type (the blocks' own).
    SlotPool(size_t slotSize, size_t slotAlignment);
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;
    ~SlotPool();

    void* allocate();
    void free(void* slot) noexcept;

private:
    void releaseBlocks() noexcept;

    const size_t m_slotSize;
    std::mutex m_mutex;
    void* m_freed = nullptr;  // each freed slot holds the next one's address
    char* m_unused = nullptr; // the rest of the newest block, never handed out yet
    char* m_unusedEnd = nullptr;
    size_t m_inUse = 0;
    std::vector<void*> m_blocks;
};
