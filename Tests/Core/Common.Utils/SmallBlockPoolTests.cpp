/*
 * Checks a pool that keeps freed small blocks in lists by size class and hands them out again,
 * while large blocks go to the heap. The lists belong to the thread that frees, and FreeBlocks
 * reports the calling thread's share, so the tests compare it before and after a Free. The caller
 * must pass Free the size it asked for, as the block's class is chosen from it.
 */
#include "Core/Common.Utils/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using Common::Utils::MakePooled;
using Common::Utils::SmallBlockPool;

namespace {

class SmallBlockPoolTest : public testing::Test {
protected:
    void SetUp() override {
        // In a build without recycling the expectations about reuse cannot hold, so each test of
        // this fixture is skipped before its body runs.
        if (!SmallBlockPool::Recycles) {
            GTEST_SKIP() << "the pool hands every block to the heap in this build";
        }
    }
};

TEST_F(SmallBlockPoolTest, AFreedBlockServesTheNextRequestOfItsSizeClass) {
    // Classes are 16 bytes wide. A freed block of 24 serves requests of 17 to 32 but not 33, and
    // one of 1009 to 1024 bytes shares the last class.
    struct Case {
        std::size_t freed;
        std::size_t asked;
        bool reused;
    } cases[] = {
        {24, 24, true}, {24, 17, true},     {24, 32, true},     {24, 33, false},
        {1, 16, true},  {16, 17, false},    {1024, 1009, true}, {1024, 1024, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freed << " then " << c.asked);
        void* block = SmallBlockPool::Allocate(c.freed);
        // Writes every requested byte, so a block smaller than asked for can be caught by a memory
        // checker.
        std::memset(block, 0xab, c.freed);
        const std::size_t before = SmallBlockPool::FreeBlocks();
        SmallBlockPool::Free(block, c.freed);
        EXPECT_EQ(SmallBlockPool::FreeBlocks(), before + 1);
        void* again = SmallBlockPool::Allocate(c.asked);
        std::memset(again, 0xcd, c.asked);
        EXPECT_EQ(again == block, c.reused);
        SmallBlockPool::Free(again, c.asked);
    }
}

TEST_F(SmallBlockPoolTest, LargeBlocksGoStraightBackToTheHeap) {
    for (std::size_t size : {SmallBlockPool::MaxBlock + 1, std::size_t{64 * 1024}}) {
        void* block = SmallBlockPool::Allocate(size);
        std::memset(block, 0xab, size);
        // Read after the allocation, so the difference shows the effect of Free alone.
        const std::size_t before = SmallBlockPool::FreeBlocks();
        SmallBlockPool::Free(block, size);
        EXPECT_EQ(SmallBlockPool::FreeBlocks(), before);
    }
}

TEST_F(SmallBlockPoolTest, AClassKeepsABoundedNumberOfFreeBlocks) {
    constexpr std::size_t size = 208;
    std::vector<void*> blocks;
    // Ten more than the limit are held at once, so freeing them all has to overrun the list if the
    // limit is not kept.
    for (std::size_t i = 0; i < SmallBlockPool::MaxFreePerClass + 10; ++i) {
        blocks.push_back(SmallBlockPool::Allocate(size));
    }
    const std::size_t before = SmallBlockPool::FreeBlocks();
    for (void* block : blocks) {
        SmallBlockPool::Free(block, size);
    }
    EXPECT_LE(SmallBlockPool::FreeBlocks() - before, SmallBlockPool::MaxFreePerClass);
}

TEST_F(SmallBlockPoolTest, ABlockFreedOnAnotherThreadJoinsThatThreadsLists) {
    void* block = SmallBlockPool::Allocate(48);
    const std::size_t before = SmallBlockPool::FreeBlocks();
    std::size_t workerHeld = 0;
    void* workerAgain = nullptr;
    std::thread worker([&] {
        SmallBlockPool::Free(block, 48);
        // The new thread starts with empty lists, so the one block it has just freed gives a count
        // of 1.
        workerHeld = SmallBlockPool::FreeBlocks();
        workerAgain = SmallBlockPool::Allocate(48);
        // The worker gives the block back itself; the main thread must not free it again.
        SmallBlockPool::Free(workerAgain, 48);
    });
    // The join has to come before the reads below, since the worker writes those variables without
    // a lock.
    worker.join();
    EXPECT_EQ(SmallBlockPool::FreeBlocks(), before);
    EXPECT_EQ(workerHeld, 1u);
    EXPECT_EQ(workerAgain, block);
}

TEST_F(SmallBlockPoolTest, PooledSharedObjectsAreBuiltAndDestroyedOnce) {
    auto counter = std::make_shared<int>(0);
    struct Holder {
        std::shared_ptr<int> counter;
        explicit Holder(std::shared_ptr<int> c) : counter(std::move(c)) { ++*counter; }
        ~Holder() { --*counter; }
    };
    {
        std::shared_ptr<Holder> first = MakePooled<Holder>(counter);
        std::shared_ptr<Holder> copy = first;
        EXPECT_EQ(*counter, 1);
        // One reference is the local variable and one is the Holder's member. Copying the pooled
        // pointer shares the Holder and does not add a third.
        EXPECT_EQ(counter.use_count(), 2);
    }
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(counter.use_count(), 1);
}

} // namespace
