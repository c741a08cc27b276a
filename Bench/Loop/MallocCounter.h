#pragma once

#include <cstdint>

namespace Bench {

// The C allocations (malloc, calloc, realloc and the aligned ones) made so far on the main
// thread, counted by this program's own allocation functions.
std::uint64_t MainThreadMallocs();

// With ORVEL_BENCH_MALLOC_TRACE=FILE, writes the call stack of each main-thread allocation made
// while on to that file, marked with the frame last given (the file's lines are described in
// MallocCounter.cpp). Without the variable it does nothing.
void TraceMainThreadMallocs(bool on, std::int64_t frame = 0);

} // namespace Bench
