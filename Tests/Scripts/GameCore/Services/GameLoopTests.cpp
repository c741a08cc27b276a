/*
 * Runs GameLoop on a shell harness with a hand-set clock and checks start-up, income, bonus expiry
 * and flying bonuses. A test launches the shell with a loaded state, calls Init once, then moves
 * the clock with Advance and calls Update as a frame would. Two kinds of time are kept apart:
 * income and bonus expiry follow the clock, while the flying-bonus countdown follows the frame
 * lengths given to Update. The session's working flag gates income and expiry but not the
 * countdown. TakeNames yields the events raised since it was last called, so tests call it to drop
 * the earlier ones.
 */
#include "Core/Common.Utils/ListExtensions.h"
#include "Core/Orvel.Core.Network/Data/GameState.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventSubscriptionService.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"
#include "Scripts/GameCore/Connectors/OfflineIncomeConnector.h"
#include "Scripts/GameCore/Events/AddBonusEvent.h"
#include "Scripts/GameCore/Events/InitGameEvent.h"
#include "Scripts/GameCore/Services/GameLoop.h"
#include "Scripts/GameCore/Services/TimerService.h"
#include "Tests/Support/RulesConfig.h"
#include "Tests/Support/ShellHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Orvel::Core::Network::Data;
using namespace Orvel::Core::State::Repository;
using GameCore::Connectors::OfflineIncomeConnector;
using GameCore::Events::AddBonusEvent;
using GameCore::Events::InitGameEvent;
using GameCore::Services::GameLoop;
using GameCore::Services::TimerService;
using Orvel::Core::State::Data::BoostType;
using Tests::Support::ShellHarness;
using Names = std::vector<std::string>;

// Loaded times are counted in clock ticks, so seconds are multiplied by this before they are added
// to Start.
constexpr std::int64_t Second = ShellHarness::TicksPerSecond;
const std::string Token = "token-0001";

// Location 1 of the rules configuration: miners of levels 1, 1 and 3 on powered slots earn
// 1.5 + 1.5 + 3 = 6 coins a second.
GameState LoadedState(double money) {
    GameState state;
    state.Player = PlayerState{money, 10, ShellHarness::Start};
    state.Slots = PlayerSlotsState{1};
    // The nested parts start out absent, so each must be created before the lines that reach into
    // it.
    state.Miners.emplace();
    state.Miners->Miners.emplace();
    // Arguments are slot, then level: slots 0 and 1 get level 1, slot 2 level 3. Level 0 in slot 3
    // means an empty slot.
    state.Miners->Miners->Set(0, 1);
    state.Miners->Miners->Set(1, 1);
    state.Miners->Miners->Set(2, 3);
    state.Miners->Miners->Set(3, 0);
    state.Miners->MaxLevelAchieved = 3;
    state.Box = PlayerBoxState{ShellHarness::Start + 12 * Second};
    state.Shop.emplace();
    state.Shop->BoughtCount.emplace();
    state.Shop->BoughtCount->Set(2, 4);
    state.FreeGem = PlayerFreeGemState{ShellHarness::Start + 99 * Second};
    state.Missions.emplace();
    state.Missions->Stats.emplace();
    state.Missions->Stats->Set("1", 1);
    state.Subscription = PlayerSubscriptionState{ShellHarness::Start + 500 * Second};
    return state;
}

class GameLoopTest : public ::testing::Test {
protected:
    GameLoopTest() {
        Platform::Log::SetConsoleEnabled(false);
        // A fixed seed keeps the random draws the same from run to run.
        Common::Utils::ListExtensions::SetSeed(5);
    }

    void Start(GameState state) {
        shell.Launch(Token, std::move(state));
        loop = shell.Resolve<GameLoop>();
        // Subscribes before Init, because the start is announced during that call and would
        // otherwise be missed.
        initHandle = shell.Resolve<Orvel::Core::State::Services::EventSubscriptionService>()->Subscribe<InitGameEvent>(
            [this](const InitGameEvent& event) { offline.push_back(event.Offline()); });
        loop->Init();
    }

    double Money() { return shell.Resolve<PlayerRepository>()->Get(Token)->Money(); }
    std::size_t HeldBonuses() { return shell.Resolve<PlayerBonusesRepository>()->Get(Token)->Bonuses().size(); }

    ShellHarness shell{Tests::Support::RulesConfig()};
    std::shared_ptr<GameLoop> loop;
    std::vector<bool> offline;
    // Declared last and so destroyed first, while the list its handler writes to and the shell
    // still exist.
    Common::Utils::DisposablePtr initHandle;
};

TEST_F(GameLoopTest, InitCreatesThePlayerUnderTheTokenAppliesTheLoadedStateAndAnnouncesTheStart) {
    auto state = LoadedState(250.0);
    state.Bonuses.emplace();
    state.Bonuses->Bonuses = std::vector<BonusState>{{BoostType::PowerUp, ShellHarness::Start + 30 * Second, 2}};
    Start(state);

    // Only the set-up raises events; the loaded state is written silently.
    EXPECT_EQ(shell.TakeNames(),
              (Names{"UpdateSlotsLevelEvent", "RelocateEvent", "UpdateBoxUnlockTimeEvent", "InitGameEvent"}));
    // Money other than zero marks a returning player, so the start is announced as offline and the
    // working flag stays down until the income is claimed.
    EXPECT_EQ(offline, std::vector<bool>{true});
    EXPECT_FALSE(shell.Session->Working());

    const auto player = shell.Resolve<PlayerRepository>()->Get(Token);
    EXPECT_EQ(player->Money(), 250.0);
    EXPECT_EQ(player->Gems(), 10);
    EXPECT_EQ(shell.Resolve<PlayerSlotsRepository>()->Get(Token)->Level(), 1);
    const auto miners = shell.Resolve<PlayerMinersRepository>()->Get(Token);
    EXPECT_EQ(miners->Size(), 20); // the location's 4 x 5 field from the set-up
    EXPECT_EQ(miners->MaxLevelAchieved(), 3);
    ASSERT_TRUE(miners->Miners()[2].has_value());
    EXPECT_EQ(shell.Resolve<MinerRepository>()->Get(*miners->Miners()[2])->ConfigId(), "m3");
    EXPECT_FALSE(miners->Miners()[3].has_value());
    // The loaded box time replaces the set-up's.
    EXPECT_EQ(shell.Resolve<PlayerBoxRepository>()->Get(Token)->SpawnTime(), ShellHarness::Start + 12 * Second);
    EXPECT_EQ(shell.Resolve<PlayerShopRepository>()->Get(Token)->GetBoughtCount(2), 4);
    EXPECT_EQ(HeldBonuses(), 1u);
    EXPECT_EQ(shell.Resolve<PlayerFreeGemRepository>()->Get(Token)->UnlockTime(), ShellHarness::Start + 99 * Second);
    EXPECT_EQ(shell.Resolve<PlayerSubscriptionRepository>()->Get(Token)->ActiveTill(),
              ShellHarness::Start + 500 * Second);
}

TEST_F(GameLoopTest, ALoadedFieldWithManyEntriesItCannotPlaceWritesOneLineWithTheirCount) {
    auto state = LoadedState(250.0);
    // Slots 64 to 5063 make 5000 entries outside the field. The log must name the first and count
    // the other 4999, not write 5000 lines.
    for (std::int32_t slot = 64; slot < 5064; ++slot) {
        state.Miners->Miners->Set(slot, 1);
    }
    state.Miners->Miners->Set(5, 42); // a level without a miner kind
    // Capturing has to begin before Start, since the entries are placed and reported during Init.
    Platform::LogCapture log;
    Start(state);
    std::vector<std::string> skipped;
    for (const auto& line : log.Lines()) {
        if (line.find("skipped") != std::string::npos) {
            skipped.push_back(line);
        }
    }
    // One line for the slots outside the field and one for the unknown level: the two kinds are
    // counted apart.
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_NE(skipped[0].find("The loaded field's slot 64 with level 1 cannot be placed and was skipped, with 4999 "
                              "more of its kind in the loaded state"),
              std::string::npos)
        << skipped[0];
    EXPECT_TRUE(skipped[1].ends_with("slot 5 with level 42 cannot be placed and was skipped")) << skipped[1];
    // The entries it can place are placed.
    EXPECT_TRUE(shell.Resolve<PlayerMinersRepository>()->Get(Token)->Miners()[2].has_value());
}

TEST_F(GameLoopTest, ZeroMoneyStartsTheSimulationAtOnceAndCreditsIncomeFromTheFirstFrame) {
    Start(LoadedState(0.0));
    EXPECT_EQ(offline, std::vector<bool>{false});
    EXPECT_TRUE(shell.Session->Working());

    shell.Advance(10);
    // The frame length does not matter for income: 10 seconds on the clock at 6 coins a second
    // give 60.
    loop->Update(0.016f);
    EXPECT_DOUBLE_EQ(Money(), 60.0);
}

TEST_F(GameLoopTest, AnyOtherLoadedMoneyWaitsForTheWorkingFlag) {
    // Just above zero, below zero and very large: exactly zero is the one amount that starts the
    // simulation by itself.
    for (const double money : {0.01, -5.0, 1e12}) {
        SCOPED_TRACE(money);
        ShellHarness fresh{Tests::Support::RulesConfig()};
        auto state = LoadedState(money);
        state.Bonuses.emplace();
        // Ends one second after the start, so it has long expired when the clock moves on by ten.
        state.Bonuses->Bonuses = std::vector<BonusState>{{BoostType::PowerUp, ShellHarness::Start + Second, 2}};
        fresh.Launch(Token, state);
        const auto freshLoop = fresh.Resolve<GameLoop>();
        freshLoop->Init();
        const auto player = fresh.Resolve<PlayerRepository>()->Get(Token);
        const auto bonuses = fresh.Resolve<PlayerBonusesRepository>()->Get(Token);
        EXPECT_FALSE(fresh.Session->Working());

        fresh.Advance(10);
        fresh.TakeNames();
        freshLoop->Update(0.5f);
        // While the flag is down, a frame credits nothing, leaves even an expired bonus in place
        // and raises no events.
        EXPECT_EQ(player->Money(), money);
        EXPECT_EQ(bonuses->Bonuses().size(), 1u);
        EXPECT_EQ(fresh.TakeNames(), Names{});

        // The offline-income answer starts the simulation. The absence is what that claim pays,
        // so the first working frame credits none of it; the expired bonus ends all the same.
        OfflineIncomeConnector(fresh.Session, fresh.Resolve<GameCore::Services::PlayerActionProxy>(),
                               fresh.Resolve<Orvel::Core::State::Services::State::PlayerStateService>(),
                               fresh.Resolve<Common::Utils::TimeService>())
            .MultiplyIncome(false);
        EXPECT_TRUE(fresh.Session->Working());
        freshLoop->Update(0.5f);
        EXPECT_EQ(bonuses->Bonuses().size(), 0u);
        EXPECT_DOUBLE_EQ(player->Money(), money);
        const auto names = fresh.TakeNames();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "EndBonusEvent");

        // Income counts from the claim on.
        fresh.Advance(1);
        freshLoop->Update(0.5f);
        // One second at 6 coins. The expired bonus no longer counts, and even at 1e12 doubles lie
        // about 0.0001 apart, so the 6 coins show.
        EXPECT_DOUBLE_EQ(player->Money(), money + 6.0);
    }
}

TEST_F(GameLoopTest, LeavingTheMainTabStopsIncomeAtTheNextFrameWhileTheClockAndFlyingBonusesGoOn) {
    Start(LoadedState(0.0));
    auto timer = shell.Resolve<TimerService>();
    int ticks = 0;
    std::vector<float> deltas;
    timer->TickEvent().Subscribe([&ticks] { ++ticks; });
    timer->TickDeltaEvent().Subscribe([&deltas](const float& delta) { deltas.push_back(delta); });

    shell.Advance(1);
    loop->Update(0.25f);
    EXPECT_DOUBLE_EQ(Money(), 6.0);

    // From here the clock runs for 19 more seconds, which at 6 coins would add 114 if income went
    // on.
    shell.Session->SetWorking(false);
    shell.Advance(19);
    shell.TakeNames();
    loop->Update(19.75f);
    EXPECT_DOUBLE_EQ(Money(), 6.0);
    EXPECT_EQ(ticks, 2);
    // Both lengths are exact in binary, so comparing floats for equality is sound here. They add
    // up to the 20 seconds of the countdown.
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 19.75f}));
    // 20 seconds of frame time since the start: a flying bonus, also while paused.
    EXPECT_EQ(shell.TakeNames(), Names{"AddBonusEvent"});
}

struct CountdownCase {
    const char* name;
    std::vector<float> frames;
    std::vector<std::size_t> bonusAfterFrame; // indexes of the frames that raise a bonus
};

TEST_F(GameLoopTest, TheFlyingBonusCountdownRestartsFromTheFullDelayWithoutCarryingTheOvershoot) {
    // A remainder of exactly 0 counts as run out, so 10 + 10 raises a bonus. A frame of 45 spans
    // the delay of 20 twice but raises one, and the next frame starts from a full 20. After 19.9
    // there is 0.1 left and nothing happens.
    const CountdownCase cases[] = {
        // 19.5 leaves 0.5; 0.7 takes it to -0.2 and raises one; 19.8 more leave 0.2 of a full 20.
        {"overshoot dropped", {19.5f, 0.7f, 19.8f, 0.3f}, {1, 3}},
        {"exactly zero raises", {10.0f, 10.0f}, {1}},
        {"one long frame raises one", {45.0f, 1.0f}, {0}},
        {"just short raises nothing", {19.9f}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ShellHarness fresh{Tests::Support::RulesConfig()};
        // With 100 coins the simulation waits for the claim, so these countdowns run with the
        // working flag down.
        fresh.Launch(Token, LoadedState(100.0));
        const auto freshLoop = fresh.Resolve<GameLoop>();
        std::vector<std::string> ids;
        auto handle = fresh.Resolve<Orvel::Core::State::Services::EventSubscriptionService>()->Subscribe<AddBonusEvent>(
            [&ids](const AddBonusEvent& event) {
                EXPECT_EQ(event.Player(), Token);
                ids.push_back(event.Id());
            });
        freshLoop->Init();
        std::vector<std::size_t> raised;
        for (std::size_t frame = 0; frame < test.frames.size(); ++frame) {
            const auto before = ids.size();
            // The clock stands still in this test: the countdown is fed by the frame length alone.
            freshLoop->Update(test.frames[frame]);
            EXPECT_LE(ids.size(), before + 1);
            if (ids.size() > before) {
                raised.push_back(frame);
            }
        }
        EXPECT_EQ(raised, test.bonusAfterFrame);
        for (const auto& id : ids) {
            // An offered id must exist in the config.
            EXPECT_TRUE(fresh.Config->Bonuses()->Has(id)) << id;
        }
    }
}

TEST_F(GameLoopTest, FlyingBonusesAreDrawnFromTheWholeTable) {
    Start(LoadedState(100.0));
    std::set<std::string> ids;
    auto handle = shell.Resolve<Orvel::Core::State::Services::EventSubscriptionService>()->Subscribe<AddBonusEvent>(
        [&ids](const AddBonusEvent& event) { ids.insert(event.Id()); });
    for (int i = 0; i < 400; ++i) {
        // Each frame is as long as the full delay, so each one raises a bonus and gives 400 draws.
        loop->Update(20.0f);
    }
    // The set keeps distinct ids, so equal sizes mean that no entry of the table was left out,
    // such as the first or the last.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(shell.Config->Bonuses()->Count()));
}

TEST_F(GameLoopTest, AnEmptyFlyingBonusTableOffersNothingAndIncomeGoesOn) {
    auto summary = Tests::Support::RulesSummary();
    // Empties just the flying-bonus table; the other rules stay, so the miners earn as before.
    summary.Bonuses = Orvel::Core::Network::Helpers::BonusesData{};
    ShellHarness empty{Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(summary)};
    empty.Launch(Token, LoadedState(0.0));
    const auto emptyLoop = empty.Resolve<GameLoop>();
    emptyLoop->Init();
    empty.TakeNames();
    const auto player = empty.Resolve<PlayerRepository>()->Get(Token);

    // Three countdowns run out; each frame still credits its income.
    for (int frame = 1; frame <= 3; ++frame) {
        empty.Advance(20);
        emptyLoop->Update(20.0f);
        // 20 seconds at 6 coins add 120 a frame, giving 120, 240 and 360. Income stopping after a
        // countdown with nothing to draw would show here.
        EXPECT_DOUBLE_EQ(player->Money(), 120.0 * frame) << "frame " << frame;
    }
    for (const auto& name : empty.TakeNames()) {
        EXPECT_NE(name, "AddBonusEvent");
    }
}

TEST_F(GameLoopTest, ALoadedFieldEntryThatCannotBePlacedIsSkippedAndLogged) {
    auto state = LoadedState(0.0);
    // Slot 70 lies outside the field of 20. Slot 4 below lies inside it, but level 42 has no miner
    // kind, so that slot must stay empty.
    state.Miners->Miners->Set(70, 1);
    state.Miners->Miners->Set(4, 42);
    Platform::LogCapture log;
    Start(state);
    EXPECT_TRUE(log.Contains("slot 70 with level 1"));
    EXPECT_TRUE(log.Contains("slot 4 with level 42"));
    EXPECT_FALSE(shell.Resolve<PlayerMinersRepository>()->Get(Token)->Miners()[4].has_value());
}

TEST_F(GameLoopTest, ASessionWithoutTokenOrStateCreatesNothing) {
    // Start is not used here because it launches the shell, which would give the session its token
    // and state.
    loop = shell.Resolve<GameLoop>();
    EXPECT_THROW(loop->Init(), std::logic_error);
    shell.Session->SetToken(Token);
    // The token alone is not enough: the loaded state is still absent, and Init must refuse before
    // it creates the player or raises an event.
    EXPECT_THROW(loop->Init(), std::logic_error);
    EXPECT_FALSE(shell.Resolve<PlayerRepository>()->Has(Token));
    EXPECT_EQ(shell.TakeNames(), Names{});
}

TEST_F(GameLoopTest, TheGameLoopIsOneObjectWhileEachConsumerGetsItsOwnStateApplier) {
    EXPECT_EQ(shell.Resolve<GameLoop>(), shell.Resolve<GameLoop>());
    EXPECT_EQ(shell.Resolve<TimerService>(), shell.Resolve<TimerService>());
    // Pointers differ because a new applier is made on each resolve, unlike the loop and the
    // timer, whose state must be shared by everyone who resolves them.
    EXPECT_NE(shell.Resolve<GameCore::Services::GameStateApplier>(), shell.Resolve<GameCore::Services::GameStateApplier>());
}

} // namespace
