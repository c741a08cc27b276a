#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "Bench/Support/AllocationCounter.h"
#include "Core/Common.Utils/Callback.h"

// A subscriber callback made, copied and called as a reactive value's subscribers are, beside the
// shape it replaced (a shared std::function wrapping a lambda over the member): allocs/op is the
// goal (0 for a member), time the side-by-side.
namespace {

struct Listener {
    long total = 0;
    void OnValue(const int& value) { total += value; }
};

void CallbackMemberMakeCopyCall(benchmark::State& state) {
    Listener listener;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        Common::Utils::Callback<int> callback{&listener, &Listener::OnValue};
        Common::Utils::Callback<int> copy = callback;
        benchmark::DoNotOptimize(copy);
        copy(1);
    }
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(CallbackMemberMakeCopyCall);

void CallbackMemberCall(benchmark::State& state) {
    Listener listener;
    Common::Utils::Callback<int> callback{&listener, &Listener::OnValue};
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(callback);
        callback(1);
    }
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(CallbackMemberCall);

// The former shape, for comparison in the same run.
void SharedFunctionMakeCopyCall(benchmark::State& state) {
    Listener listener;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        Listener* target = &listener;
        auto method = &Listener::OnValue;
        auto function = std::make_shared<const std::function<void(const int&)>>(
            [target, method](const int& value) { (target->*method)(value); });
        auto copy = function;
        benchmark::DoNotOptimize(copy);
        (*copy)(1);
    }
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(SharedFunctionMakeCopyCall);

void SharedFunctionCall(benchmark::State& state) {
    Listener listener;
    Listener* target = &listener;
    auto method = &Listener::OnValue;
    auto function = std::make_shared<const std::function<void(const int&)>>(
        [target, method](const int& value) { (target->*method)(value); });
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(function);
        (*function)(1);
    }
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(SharedFunctionCall);

} // namespace
