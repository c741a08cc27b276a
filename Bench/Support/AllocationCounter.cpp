/*
 * Replaces the global allocation operators with versions that count each call and then use malloc
 * or aligned_alloc; free releases memory from both. A measurement is the difference between two
 * readings of the total, so allocations by other threads in that span are included.
 */
#include "Bench/Support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace {
// Relaxed order is enough, as no other data is published through this counter.
std::atomic<std::uint64_t> g_allocations{0};

void* CountedAllocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment: size 20 with alignment 16 becomes 32. Size 0 stays
    // 0 and is replaced by one alignment unit.
    std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return CountedAllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return CountedAllocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace Bench {

std::uint64_t AllocationCounter::Total() { return g_allocations.load(std::memory_order_relaxed); }

AllocationsPerIteration::AllocationsPerIteration(benchmark::State& state)
    : _state(state), _start(AllocationCounter::Total()) {}

AllocationsPerIteration::~AllocationsPerIteration() {
    // Taken before the counter is stored, since adding the map entry may itself allocate.
    auto made = static_cast<double>(AllocationCounter::Total() - _start);
    _state.counters["allocs/op"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

} // namespace Bench
