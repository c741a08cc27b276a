/*
 * Times three operations of the state layer with objects wired by hand: bonus queries for one
 * player, a money credit followed by its event, and the parsing of a JSON game state. Each
 * benchmark does its setup before the loop, so that only the calls inside the loop are measured.
 * The first two store their player data under Token and look it up by the same id, and they create
 * the allocation counter last, after the setup has done its own allocating.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Bench/Support/AllocationCounter.h"
#include "Core/Common.Utils/GameEventHandler.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.Network/Json/JsonReader.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"
#include "Core/Orvel.Core.State/Pool/BonusPool.h"
#include "Core/Orvel.Core.State/Services/BonusPoolService.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

namespace {

using namespace Orvel::Core::State;

// A player id shaped like a session token: too long for the string's inline buffer.
const std::string Token = "0d6f3c1e-7a52-4c8b-9e0a-5b2f1d3c4e6a";

// The per-frame bonus reads of the income rule: ten held bonuses, two kinds asked for.
void BM_BonusPowerWithTenHeldBonuses(benchmark::State& state) {
    auto playerBonuses = std::make_shared<Repository::PlayerBonusesRepository>();
    auto bonuses = std::make_shared<Repository::BonusRepository>();
    auto record = std::make_shared<Data::ModifiablePlayerBonuses>(Token);
    playerBonuses->Add(record);
    // The record keeps only bonus ids, so the pool service, the factory and the helper must all be
    // given the same BonusRepository for an id to lead back to its bonus.
    Services::BonusPoolService pool(bonuses, std::make_shared<Factory::BonusFactory>(bonuses),
                                    std::make_shared<Pool::BonusPool>());
    for (int i = 0; i < 10; ++i) {
        // Even steps take PowerUp and odd ones BoxFilling: five of each, all with power 1.
        auto bonus = pool.TakeBonus(i % 2 == 0 ? Data::BoostType::PowerUp : Data::BoostType::BoxFilling);
        bonus->SetPower(1);
        record->Bonuses().push_back(bonus->Id());
    }
    Utils::BonusHelper helper(playerBonuses, bonuses);
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        // PowerUp matches five of the ten held bonuses and PowerAll none, so the pair covers a
        // query with hits and one without.
        benchmark::DoNotOptimize(helper.GetBonusPower(Token, Data::BoostType::PowerUp));
        benchmark::DoNotOptimize(helper.IsBonusActive(Token, Data::BoostType::PowerAll));
    }
}
BENCHMARK(BM_BonusPowerWithTenHeldBonuses);

// Crediting money and announcing it to one listener, as the income rule does every frame.
void BM_AddMoneyAndDispatch(benchmark::State& state) {
    auto players = std::make_shared<Repository::PlayerRepository>();
    players->Add(std::make_shared<Data::ModifiablePlayer>(Token));
    Services::State::PlayerStateService service(players);
    auto bus = std::make_shared<Common::Utils::GameEventHandler<Events::Base::GameEvent>>();
    Services::EventDispatcherService dispatcher(bus);
    Services::EventSubscriptionService subscriptions(bus);
    double seen = 0;
    // The listener writes through a reference, so seen is declared before the handle and outlives
    // it.
    auto handle = subscriptions.Subscribe<Events::ChangeMoneyEvent>(
        [&seen](const Events::ChangeMoneyEvent& e) { seen = e.Money(); });
    Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        // The event carries the value AddMoney returns, so the credit has to come before the
        // dispatch.
        double money = service.AddMoney(Token, 0.5);
        dispatcher.Dispatch(Events::ChangeMoneyEvent(Token, money));
    }
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_AddMoneyAndDispatch);

// Reading a launch snapshot of a full field.
void BM_ParseGameState(benchmark::State& state) {
    std::string text = R"({"Time": 639339264000000000, "ReferralCode": "ORV3LX9", "Referrals": 2,
        "Player": {"Money": 1234567.89, "Gems": 85, "LastUpdate": 639339207000000000},
        "Slots": {"Level": 7}, "Miners": {"MaxLevelAchieved": 40, "Miners": {)";
    // The separator goes in front of every entry but the first, which leaves no trailing comma.
    // Values wrap at 40: slot 39 gets 39, slot 40 gets 0 and slot 63 gets 23.
    for (int slot = 0; slot < 64; ++slot) {
        text += (slot == 0 ? "\"" : ", \"") + std::to_string(slot) + "\": " + std::to_string(slot % 40);
    }
    text += R"(}}, "Box": {"SpawnTime": 639339264120000000}, "Shop": {"BoughtCount": {"3": 6, "5": 3}},
        "Bonuses": {"Bonuses": [{"BoostType": 1, "ActiveTill": 639339266400000000, "Power": 2}]},
        "FreeGem": {"UnlockTime": 639339300000000000}, "Missions": {"Stats": {"1": 5}, "Collected": ["1"]},
        "Subscription": {"ActiveTill": 0}})";
    for (auto _ : state) {
        // The result lives for one iteration, so its destruction is timed along with the parse.
        auto result = Orvel::Core::Network::Json::Parse<Orvel::Core::Network::Data::GameState>(text);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ParseGameState);

} // namespace
