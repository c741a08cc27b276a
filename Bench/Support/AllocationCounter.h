#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace Bench {

// Counts every global operator new of the process, so a benchmark can report heap allocations
// per iteration. Replacing the global allocation functions is done once, in the .cpp.
class AllocationCounter {
public:
    static std::uint64_t Total();
};

// Measures the allocations made while it lives and reports them per iteration as the
// benchmark counter "allocs/op". Construct it right before the timed loop.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state);
    ~AllocationsPerIteration();
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

} // namespace Bench
