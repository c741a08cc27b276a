/*
 * Stands in for the C allocation functions so a test can learn how many allocations a stretch of
 * code makes. Each replacement reports to a shared counter and then hands the request to glibc. A
 * test calls StartCountingMallocs, runs its code on the same thread and takes the total from
 * StopCountingMallocs; MallocsCountable tells beforehand whether that total means anything.
 */
#include "Tests/Platform/Sdl/CountedMallocs.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ORVEL_NO_MALLOC_COUNT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define ORVEL_NO_MALLOC_COUNT 1
#endif
#endif

#ifndef ORVEL_NO_MALLOC_COUNT
namespace {
// One flag per thread, so allocations that other threads make meanwhile stay out of the total.
thread_local bool countingMallocs = false;
std::atomic<long> countedMallocs{0};
void CountMalloc() noexcept {
    if (countingMallocs) {
        countedMallocs.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void* malloc(std::size_t size) {
    CountMalloc();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    CountMalloc();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    CountMalloc();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    CountMalloc();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    CountMalloc();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    CountMalloc();
    void* pointer = __libc_memalign(alignment, size);
    // posix_memalign reports failure through its result, not errno, and *out keeps its old value
    // then.
    if (pointer == nullptr) {
        return 12; // ENOMEM
    }
    *out = pointer;
    return 0;
}
}
#endif

namespace Platform::Sdl::Testing {

#ifndef ORVEL_NO_MALLOC_COUNT
bool MallocsCountable() { return true; }

void StartCountingMallocs() {
    countedMallocs = 0;
    countingMallocs = true;
}

long StopCountingMallocs() {
    countingMallocs = false;
    return countedMallocs.load();
}
#else
bool MallocsCountable() { return false; }
void StartCountingMallocs() {}
long StopCountingMallocs() { return 0; }
#endif

} // namespace Platform::Sdl::Testing
