#include "Bench/Loop/MallocCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Every C allocation of the process goes through these (operator new included), so what the GL
// driver, SDL, curl and the C++ runtime allocate counts too; glibc's own functions do the work.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
// The program's own image, from its first byte to the end of its data.
extern const char __executable_start;
extern const char _end;
}

namespace {
std::atomic<std::uint64_t> mainThreadAllocations{0};
std::atomic<int> traceFile{-1};
std::atomic<bool> tracing{false};
std::atomic<std::int64_t> traceFrame{0};

// One allocation's frame and call stack, written with no allocation of its own: a line "@ FRAME",
// then a line a return address, as an offset into this program for addr2line ("+HEX"), or as it
// is for a library's.
void Trace() noexcept {
    static thread_local bool inside = false;
    const int file = traceFile.load(std::memory_order_relaxed);
    if (file < 0 || !tracing.load(std::memory_order_relaxed) || inside) {
        return;
    }
    inside = true;
    void* frames[48];
    const int count = backtrace(frames, 48);
    char line[48];
    int length = std::snprintf(line, sizeof line, "@ %lld\n", static_cast<long long>(traceFrame.load()));
    (void)!write(file, line, static_cast<std::size_t>(length));
    const auto start = reinterpret_cast<std::uintptr_t>(&__executable_start);
    const auto end = reinterpret_cast<std::uintptr_t>(&_end);
    for (int index = 1; index < count; ++index) {
        // A return address: the call is the byte before it.
        const auto at = reinterpret_cast<std::uintptr_t>(frames[index]) - 1;
        length = at >= start && at < end ? std::snprintf(line, sizeof line, "+%zx\n", static_cast<std::size_t>(at - start))
                                         : std::snprintf(line, sizeof line, "%zx\n", static_cast<std::size_t>(at));
        (void)!write(file, line, static_cast<std::size_t>(length));
    }
    inside = false;
}

void Count() noexcept {
    // The test backend serves from threads of its own; only the game's thread counts.
    static thread_local int isMain = -1;
    if (isMain < 0) {
        isMain = static_cast<pid_t>(syscall(SYS_gettid)) == getpid() ? 1 : 0;
    }
    if (isMain == 1) {
        mainThreadAllocations.fetch_add(1, std::memory_order_relaxed);
        Trace();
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

void TraceMainThreadMallocs(bool on, std::int64_t frame) {
    static const bool opened = [] {
        if (const char* path = std::getenv("ORVEL_BENCH_MALLOC_TRACE"); path != nullptr) {
            // The unwinder loads its library at its first call, allocating: before any tracing.
            void* first[2];
            backtrace(first, 2);
            traceFile.store(open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        }
        return true;
    }();
    (void)opened;
    traceFrame.store(frame, std::memory_order_relaxed);
    tracing.store(on, std::memory_order_relaxed);
}

} // namespace Bench
