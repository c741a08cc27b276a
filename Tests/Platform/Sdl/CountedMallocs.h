#pragma once

namespace Platform::Sdl::Testing {

// Counts the C allocations of the calling thread between a start and a stop: SDL allocates with
// malloc, not new. This test program's own malloc and the rest count them and leave the work to
// glibc; a sanitizer build keeps the sanitizer's functions and counts nothing.
bool MallocsCountable();
void StartCountingMallocs();
long StopCountingMallocs();

} // namespace Platform::Sdl::Testing
