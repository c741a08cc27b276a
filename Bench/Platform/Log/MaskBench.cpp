#include <benchmark/benchmark.h>

#include "Platform/Log/Log.h"

#include <string>
#include <vector>

namespace {

// One request line through the log's mask with N purchase tokens registered beside the session
// token, all of one long common beginning (the hardest case for the mask): the time per line should
// not grow with N.
void BM_MaskALineAmongSecrets(benchmark::State& state) {
    std::vector<std::string> secrets;
    for (int i = 0; i < state.range(0); ++i) {
        secrets.push_back("purchase-token-" + std::to_string(1000000 + i) + "-abcdefghijklmnop");
        Platform::Log::RegisterSecret(secrets.back());
    }
    Platform::Log::RegisterSecret("session-token-0123456789abcdef");
    const std::string line = "POST purchase/session-token-0123456789abcdef/purchase id=gems_pack_small "
                             "purchaseToken=purchase-token-1000000-abcdefghijklmnop answered 200 in 12 ms";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Log::Mask(line));
    }
    for (const auto& secret : secrets) {
        Platform::Log::UnregisterSecret(secret);
    }
    Platform::Log::UnregisterSecret("session-token-0123456789abcdef");
}
BENCHMARK(BM_MaskALineAmongSecrets)->Arg(1)->Arg(100)->Arg(10000);

} // namespace
