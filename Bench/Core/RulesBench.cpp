#include "Bench/Support/AllocationCounter.h"
#include "Core/Common.DI/ServiceContainer.h"
#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/GameCommands/CalculateGameCommand.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/CreatePlayerService.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.PlayerActions/Actions/OrvelsPlayerAction.h"
#include "Core/Orvel.Core.PlayerActions/Services/PlayerActionService.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Tests/Support/CoreHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Orvel::Core::State::Data::BoostType;

// A session token as long as the backend's, so that every copy of it is a real string copy.
const std::string Player = "3f2b8c1e-9d4a-4e7b-8a6c-5d1e0f9a2b7c";
constexpr std::int64_t Start = 638'000'000'000'000'000;

// The whole core installed on the plain container, one player on a full 8 x 8 field whose 64
// slots are all powered, with nothing listening to the bus.
struct FullField {
    FullField() : now(std::make_shared<std::int64_t>(Start)) {
        auto summary = Tests::Support::RulesSummary();
        auto& location = summary.Locations->At(1);
        location.DeckWidth = 8;
        location.DeckHeight = 8;
        location.PoweredCellCount = 64;
        location.MaxMinerLevel = 9;
        config = Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary);
        auto container = std::make_shared<Common::DI::ServiceContainer>();
        Tests::Support::DrivenGameInstaller installer(container, config, now, 1);
        provider = installer.Install();
        auto create = provider->Resolve<Orvel::Core::Commands::Services::CreatePlayerService>();
        create->CreatePlayer(Player);
        create->SetupPlayer(Player, 1);
        auto pool = provider->Resolve<Orvel::Core::State::Services::MinerPoolService>();
        auto miners = provider->Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(Player);
        for (std::int32_t slot = 0; slot < 64; ++slot) {
            miners->Miners()[slot] = pool->TakeMiner(1 + slot % 8)->Id();
        }
        miners->SetMaxLevelAchieved(9);
        provider->Resolve<Orvel::Core::State::Repository::PlayerRepository>()->Get(Player)->SetLastUpdate(Start);
    }

    std::shared_ptr<std::int64_t> now;
    std::shared_ptr<Orvel::Core::State::Config::GameConfig> config;
    std::shared_ptr<Common::DI::IServiceProvider> provider;
};

// The arithmetic of one income step over the same 64 earnings, in a plain loop: the floor of
// the work.
void BM_IncomeBaseline(benchmark::State& state) {
    std::array<double, 64> earnings{};
    for (std::size_t i = 0; i < earnings.size(); ++i) {
        earnings[i] = 1.0 + static_cast<double>(i % 8);
    }
    double money = 0.0;
    std::int64_t span = 160'000;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(span);
        const double multiplier = static_cast<double>(0.0f + 1.0f);
        double sum = 0.0;
        for (double earning : earnings) {
            sum += earning * multiplier * static_cast<double>(span) / 10'000'000.0;
        }
        money += sum;
        benchmark::DoNotOptimize(money);
    }
}
BENCHMARK(BM_IncomeBaseline);

void BM_CalculateGameCommand(benchmark::State& state) {
    FullField field;
    auto commands = field.provider->Resolve<Orvel::Core::Commands::Services::GameCommandService>();
    const Orvel::Core::Commands::GameCommands::CalculateGameCommand command(Player);
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        *field.now += 160'000; // a 60 Hz frame
        commands->Process(command);
    }
}
BENCHMARK(BM_CalculateGameCommand);

// The expiry test of ten held bonuses in a plain loop.
void BM_CheckBonusesBaseline(benchmark::State& state) {
    std::array<std::int64_t, 10> activeTill{};
    activeTill.fill(Start + 3'600 * 10'000'000LL);
    std::int64_t now = Start;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        now += 160'000;
        benchmark::DoNotOptimize(now);
        int ended = 0;
        for (std::int64_t till : activeTill) {
            ended += till < now ? 1 : 0;
        }
        benchmark::DoNotOptimize(ended);
    }
}
BENCHMARK(BM_CheckBonusesBaseline);

void BM_CheckBonusesGameCommand(benchmark::State& state) {
    FullField field;
    auto bonuses = field.provider->Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>();
    const BoostType kinds[] = {BoostType::PowerUp, BoostType::BoxFilling, BoostType::PowerAll, BoostType::BoxUpgrade,
                               BoostType::Slots,   BoostType::NoAds,      BoostType::PowerUp,  BoostType::PowerUp,
                               BoostType::BoxFilling, BoostType::NoAds};
    for (BoostType kind : kinds) {
        bonuses->Apply(Player, kind, 1'000'000'000, 1);
    }
    auto commands = field.provider->Resolve<Orvel::Core::Commands::Services::GameCommandService>();
    const Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand command(Player);
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        commands->Process(command);
    }
    if (field.provider->Resolve<Orvel::Core::State::Repository::PlayerBonusesRepository>()->Get(Player)->Bonuses().size() != 10) {
        state.SkipWithError("a held bonus ended during the run");
    }
}
BENCHMARK(BM_CheckBonusesGameCommand);

// A player on the full field holding the given number of bonuses, half of them the field's
// power-up, none ending during the run, and the frame's two commands as the game loop sends them.
struct HoldingField {
    explicit HoldingField(std::int64_t held) {
        auto bonuses = field.provider->Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>();
        for (std::int64_t i = 0; i < held; ++i) {
            bonuses->Apply(Player, i % 2 == 0 ? BoostType::PowerUp : BoostType::NoAds, 1'000'000'000, 1);
        }
        commands = field.provider->Resolve<Orvel::Core::Commands::Services::GameCommandService>();
    }
    void Frame() {
        *field.now += 160'000;
        commands->Process(check);
        commands->Process(calculate);
    }

    FullField field;
    std::shared_ptr<Orvel::Core::Commands::Services::GameCommandService> commands;
    const Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand check{Player};
    const Orvel::Core::Commands::GameCommands::CalculateGameCommand calculate{Player};
};

// A working frame: expiry, then income, with 10 or 10,000 bonuses held.
void BM_WorkingFrame(benchmark::State& state) {
    HoldingField holding(state.range(0));
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        holding.Frame();
    }
}
BENCHMARK(BM_WorkingFrame)->Arg(10)->Arg(10'000);

// The goal that the frame's cost does not grow with what the player holds: frames with 10,000
// held and with 10 held timed in turns, so both see the same load of the machine; the time is
// the 10,000's and "ratio_to_10_held" divides it by the 10's (goal: at most 1.5).
void BM_WorkingFrameTenThousandHeldAgainstTen(benchmark::State& state) {
    HoldingField many(10'000);
    HoldingField few(10);
    using Clock = std::chrono::steady_clock;
    Clock::duration manyTime{};
    Clock::duration fewTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < 16; ++i) {
            many.Frame();
        }
        const auto middle = Clock::now();
        for (int i = 0; i < 16; ++i) {
            few.Frame();
        }
        const auto end = Clock::now();
        manyTime += middle - start;
        fewTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count() / 16.0);
    }
    state.counters["ratio_to_10_held"] = std::chrono::duration<double>(manyTime).count() /
                                         std::max(std::chrono::duration<double>(fewTime).count(), 1e-12);
}
BENCHMARK(BM_WorkingFrameTenThousandHeldAgainstTen)->UseManualTime();

// The bookkeeping of one merge in plain arrays: level lookup, the new level, two slot writes,
// the highest-level test and a mission count.
void BM_MergeBaseline(benchmark::State& state) {
    std::array<std::int32_t, 64> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = 1 + static_cast<std::int32_t>(i % 8);
    }
    std::int32_t maxLevel = 9;
    std::int32_t missionCount = 0;
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(levels.data());
        const std::int32_t level = levels[2] + 1;
        levels[10] = level;
        levels[2] = 0;
        maxLevel = level > maxLevel ? level : maxLevel;
        missionCount += level == 4 ? 1 : 0;
        levels[2] = 3; // restore, as the merge benchmark does
        levels[10] = 3;
        benchmark::DoNotOptimize(maxLevel);
        benchmark::DoNotOptimize(missionCount);
    }
}
BENCHMARK(BM_MergeBaseline);

// One merge of two level-3 miners through the player-action service; after each, the two slots
// get level-3 miners back from the pool (the ids the merge returned), so every iteration merges
// the same way.
void BM_MergeThroughPlayerActionService(benchmark::State& state) {
    FullField field;
    auto actions = field.provider->Resolve<Orvel::Core::PlayerActions::Services::PlayerActionService>();
    auto pool = field.provider->Resolve<Orvel::Core::State::Services::MinerPoolService>();
    auto miners = field.provider->Resolve<Orvel::Core::State::Repository::PlayerMinersRepository>()->Get(Player);
    // Slots 2 and 10 hold level-3 miners.
    const Orvel::Core::PlayerActions::Actions::OrvelsPlayerAction merge(Player, 2, 10);
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        if (!actions->Process(merge)) {
            state.SkipWithError("the merge was refused");
            break;
        }
        pool->ReturnMiner(*miners->Miners()[10]);
        miners->Miners()[10] = pool->TakeMiner(3)->Id();
        miners->Miners()[2] = pool->TakeMiner(3)->Id();
    }
}
BENCHMARK(BM_MergeThroughPlayerActionService);

} // namespace
