#include "Core/Common.Utils/SmallBlockPool.h"

#include <array>

namespace Common::Utils {

namespace {

constexpr bool PassThrough = !SmallBlockPool::Recycles;

constexpr std::size_t ClassCount = SmallBlockPool::MaxBlock / SmallBlockPool::Granule;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, ClassCount> heads{};
    std::array<std::size_t, ClassCount> counts{};
};

// Plain data, so that it is still there (and marked closed) while static objects are destroyed
// after the thread's own destructors ran.
thread_local FreeLists t_lists;
thread_local bool t_closed = false;

struct ListsReleaser {
    ListsReleaser() = default;
    ListsReleaser(const ListsReleaser&) = delete;
    ListsReleaser& operator=(const ListsReleaser&) = delete;
    ~ListsReleaser() {
        t_closed = true;
        for (std::size_t index = 0; index < ClassCount; ++index) {
            FreeBlock* block = t_lists.heads[index];
            while (block != nullptr) {
                FreeBlock* next = block->next;
                ::operator delete(block);
                block = next;
            }
            t_lists.heads[index] = nullptr;
            t_lists.counts[index] = 0;
        }
    }
    bool armed = false;
};

thread_local ListsReleaser t_releaser;

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / SmallBlockPool::Granule;
}

} // namespace

void* SmallBlockPool::Allocate(std::size_t size) {
    if (PassThrough || size > MaxBlock) {
        return ::operator new(size);
    }
    const std::size_t index = ClassOf(size);
    if (t_closed) {
        // Still the class's whole size: another thread may free it into its lists.
        return ::operator new((index + 1) * Granule);
    }
    if (FreeBlock* block = t_lists.heads[index]; block != nullptr) {
        t_lists.heads[index] = block->next;
        --t_lists.counts[index];
        return block;
    }
    // Touching the releaser makes sure the thread frees its lists when it ends.
    t_releaser.armed = true;
    return ::operator new((index + 1) * Granule);
}

void SmallBlockPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (PassThrough || size > MaxBlock || t_closed) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    if (t_lists.counts[index] >= MaxFreePerClass) {
        ::operator delete(block);
        return;
    }
    t_releaser.armed = true;
    auto* free = static_cast<FreeBlock*>(block);
    free->next = t_lists.heads[index];
    t_lists.heads[index] = free;
    ++t_lists.counts[index];
}

std::size_t SmallBlockPool::FreeBlocks() noexcept {
    std::size_t total = 0;
    for (std::size_t count : t_lists.counts) {
        total += count;
    }
    return total;
}

} // namespace Common::Utils
