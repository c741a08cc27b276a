/*
 * Measures one Trigger of a game event with 1 and with 8 subscribers, counting heap allocations as
 * well as time.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Bench/Support/AllocationCounter.h"
#include "Core/Common.Utils/GameEventHandler.h"

namespace {

struct Counter {
    double total = 0;
    void OnElapsed(const float& seconds) { total += seconds; }
};

void GameEventHandlerTrigger(benchmark::State& state) {
    Common::Utils::GameEventHandler<float> handler;
    // Sized once, because subscriptions take the counters' addresses and growth would move them.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& counter : counters) {
        handler.Subscribe({&counter, &Counter::OnElapsed});
    }
    // Counting starts after subscribing, which may itself allocate.
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        handler.Trigger(0.016f);
    }
    benchmark::DoNotOptimize(counters.front().total);
}
BENCHMARK(GameEventHandlerTrigger)->Arg(1)->Arg(8);

} // namespace
