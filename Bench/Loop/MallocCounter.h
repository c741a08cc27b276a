#pragma once

#include <cstdint>

namespace Bench {

// The C allocations (malloc, calloc, realloc and the aligned ones) made so far on the main
// thread, counted by this program's own allocation functions.
std::uint64_t MainThreadMallocs();

} // namespace Bench
