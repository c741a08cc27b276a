#include "Bench/Loop/MallocCounter.h"

#include <atomic>
#include <cstddef>

#include <sys/syscall.h>
#include <unistd.h>

// Every C allocation of the process goes through these (operator new included), so what the GL
// driver, SDL, curl and the C++ runtime allocate counts too; glibc's own functions do the work.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {
std::atomic<std::uint64_t> mainThreadAllocations{0};

void Count() noexcept {
    // The test backend serves from threads of its own; only the game's thread counts.
    static thread_local int isMain = -1;
    if (isMain < 0) {
        isMain = static_cast<pid_t>(syscall(SYS_gettid)) == getpid() ? 1 : 0;
    }
    if (isMain == 1) {
        mainThreadAllocations.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace

extern "C" {
void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    Count();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Count();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) {
        return 12; // ENOMEM
    }
    *out = pointer;
    return 0;
}
}

namespace Bench {

std::uint64_t MainThreadMallocs() { return mainThreadAllocations.load(std::memory_order_relaxed); }

} // namespace Bench
