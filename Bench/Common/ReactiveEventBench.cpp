/*
 * Measures triggering a reactive event with 1 and with 8 subscribers, once carrying an integer and
 * once carrying nothing. Subscribing is finished before allocation counting and the timed loop
 * begin, so the figures describe delivery alone.
 */
#include "Bench/Support/AllocationCounter.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

struct Counter {
    std::int64_t total = 0;
    void OnValue(const int& value) { total += value; }
};

void BM_ReactiveEventTrigger(benchmark::State& state) {
    const auto subscribers = static_cast<std::size_t>(state.range(0));
    // The vector keeps its full size from here on, so the addresses given to Subscribe stay valid.
    std::vector<Counter> counters(subscribers);
    Utils::Reactive::ReactiveEvent<int> event;
    for (Counter& counter : counters) {
        event.Subscribe({&counter, &Counter::OnValue});
    }
    int value = 0;
    {
        Bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            // The value changes on each pass, so the work is not the same constant repeated.
            event.Trigger(++value);
        }
    }
    benchmark::DoNotOptimize(counters.data());
}
BENCHMARK(BM_ReactiveEventTrigger)->Arg(1)->Arg(8);

void BM_ReactiveEventTriggerNoValue(benchmark::State& state) {
    std::int64_t calls = 0;
    Utils::Reactive::ReactiveEvent<> event;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        event.Subscribe([&calls] { ++calls; });
    }
    {
        Bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            event.Trigger();
        }
    }
    // Using the total keeps the increments from being optimized away.
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_ReactiveEventTriggerNoValue)->Arg(1)->Arg(8);

} // namespace
