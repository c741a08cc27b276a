#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define ORVEL_POOL_PASS_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVEL_POOL_PASS_THROUGH 1
#endif
#endif

namespace Common::Utils {

// A recycling allocator for the small blocks that the frame loop makes and drops over and over
// (coroutine frames, task states, tween and await records): each thread keeps a free list per
// size class, so a block freed is handed out again to the next request of its class without
// reaching malloc. A block may be freed on another thread than the one it came from: it then
// joins that thread's lists. A thread's lists go back to the heap when the thread ends; blocks
// freed after that (by static destructors) go straight back too. Sizes above MaxBlock, and
// alignments above the default, are passed to the heap as they are. Under the address sanitizer
// every block goes to the heap, so that a use after free is still caught at the block freed.
class SmallBlockPool final {
public:
#ifdef ORVEL_POOL_PASS_THROUGH
    static constexpr bool Recycles = false;
#else
    static constexpr bool Recycles = true;
#endif
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t MaxBlock = 1024;
    // A class keeps at most this many free blocks; more go back to the heap.
    static constexpr std::size_t MaxFreePerClass = 512;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // The blocks the calling thread's lists hold now (for tests).
    static std::size_t FreeBlocks() noexcept;
};

// A standard allocator over the pool, for std::allocate_shared and the containers.
template <typename T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (count > MaxCount()) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(SmallBlockPool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept { SmallBlockPool::Free(pointer, count * sizeof(T)); }

    template <typename U>
    friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
        return true;
    }

private:
    static constexpr std::size_t MaxCount() { return static_cast<std::size_t>(-1) / sizeof(T); }
};

// std::make_shared with the object and its count in one pooled block.
template <typename T, typename... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace Common::Utils
