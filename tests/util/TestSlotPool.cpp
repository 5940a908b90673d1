#include "util/SlotPool.h"

#include <QTest>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>

class TestSlotPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotsOfManyBlocksHoldTheirOwnBytes();
    void freedSlotsAreReusedAndTheLastFreeEmptiesThePool();
    void threadsShareOnePool();
};

namespace {

// An odd size: slots are rounded up to the alignment.
constexpr size_t kSize = 12;
constexpr size_t kAlignment = 8;

} // namespace

void TestSlotPool::slotsOfManyBlocksHoldTheirOwnBytes()
{
    SlotPool pool(kSize, kAlignment);
    std::vector<unsigned char*> slots;
    for (int i = 0; i < 20000; ++i) {
        auto* slot = static_cast<unsigned char*>(pool.allocate());
        QCOMPARE(reinterpret_cast<std::uintptr_t>(slot) % kAlignment, 0u);
        std::memset(slot, i & 0xff, kSize);
        slots.push_back(slot);
    }
    for (int i = 0; i < int(slots.size()); ++i) {
        for (size_t b = 0; b < kSize; ++b)
            QCOMPARE(slots[size_t(i)][b], static_cast<unsigned char>(i & 0xff));
    }
    for (unsigned char* slot : slots)
        pool.free(slot);
}

void TestSlotPool::freedSlotsAreReusedAndTheLastFreeEmptiesThePool()
{
    SlotPool pool(kSize, kAlignment);
    void* kept = pool.allocate();
    std::set<void*> freed;
    for (int i = 0; i < 3; ++i)
        freed.insert(pool.allocate());
    for (void* slot : freed)
        pool.free(slot);
    std::set<void*> again;
    for (int i = 0; i < 3; ++i)
        again.insert(pool.allocate());
    QCOMPARE(again, freed);

    for (void* slot : again)
        pool.free(slot);
    pool.free(kept);
    // Empty again: the blocks went back, and the pool starts anew.
    void* fresh = pool.allocate();
    std::memset(fresh, 0, kSize);
    pool.free(fresh);
}

void TestSlotPool::threadsShareOnePool()
{
    SlotPool pool(kSize, kAlignment);
    std::vector<std::thread> threads;
    std::vector<std::set<void*>> held(4);
    for (size_t t = 0; t < held.size(); ++t) {
        threads.emplace_back([&pool, &mine = held[t]] {
            for (int i = 0; i < 5000; ++i) {
                mine.insert(pool.allocate());
                if (i % 3 == 0) {
                    pool.free(*mine.begin());
                    mine.erase(mine.begin());
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::set<void*> all;
    for (const std::set<void*>& mine : held)
        all.insert(mine.begin(), mine.end());
    size_t total = 0;
    for (const std::set<void*>& mine : held)
        total += mine.size();
    QCOMPARE(all.size(), total);
    for (const std::set<void*>& mine : held) {
        for (void* slot : mine)
            pool.free(slot);
    }
}

QTEST_GUILESS_MAIN(TestSlotPool)
#include "TestSlotPool.moc"
