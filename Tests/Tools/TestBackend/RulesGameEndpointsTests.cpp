/*
 * Runs the backend that plays by the game's rules on loopback and calls it through the game's own
 * RestAPI, so one assertion covers the rules, the JSON and the transport together. A test usually
 * logs a device in for a token, asks for the state, performs an action, and compares the answer
 * with the states before and after it. Time comes from one counter in the fixture that the
 * backends read as their clock, so boxes, cooldowns and income depend on Advance and not on how
 * long a test takes. Tests that need another start state, a log or a database start a backend of
 * their own through the same helper.
 */
#include "Tools/TestBackend/RulesGameEndpoints.h"

#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Scripts/GameCore/Preloader/RestAPI.h"
#include "Tests/Scripts/GameCore/Preloader/RestTestSupport.h"
#include "Tests/Support/Fixtures.h"
#include "Tools/TestBackend/GameRecordJson.h"
#include "Tools/TestBackend/TestBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace GameCore::Preloader;
using RestTestSupport::Await;
using Orvel::Core::Network::Data::GameCoreResponse;
using Orvel::Core::Network::Data::GameState;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Data::Currency;
using Orvel::Core::State::Enums::MinerSource;

namespace {

// A tick is 100 nanoseconds, so Advance(5) moves the clock by 50,000,000.
constexpr std::int64_t TicksPerSecond = 10'000'000;
// A moment of 2026, in ticks; the backends' clock starts here and moves only when a test says.
constexpr std::int64_t Start = 639'400'000'000'000'000;

// Two rules-run backends on loopback sharing one test clock: one whose new players start from
// the fixture state, one whose new players are made fresh at the first location; and the game's
// own transport and catalogue to talk to them.
class RulesGameEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetConsoleEnabled(false);
        fixture = StartBackend(Tests::Support::ReadFixture("GameState.json"));
        fresh = StartBackend(std::nullopt);
        fixtureApi = MakeApi(*fixture);
        freshApi = MakeApi(*fresh);
    }

    // The main thread object is shared by the whole process, so it is reset between tests, after
    // the APIs that were used with it are released. The backends go later, with the fixture's
    // members.
    void TearDown() override {
        fixtureApi.reset();
        freshApi.reset();
        Platform::Tasks::MainThread::Instance().Reset();
    }

    // Without a start state new players are made by the game's own set-up. A store is needed only
    // where the records must outlast the backend. The log function may be called while the test
    // goes on, so it has to guard what it writes to.
    std::unique_ptr<Tools::TestBackend::TestBackend> StartBackend(
        std::optional<std::string> startState, std::shared_ptr<Tools::TestBackend::BackendStore> store = nullptr,
        std::function<void(const std::string&)> log = nullptr) {
        Tools::TestBackend::RulesGameOptions rules;
        rules.ConfigText = Tests::Support::ReadFixture("ConfigSummary.json");
        rules.StartStateText = std::move(startState);
        // The lambda holds `this`, so a backend must not outlive the fixture; those started inside
        // a test body end with that body. The load is atomic because a request may be answered on
        // another thread than the one that calls Advance.
        rules.Clock = [this] { return now.load(); };
        // A fixed seed makes the random draws start from the same point in each run. Tests still
        // avoid naming a drawn miner or prize, since the result also depends on the calls made
        // before.
        rules.Seed = 11;
        Tools::TestBackend::TestBackendOptions options;
        // The same store goes to the rules and to the backend itself, so game records and accounts
        // end up in one database. This has to happen before `rules` is moved from below.
        rules.Store = store;
        options.Store = store;
        options.Game = std::make_shared<Tools::TestBackend::RulesGameEndpoints>(std::move(rules));
        options.Log = std::move(log);
        auto backend = std::make_unique<Tools::TestBackend::TestBackend>(options);
        backend->Start();
        return backend;
    }

    // Takes the address from the backend, so the backend must have been started, as StartBackend
    // does before it returns.
    static std::shared_ptr<RestAPI> MakeApi(const Tools::TestBackend::TestBackend& backend) {
        RestClientSettings settings;
        settings.BaseUrl = backend.BaseUrl();
        // Bounds a call that gets no answer to two seconds, so that a stuck backend fails the test
        // instead of holding it up.
        settings.Http.Timeout = std::chrono::milliseconds(2000);
        return std::make_shared<RestAPI>(std::make_shared<RestClient>(settings));
    }

    // Uses EXPECT because a fatal ASSERT needs a function returning void. A failed login is
    // recorded and yields an empty token. Logging in again with the same device name gives the
    // same player, so tests pick a new name when they need a new one.
    std::string Login(RestAPI& api, const std::string& device) {
        const auto login = Await(api.UserLogin(device));
        EXPECT_EQ(login.ResultType(), RestResultType::Success);
        return login.Result() ? login.Result()->Token.value_or("") : "";
    }

    // Asking for the state is not a mere read: the backend moves the player's last update to the
    // current moment, which settles the absence that offline income is paid for. After a failed
    // call the result is an empty GameState.
    static GameState State(RestAPI& api, const std::string& token) {
        const auto state = Await(api.GetState(token));
        EXPECT_EQ(state.ResultType(), RestResultType::Success);
        return state.Result().value_or(GameState{});
    }

    static std::int32_t LevelAt(const GameState& state, std::int32_t slot) {
        // A slot missing from the list reads as 0, the same as an empty one. That lets a test ask
        // about slot 20, which lies beyond the field.
        const auto* level = state.Miners->Miners->Find(slot);
        return level != nullptr ? *level : 0;
    }

    // Moves the shared counter at once without waiting, so hours of cooldown cost no test time.
    // Fractions of a tick are cut off.
    void Advance(double seconds) { now += static_cast<std::int64_t>(seconds * TicksPerSecond); }

    // Declared before the backends and therefore destroyed after them, since their clock reads it
    // for as long as they run.
    std::atomic<std::int64_t> now{Start};
    std::unique_ptr<Tools::TestBackend::TestBackend> fixture;
    std::unique_ptr<Tools::TestBackend::TestBackend> fresh;
    std::shared_ptr<RestAPI> fixtureApi;
    std::shared_ptr<RestAPI> freshApi;
    // Counted up for each table row, so that a row gets a device name and a player of its own.
    int devices = 0;
};

} // namespace

// Checks what the game asks for at launch: the configuration, then a state made from the fixture,
// then a state made without one.
TEST_F(RulesGameEndpointsTest, LaunchCallsAnswerTheFixtureConfigurationAndAPlayerOfTheCoresRecords) {
    const std::string token = Login(*fixtureApi, "launch-device");
    const auto config = Await(fixtureApi->GetConfig(token));
    ASSERT_EQ(config.ResultType(), RestResultType::Success);
    ASSERT_TRUE(config.Result());
    EXPECT_NE(Orvel::Core::Network::Helpers::ConfigHelper::GetConfig(*config.Result()), nullptr);

    // The fixture is parsed here separately, so the expected values do not come from the backend
    // under test.
    auto stored = Orvel::Core::Network::Json::Parse<GameState>(Tests::Support::ReadFixture("GameState.json"));
    ASSERT_TRUE(stored.Ok());
    const auto& expected = *stored.Value();
    const auto state = State(*fixtureApi, token);
    // The fixture's moments belong to its own `Time`, and the backend moves them all by the same
    // distance. A box due 150,000,000 ticks after the fixture's time is then due 150,000,000 ticks
    // after Start, and the time left is unchanged.
    const std::int64_t shift = Start - expected.Time;
    EXPECT_EQ(state.Time, Start);
    EXPECT_EQ(state.ReferralCode, expected.ReferralCode);
    EXPECT_EQ(state.Player->Money, expected.Player->Money);
    EXPECT_EQ(state.Player->Gems, expected.Player->Gems);
    EXPECT_EQ(state.Player->LastUpdate, expected.Player->LastUpdate + shift);
    EXPECT_EQ(state.Slots->Level, 3);
    for (const auto& [slot, level] : *expected.Miners->Miners) {
        EXPECT_EQ(LevelAt(state, slot), level) << slot;
    }
    EXPECT_EQ(state.Miners->MaxLevelAchieved, 13);
    EXPECT_EQ(state.Box->SpawnTime, expected.Box->SpawnTime + shift);
    EXPECT_EQ(state.Shop->BoughtCount->At(3), 6);
    ASSERT_EQ(state.Bonuses->Bonuses->size(), 3u);
    EXPECT_EQ((*state.Bonuses->Bonuses)[0].ActiveTill, (*expected.Bonuses->Bonuses)[0].ActiveTill + shift);
    EXPECT_EQ(state.FreeGem->UnlockTime, expected.FreeGem->UnlockTime + shift);
    EXPECT_EQ(*state.Missions->Collected, (std::vector<std::string>{"1", "2"}));

    // A player made by the game's own set-up: the first location, nothing on the field.
    const auto made = State(*freshApi, Login(*freshApi, "launch-device"));
    EXPECT_EQ(made.Slots->Level, 1);
    EXPECT_EQ(made.Player->Money, 0.0);
    EXPECT_EQ(made.Player->LastUpdate, Start);
    EXPECT_EQ(made.Box->SpawnTime, Start + 15 * TicksPerSecond);
    // LevelAt gives 0 both for a listed empty slot and for one not in the list, so this holds
    // however the field is stored.
    for (std::int32_t slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(LevelAt(made, slot), 0) << slot;
    }
}

// Each row makes a new player, takes a state, moves the clock, performs one action, and checks the
// answer against that state and against the next one. A refusal by the rules is still a successful
// call: the result type is Success and the `Success` field of the answer is false.
TEST_F(RulesGameEndpointsTest, EachActionRunsTheRulesOnTheBackendsCopyAndAnswersWhatItLeft) {
    using Call = std::function<RestAPI::Call<GameCoreResponse>(RestAPI&, const std::string&)>;
    struct Case {
        const char* name;
        // Chooses the backend: true for a player made from nothing, false for one that starts with
        // the fixture's field, money and gems.
        bool freshPlayer;
        // Passes after the first state and before the action, so it counts as time spent playing
        // and not as absence.
        double secondsBefore;
        Call call;
        bool success;
        // Lists the slots worth checking by their level afterwards; slots not named here are not
        // looked at.
        std::map<std::int32_t, std::int32_t> fieldAfter;
        std::int32_t gemsChange;
        int moneyChange; // the sign
        std::vector<std::string> addedMiners;
        std::vector<BoostType> addedBoosts;
    };
    // Stands for a miner that the table does not pin down, such as the content of a box. It still
    // counts towards the number of miners expected.
    const auto any = std::string("*");
    // Slots 0, 1 and 2 of the fixture hold levels 13, 12 and 12. Merging 1 into 2 therefore
    // empties slot 1 and leaves 13 in slot 2, while merging 0 into 1 is refused and changes
    // neither. Refused rows name the old levels to show just that. Receipts contain the player's
    // token, so a row cannot use up the receipt of another.
    const std::vector<Case> cases = {
        {"merge of two level-12 miners", false, 0, [](RestAPI& a, const std::string& t) { return a.Orvels(t, 1, 2); },
         true, {{1, 0}, {2, 13}}, 0, 0, {}, {}},
        {"merge of different levels", false, 0, [](RestAPI& a, const std::string& t) { return a.Orvels(t, 0, 1); },
         false, {{0, 13}, {1, 12}}, 0, 0, {}, {}},
        {"swap onto an empty slot", false, 0, [](RestAPI& a, const std::string& t) { return a.SwapMiners(t, 0, 4); },
         true, {{0, 0}, {4, 13}}, 0, 0, {}, {}},
        {"swap beyond the field", false, 0, [](RestAPI& a, const std::string& t) { return a.SwapMiners(t, 0, 20); },
         false, {{0, 13}, {20, 0}}, 0, 0, {}, {}},
        {"removal", false, 0, [](RestAPI& a, const std::string& t) { return a.RemoveMiner(t, 5); }, true, {{5, 0}}, 0,
         0, {}, {}},
        {"miner bought for money", false, 0,
         [](RestAPI& a, const std::string& t) { return a.BuyMiner(t, 3, Currency::Money); }, true, {}, 0, -1,
         {"miner_03"}, {}},
        {"miner bought for gems", false, 0,
         [](RestAPI& a, const std::string& t) { return a.BuyMiner(t, 13, Currency::Gems); }, true, {}, -44, 0,
         {"miner_13"}, {}},
        {"miner for an advertisement", false, 0,
         [](RestAPI& a, const std::string& t) { return a.BuyMiner(t, 12, Currency::Ads); }, true, {}, 0, 0,
         {"miner_12"}, {}},
        {"miner without the money for it", true, 0,
         [](RestAPI& a, const std::string& t) { return a.BuyMiner(t, 1, Currency::Money); }, false, {{0, 0}}, 0, 0,
         {}, {}},
        {"box before its time", false, 0, [](RestAPI& a, const std::string& t) { return a.SpawnBox(t); }, false, {},
         0, 0, {}, {}},
        {"box once its time has come", true, 31, [](RestAPI& a, const std::string& t) { return a.SpawnBox(t); }, true,
         {}, 0, 0, {any}, {}},
        {"held bonus", false, 0, [](RestAPI& a, const std::string& t) { return a.UseBonus(t, "power"); },
         true, {}, 0, 0, {}, {BoostType::PowerUp}},
        {"gem bonus", false, 0, [](RestAPI& a, const std::string& t) { return a.UseBonus(t, "chip"); }, true,
         {}, 3, 0, {}, {}},
        {"miner bonus", false, 0, [](RestAPI& a, const std::string& t) { return a.UseBonus(t, "miners"); },
         true, {}, 0, 0, {any, any}, {}},
        {"unknown bonus", false, 0, [](RestAPI& a, const std::string& t) { return a.UseBonus(t, "nothing"); }, false,
         {}, 0, 0, {}, {}},
        {"upgrade for gems", false, 0, [](RestAPI& a, const std::string& t) { return a.BuyUpgrade(t, "power_up_gems"); },
         true, {}, -30, 0, {}, {BoostType::PowerUp}},
        {"upgrade beyond the gems held", false, 0,
         [](RestAPI& a, const std::string& t) { return a.BuyUpgrade(t, "no_ads_gems"); }, false, {}, 0, 0, {}, {}},
        {"mission not yet done", false, 0, [](RestAPI& a, const std::string& t) { return a.CollectMission(t, "3"); },
         false, {}, 0, 0, {}, {}},
        {"relocation without the level", false, 0, [](RestAPI& a, const std::string& t) { return a.Relocate(t); },
         false, {}, 0, 0, {}, {}},
        {"free gems before their time", false, 0, [](RestAPI& a, const std::string& t) { return a.GetFreeGem(t); },
         false, {}, 0, 0, {}, {}},
        {"free gems after the cooldown", true, 14401, [](RestAPI& a, const std::string& t) { return a.GetFreeGem(t); },
         true, {}, 5, 0, {}, {}},
        {"income while playing", false, 10, [](RestAPI& a, const std::string& t) { return a.SpeedUpBlueBox(t); }, true,
         {}, 0, 1, {}, {}},
        {"gem pack", false, 0,
         [](RestAPI& a, const std::string& t) { return a.Purchase(t, "gems_pack_small", "receipt-" + t); }, true, {},
         100, 0, {}, {}},
        {"subscription", false, 0,
         [](RestAPI& a, const std::string& t) { return a.Subscription(t, "vip_monthly", "receipt-" + t); }, true, {},
         0, 0, {}, {BoostType::NoAds, BoostType::PowerUp, BoostType::BoxFilling}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& api = c.freshPlayer ? *freshApi : *fixtureApi;
        const std::string token = Login(api, "device-" + std::to_string(++devices));
        const auto before = State(api, token);
        // The clock is not set back between rows: 31, 14,401 and 10 seconds add up. For this
        // reason a row is compared with its own first state and with `now`, not with Start.
        Advance(c.secondsBefore);

        const auto answered = Await(c.call(api, token));
        // Separates a call that failed on the way from one the rules refused; the refusal is
        // tested by `Success` below.
        ASSERT_EQ(answered.ResultType(), RestResultType::Success);
        ASSERT_TRUE(answered.Result());
        const auto& answer = *answered.Result();
        EXPECT_EQ(answer.Success, c.success);
        EXPECT_EQ(answer.Time, now.load());
        EXPECT_EQ(answer.Gems - before.Player->Gems, c.gemsChange);
        // Each comparison gives 0 or 1, and their difference is the sign. Money falling from 100
        // to 60 gives 0 - 1 = -1, a rise gives 1, and no change gives 0. The table can then leave
        // out amounts that depend on prices and income.
        EXPECT_EQ((answer.Money > before.Player->Money) - (answer.Money < before.Player->Money), c.moneyChange);
        ASSERT_TRUE(answer.AddedMiners);
        // Must be fatal, since the loop below indexes the answer by the length of the expected
        // list.
        ASSERT_EQ(answer.AddedMiners->size(), c.addedMiners.size());
        for (std::size_t i = 0; i < c.addedMiners.size(); ++i) {
            if (c.addedMiners[i] != any) {
                EXPECT_EQ((*answer.AddedMiners)[i].Config, c.addedMiners[i]);
                EXPECT_EQ((*answer.AddedMiners)[i].Source, MinerSource::Shop);
            }
        }
        ASSERT_TRUE(answer.AddedBoosts);
        std::vector<BoostType> boosts;
        for (const auto& boost : *answer.AddedBoosts) {
            boosts.push_back(boost.Type);
            EXPECT_GT(boost.Duration, 0);
        }
        // Compares the order as well as the types, so the subscription's three boosts must arrive
        // as the table lists them.
        EXPECT_EQ(boosts, c.addedBoosts);

        // The answer is the backend's copy: the next state shows the same values and the field
        // as the action left it.
        const auto after = State(api, token);
        // Exact equality of the money is possible because the clock stands still between the
        // answer and this state, so no income is added in between.
        EXPECT_EQ(after.Player->Money, answer.Money);
        EXPECT_EQ(after.Player->Gems, answer.Gems);
        EXPECT_EQ(after.Slots->Level, answer.Location);
        EXPECT_EQ(after.Box->SpawnTime, answer.BoxUnlockTime);
        for (const auto& [slot, level] : c.fieldAfter) {
            EXPECT_EQ(LevelAt(after, slot), level) << "slot " << slot;
        }
        // Also covers the miners the table leaves open: whichever came, its slot must be occupied
        // in the backend's records.
        for (const auto& miner : *answer.AddedMiners) {
            EXPECT_NE(LevelAt(after, miner.Slot), 0) << "slot " << miner.Slot;
        }
    }
}

// The program's default start: what a brand-new player can do in the first twenty seconds.
TEST_F(RulesGameEndpointsTest, ANewPlayerMergesAtOnceOpensABoxInSecondsAndIsOfferedTheNextMinerForGems) {
    // A backend of its own, because the fixture's two start from other states. It still reads the
    // same test clock.
    auto backend = StartBackend(Tests::Support::ReadFixture("NewPlayer.json"));
    auto api = MakeApi(*backend);
    const std::string token = Login(*api, "new-device");
    const auto start = State(*api, token);
    EXPECT_EQ(start.Slots->Level, 1);
    EXPECT_EQ(start.Player->Money, 0.0) << "no offline income to show at the first launch";
    EXPECT_EQ(start.Miners->MaxLevelAchieved, 1);
    EXPECT_EQ(LevelAt(start, 0), 1);
    EXPECT_EQ(LevelAt(start, 1), 1);
    EXPECT_LE(start.Box->SpawnTime, Start + 5 * TicksPerSecond);

    // Two miners of level 1 become one of level 2, which the purchase below depends on.
    const auto merged = Await(api->Orvels(token, 0, 1));
    ASSERT_TRUE(merged.Result());
    EXPECT_TRUE(merged.Result()->Success);
    // Level 2 reached exactly: the second miner is sold for gems, and the start holds enough.
    const auto forGems = Await(api->BuyMiner(token, 2, Currency::Gems));
    ASSERT_TRUE(forGems.Result());
    EXPECT_TRUE(forGems.Result()->Success);

    // The box was checked above to be due at most 5 seconds after Start, so this is just enough
    // even at that limit.
    Advance(5);
    const auto box = Await(api->SpawnBox(token));
    ASSERT_TRUE(box.Result());
    EXPECT_TRUE(box.Result()->Success);
    ASSERT_TRUE(box.Result()->AddedMiners);
    EXPECT_EQ(box.Result()->AddedMiners->size(), 1u);
    // The next box is due within the first twenty seconds.
    EXPECT_LE(box.Result()->BoxUnlockTime, Start + 20 * TicksPerSecond);
    const auto after = State(*api, token);
    EXPECT_NE(after.ReferralCode.value_or(""), "") << "a referral code of its own";
}

TEST_F(RulesGameEndpointsTest, TheLogTellsAnActionTheRulesRefusedFromOneTheyRan) {
    // The lines are added by the backend and read by the test, possibly on different threads. The
    // mutex and the list are declared before the backend, so they outlive it and the function that
    // refers to them.
    std::mutex mutex;
    std::vector<std::string> lines;
    auto backend = StartBackend(Tests::Support::ReadFixture("NewPlayer.json"), nullptr, [&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    auto api = MakeApi(*backend);
    const std::string token = Login(*api, "log-device");
    // The refused call still has a result and the status 200; the word "refused" in the log is
    // what tells the two actions apart.
    ASSERT_TRUE(Await(api->SpawnBox(token)).Result()); // its time has not come
    ASSERT_TRUE(Await(api->Orvels(token, 0, 1)).Result());
    std::lock_guard lock(mutex);
    // Comparing the whole list also shows that a request writes exactly one line, and that neither
    // the token nor the device name appears in it.
    EXPECT_EQ(lines, (std::vector<std::string>{"GET user/login 200", "POST game/spawnBox 200 refused",
                                               "POST game/orvels 200"}));
}

// A prize is drawn at random, so the test looks up whichever came in the configuration and works
// out from it what the answer must hold.
TEST_F(RulesGameEndpointsTest, AWheelSpinAnswersItsPrizeOnlyWhenTheRulesLetThePlayerSpin) {
    struct Case {
        const char* name;
        bool freshPlayer;
        Currency currency;
        bool spins;
    };
    const std::vector<Case> cases = {
        {"for gems held", false, Currency::Gems, true},
        {"for an advertisement", true, Currency::Ads, true},
        {"for gems not held", true, Currency::Gems, false},
        {"for money", false, Currency::Money, false},
    };
    // The same text that the backend was configured with, so an identifier it answers can be found
    // here.
    auto wheel = Orvel::Core::Network::Json::Parse<Orvel::Core::Network::Helpers::ConfigSummary>(
        Tests::Support::ReadFixture("ConfigSummary.json"));
    ASSERT_TRUE(wheel.Ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& api = c.freshPlayer ? *freshApi : *fixtureApi;
        const std::string token = Login(api, "spinner-" + std::to_string(++devices));
        const auto before = State(api, token);
        const auto spun = Await(api.SpinWheel(token, c.currency));
        ASSERT_EQ(spun.ResultType(), RestResultType::Success);
        ASSERT_TRUE(spun.Result());
        const auto& answer = *spun.Result();
        EXPECT_EQ(answer.Success, c.spins);
        // The prize must be present exactly when the spin was allowed. The check is fatal because
        // the value is dereferenced below.
        ASSERT_EQ(answer.SpinResult.has_value(), c.spins);
        if (!c.spins) {
            // A refused spin must not take the price.
            EXPECT_EQ(answer.Gems, before.Player->Gems);
            continue;
        }
        const auto& items = *wheel.Value()->Wheel;
        const auto prize = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.Id == *answer.SpinResult; });
        ASSERT_NE(prize, items.end()) << *answer.SpinResult;
        // A spin costs 20 gems, or nothing when it is paid for with an advertisement.
        const std::int32_t price = c.currency == Currency::Gems ? 20 : 0;
        const std::int32_t won = prize->Type == BoostType::Gems ? prize->Power : 0;
        // With gems as payment and a prize of 10 gems, the balance changes by -20 + 10 = -10.
        // Other prizes leave just the price to subtract.
        EXPECT_EQ(answer.Gems, before.Player->Gems - price + won);
        // A prize with a duration comes as one boost; one without takes effect at once and adds
        // none.
        EXPECT_EQ(answer.AddedBoosts->size(), prize->Duration > 0 ? 1u : 0u);
    }
}

// Two players start from the same fixture state and the clock does not move, so both were absent
// equally long and their payments can be compared.
TEST_F(RulesGameEndpointsTest, OfflineIncomeIsTheAbsenceBeforeTheStatePaidOnceAndMultipliedWhenAsked) {
    std::map<bool, double> paid;
    for (bool multiply : {false, true}) {
        const std::string token = Login(*fixtureApi, "away-" + std::to_string(multiply));
        // The state comes first, as the income is paid for the absence that ended with this
        // request.
        const auto before = State(*fixtureApi, token);
        const auto first = Await(fixtureApi->GetOfflineIncome(token, multiply));
        ASSERT_TRUE(first.Result());
        EXPECT_TRUE(first.Result()->Success);
        paid[multiply] = first.Result()->Money - before.Player->Money;
        // The absence has been paid for, so a second claim is refused and the money stays as the
        // first one left it.
        const auto second = Await(fixtureApi->GetOfflineIncome(token, multiply));
        ASSERT_TRUE(second.Result());
        EXPECT_FALSE(second.Result()->Success);
        EXPECT_EQ(second.Result()->Money, first.Result()->Money);
    }
    EXPECT_GT(paid[false], 0.0);
    // Both amounts are differences of balances and carry rounding, so they are compared as nearly
    // equal doubles: an income of 100 must become 300.
    EXPECT_DOUBLE_EQ(paid[true], 3 * paid[false]);
}

TEST_F(RulesGameEndpointsTest, PurchaseTokensCountOnceAndCallsOutsideTheRulesAreRefused) {
    const std::string token = Login(*fixtureApi, "buyer");
    State(*fixtureApi, token);
    ASSERT_TRUE(Await(fixtureApi->Purchase(token, "gems_pack_small", "receipt-1")).Result()->Success);
    struct Case {
        const char* name;
        std::function<RestAPI::Call<GameCoreResponse>()> call;
        RestResultType result;
    };
    // The calls are wrapped in lambdas so that they run one after another in the loop. Slot 64
    // fails the whole call, unlike slot 20 in the table of actions, which reaches the rules and is
    // refused there.
    const std::vector<Case> cases = {
        {"a used purchase token", [&] { return fixtureApi->Purchase(token, "gems_pack_large", "receipt-1"); },
         RestResultType::Success},
        {"a used one for a subscription", [&] { return fixtureApi->Subscription(token, "vip", "receipt-1"); },
         RestResultType::Success},
        {"an unknown pack", [&] { return fixtureApi->Purchase(token, "gems_pack_free", "receipt-2"); },
         RestResultType::Success},
        {"a slot outside the field's list", [&] { return fixtureApi->Orvels(token, 64, 1); },
         RestResultType::Disconnected},
        {"a player never logged in", [&] { return fixtureApi->SpawnBox("no-such-token"); },
         RestResultType::Disconnected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Await(c.call());
        EXPECT_EQ(answer.ResultType(), c.result);
        // Calls that end as Disconnected may carry no result, and then there is no balance to
        // compare.
        if (answer.Result()) {
            EXPECT_FALSE(answer.Result()->Success);
            // The first purchase added 100 gems to the fixture's 85, and no later call may change
            // that sum.
            EXPECT_EQ(answer.Result()->Gems, 185);
        }
    }
}

namespace {

// A database file in a folder of its own, removed with the object.
struct DatabaseFile {
    DatabaseFile() {
        char folder[] = "/tmp/orvel-rules-XXXXXX";
        if (mkdtemp(folder) != nullptr) {
            Folder = folder;
        }
    }
    ~DatabaseFile() {
        // Failure to remove the folder is ignored, since an exception leaving a destructor would
        // end the program.
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }
    std::string Path() const { return (Folder / "backend.sqlite3").string(); }
    std::filesystem::path Folder;
};

} // namespace

TEST_F(RulesGameEndpointsTest, PlayersAccountsAndCreditedPurchasesOutliveTheBackendOnItsDatabase) {
    using Tools::TestBackend::BackendStore;
    // Declared first so that it is destroyed last, after the backends that use the database in its
    // folder.
    DatabaseFile file;
    // Opens the same path each time with a new store. The start state is passed on the second
    // opening too, so the test also shows that it does not replace a player already on record.
    auto open = [&] {
        auto store = std::make_shared<BackendStore>(file.Path());
        auto backend = StartBackend(Tests::Support::ReadFixture("GameState.json"), store);
        auto api = MakeApi(*backend);
        return std::pair{std::move(backend), api};
    };

    auto [first, firstApi] = open();
    const std::string token = Login(*firstApi, "kept");
    State(*firstApi, token);
    // Changes the field from what the fixture has, so a player made anew after the restart would
    // be noticed.
    ASSERT_TRUE(Await(firstApi->SwapMiners(token, 7, 8)).Result()->Success);
    ASSERT_EQ(Await(firstApi->Register(token, "kept@example.org", "secret", "")).ResultType(), RestResultType::Success);
    const auto bought = Await(firstApi->Purchase(token, "gems_pack_small", "receipt-kept"));
    ASSERT_TRUE(bought.Result() && bought.Result()->Success);
    Advance(30);
    // A state request moves the last update to its moment; the second shows the records as kept.
    State(*firstApi, token);
    // Kept as JSON text, so the comparison after the restart takes in every field that is written
    // out.
    const auto before = Tools::TestBackend::WriteJson(State(*firstApi, token));
    // The API goes first, then the backend with its hold on the store, so the second backend finds
    // the file released. The lambda kept no store of its own.
    firstApi.reset();
    first.reset();

    auto [second, secondApi] = open();
    // The game's token works at once, before any login, and finds the records as they were left.
    EXPECT_EQ(Tools::TestBackend::WriteJson(State(*secondApi, token)), before);
    EXPECT_EQ(Login(*secondApi, "kept"), token);
    // The email and password lead a different device to the same token, so the account was kept
    // along with the game records.
    EXPECT_EQ(Await(secondApi->RestoreByEmail("another", "kept@example.org", "secret")).Result().value_or(""), token);
    EXPECT_EQ(Await(secondApi->RestoreByEmail("another", "kept@example.org", "wrong")).ResultType(),
              RestResultType::Disconnected);

    // A store delivering the credited purchase again gets Success and no second grant, even after
    // the restart; another player, or another product, cannot spend the same receipt.
    const auto again = Await(secondApi->Purchase(token, "gems_pack_small", "receipt-kept"));
    ASSERT_TRUE(again.Result());
    EXPECT_TRUE(again.Result()->Success);
    // Equal to the balance right after the first purchase: the repeated receipt is confirmed but
    // adds nothing.
    EXPECT_EQ(again.Result()->Gems, bought.Result()->Gems);
    const auto otherProduct = Await(secondApi->Purchase(token, "gems_pack_large", "receipt-kept"));
    ASSERT_TRUE(otherProduct.Result());
    EXPECT_FALSE(otherProduct.Result()->Success);
    const std::string other = Login(*secondApi, "other");
    const auto stolen = Await(secondApi->Purchase(other, "gems_pack_small", "receipt-kept"));
    ASSERT_TRUE(stolen.Result());
    EXPECT_FALSE(stolen.Result()->Success);
    // The balance in the refused answer must match that player's own records.
    EXPECT_EQ(stolen.Result()->Gems, State(*secondApi, other).Player->Gems);
}

// A shop may report the same purchase again, so the second call must succeed without extending the
// subscription.
TEST_F(RulesGameEndpointsTest, ASubscriptionDeliveredAgainIsAnsweredWithoutASecondMonth) {
    const std::string token = Login(*fixtureApi, "subscriber");
    State(*fixtureApi, token);
    ASSERT_TRUE(Await(fixtureApi->Subscription(token, "vip", "receipt-vip")).Result()->Success);
    const auto till = State(*fixtureApi, token).Subscription->ActiveTill;
    const auto again = Await(fixtureApi->Subscription(token, "vip", "receipt-vip"));
    ASSERT_TRUE(again.Result());
    EXPECT_TRUE(again.Result()->Success);
    // A second grant would have moved the end to a later moment, so equality shows that the
    // receipt counted once.
    EXPECT_EQ(State(*fixtureApi, token).Subscription->ActiveTill, till);
}
