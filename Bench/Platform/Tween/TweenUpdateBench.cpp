/*
 * Times one manager update over a set of running tweens, a mix of four kinds, and reports the
 * allocations made per update. The tweens read and write slots of one shared vector through
 * captured pointers, so that vector gets its full size first and must not grow afterwards.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Bench/Support/AllocationCounter.h"
#include "Platform/Tween/Tweens.h"

namespace {

using namespace Platform::Tween;

// One frame of many running tweens: endless loops, so that the set stays the same size.
void BM_UpdateRunningTweens(benchmark::State& state) {
    TweenManager manager;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Float3> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        Float3* value = &values[i];
        TweenPtr tween;
        // The kinds alternate, so 300 tweens hold 75 of each.
        switch (i % 4) {
        case 0:
            tween = To<Float3>(manager, [value] { return *value; }, [value](const Float3& v) { *value = v; },
                               Float3{1.0f, 2.0f, 0.0f}, 0.5f);
            break;
        case 1:
            tween = Punch(manager, [value] { return *value; }, [value](const Float3& v) { *value = v; },
                          {-0.25f, -0.25f, -0.25f}, 0.3f, 3, 0.25f);
            break;
        case 2:
            tween = Shake(manager, [value] { return *value; }, [value](const Float3& v) { *value = v; }, 0.5f,
                          {20.0f, 10.0f, 0.0f});
            break;
        default:
            tween = Jump(manager, [value] { return *value; }, [value](const Float3& v) { *value = v; },
                         {300.0f, 0.0f, 0.0f}, 200.0f, 1, 0.2f);
            break;
        }
        tween->SetLoops(Tween::Endless);
    }
    // A zero step, so that work done only on a first update stays out of the measurement.
    manager.Update(0.0f);
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // An item is one tween in one update: 10 iterations of 300 tweens count as 3000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_UpdateRunningTweens)->Arg(300)->Arg(3000);

} // namespace
