#include "util/SlotPool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Under the threshold above which the allocator maps each block apart: the blocks stay in
// its heap, where its figures count them.
constexpr size_t kBlockBytes = 64 * 1024 - 64;

} // namespace

SlotPool::SlotPool(size_t slotSize, size_t slotAlignment)
    : m_slotSize((std::max(slotSize, sizeof(void*)) + slotAlignment - 1) / slotAlignment * slotAlignment)
{
}

SlotPool::~SlotPool() { releaseBlocks(); }

void* SlotPool::allocate()
{
    const std::lock_guard lock(m_mutex);
    void* slot = m_freed;
    if (slot) {
        m_freed = *static_cast<void**>(slot);
    } else {
        if (m_unused == m_unusedEnd) {
            m_blocks.reserve(m_blocks.size() + 1);
            void* block = std::malloc(kBlockBytes);
            if (!block)
                throw std::bad_alloc();
            m_blocks.push_back(block);
            m_unused = static_cast<char*>(block);
            m_unusedEnd = m_unused + kBlockBytes / m_slotSize * m_slotSize;
        }
        slot = m_unused;
        m_unused += m_slotSize;
    }
    ++m_inUse;
    return slot;
}

void SlotPool::free(void* slot) noexcept
{
    if (!slot)
        return;
    const std::lock_guard lock(m_mutex);
    *static_cast<void**>(slot) = m_freed;
    m_freed = slot;
    if (--m_inUse == 0)
        releaseBlocks();
}

void SlotPool::releaseBlocks() noexcept
{
    for (void* block : m_blocks)
        std::free(block);
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_freed = nullptr;
    m_unused = m_unusedEnd = nullptr;
}
