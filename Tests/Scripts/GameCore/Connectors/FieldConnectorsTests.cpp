#include "ConnectorHarness.h"

#include "Core/Orvel.Core.Bonuses/Services/BonusApplierService.h"
#include "Core/Orvel.Core.Commands/GameCommands/CheckBonusesGameCommand.h"
#include "Core/Orvel.Core.Commands/Services/GameCommandService.h"
#include "Core/Orvel.Core.State/Events/ChangeGemsEvent.h"
#include "Core/Orvel.Core.State/Events/ChangeMoneyEvent.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ConnectorTests;
using namespace GameCore::Connectors;
using namespace GameCore::Data;
using Orvel::Core::State::Data::BoostType;
using Orvel::Core::State::Enums::MinerSource;

namespace {

// The field connector with everything it raises recorded.
class MinerFieldConnectorTests : public ::testing::Test {
protected:
    void SetUp() override {
        field = game.Resolve<MinerFieldConnector>();
        handles.push_back(field->ResizeEvent().Subscribe([this](const RelocateData& data) { resized.push_back(data); }));
        handles.push_back(field->AddMinerEvent().Subscribe([this](const AddMinerData& data) { added.push_back(data); }));
        handles.push_back(field->OrvelsEvent().Subscribe([this](const OrvelsData& data) { merged.push_back(data); }));
        handles.push_back(field->SwapMinersEvent().Subscribe([this](const SwapMinersData& data) { swapped.push_back(data); }));
        handles.push_back(
            field->RemoveMinerEvent().Subscribe([this](const RemoveMinerData& data) { removed.push_back(data); }));
    }

    void Bonus(BoostType type) {
        game.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>()->Apply(ConnectorHarness::Token, type, 60, 1);
    }

    ConnectorHarness game;
    std::shared_ptr<MinerFieldConnector> field;
    std::vector<Common::Utils::DisposablePtr> handles;
    std::vector<RelocateData> resized;
    std::vector<AddMinerData> added;
    std::vector<OrvelsData> merged;
    std::vector<SwapMinersData> swapped;
    std::vector<RemoveMinerData> removed;
};

} // namespace

TEST_F(MinerFieldConnectorTests, StartUpRaisesTheGeometryThenListsTheFieldsMinersWithoutASource) {
    const std::string low = game.Place(0, 1);
    const std::string top = game.Place(7, 5);
    game.Place(20, 2); // beyond the 4 x 5 field
    game.InitGame();
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(4, 5, 6, 5)});
    EXPECT_EQ(added, (std::vector<AddMinerData>{AddMinerData(low, "m1", 1, MinerSource::None, 0, false),
                                               AddMinerData(top, "m5", 5, MinerSource::None, 7, true)}));
}

TEST_F(MinerFieldConnectorTests, TheExtraRowOfASlotsBonusWidensTheGeometryAndTheStartUpListing) {
    Bonus(BoostType::Slots);
    const std::string extra = game.Place(23, 2); // the last slot of the extra row
    game.Place(24, 2);
    resized.clear();
    game.InitGame();
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(4, 6, 6, 5)});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Id(), extra);
    EXPECT_EQ(added[0].Slot(), 23);
}

TEST_F(MinerFieldConnectorTests, PoweredSlotsFollowThePowerAllAndSlotsBonuses) {
    struct Case {
        std::vector<BoostType> bonuses;
        RelocateData expected;
    };
    const std::vector<Case> cases = {
        {{}, RelocateData(4, 5, 6, 5)},
        {{BoostType::PowerAll}, RelocateData(4, 5, 20, 5)},
        {{BoostType::Slots}, RelocateData(4, 6, 6, 5)},
        {{BoostType::PowerAll, BoostType::Slots}, RelocateData(4, 6, 24, 5)},
    };
    for (const auto& test : cases) {
        ConnectorHarness other;
        auto connector = other.Resolve<MinerFieldConnector>();
        for (BoostType type : test.bonuses) {
            other.Resolve<Orvel::Core::Bonuses::Services::BonusApplierService>()->Apply(ConnectorHarness::Token, type, 60, 1);
        }
        std::optional<RelocateData> seen;
        auto handle = connector->ResizeEvent().Subscribe([&](const RelocateData& data) { seen = data; });
        other.InitGame();
        EXPECT_EQ(seen, test.expected) << test.bonuses.size();
    }
}

TEST_F(MinerFieldConnectorTests, ASlotsOrPowerAllBonusThatStartsOrEndsResizesOnceAndOtherKindsDoNot) {
    game.InitGame();
    resized.clear();
    Bonus(BoostType::Slots);
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(4, 6, 6, 5)});
    Bonus(BoostType::PowerAll);
    Bonus(BoostType::PowerUp);
    Bonus(BoostType::Money);
    EXPECT_EQ(resized.size(), 2u);
    resized.clear();
    game.Advance(61);
    game.Resolve<Orvel::Core::Commands::Services::GameCommandService>()->Process(
        Orvel::Core::Commands::GameCommands::CheckBonusesGameCommand(ConnectorHarness::Token));
    // Two field bonuses end (the power-up's end raises nothing); the last geometry is the plain one.
    ASSERT_EQ(resized.size(), 2u);
    EXPECT_EQ(resized.back(), RelocateData(4, 5, 6, 5));
}

TEST_F(MinerFieldConnectorTests, DropMergesOntoTheSameKindAndSwapsOtherwiseSendingEachToTheBackend) {
    const std::string a = game.Place(0, 1);
    game.Place(1, 1);
    game.Place(2, 2);
    game.InitGame();
    // Each request is answered before the next is made: requests in flight together may reach
    // the backend in any order.
    EXPECT_FALSE(field->Drop(a, 0)); // where it started: nothing is sent
    EXPECT_TRUE(field->Drop(a, 2));  // another kind: swap
    game.WaitForRequests(1);
    EXPECT_TRUE(field->Drop(a, 3)); // empty: swap (the local swap moved `a` to slot 2)
    game.WaitForRequests(2);
    EXPECT_TRUE(field->Drop(*game.MinersRecord()->Miners()[1], 3)); // the same kind: merge
    game.WaitForRequests(3);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/swapMiners", "game/swapMiners", "game/orvels"}));
    const auto requests = game.Backend->Requests();
    EXPECT_EQ(requests[0].Form, (Tools::TestBackend::FormFields{{"slot1", "0"}, {"slot2", "2"}}));
    EXPECT_EQ(requests[1].Form, (Tools::TestBackend::FormFields{{"slot1", "2"}, {"slot2", "3"}}));
    EXPECT_EQ(requests[2].Form, (Tools::TestBackend::FormFields{{"slot1", "1"}, {"slot2", "3"}}));
    // The local actions came back as screen records.
    EXPECT_EQ(swapped, (std::vector<SwapMinersData>{SwapMinersData(0, 2), SwapMinersData(2, 3)}));
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].Level(), 2);
    EXPECT_EQ(merged[0].Slot(), 3);
}

TEST_F(MinerFieldConnectorTests, AMergeAtTheLocationsTopLevelIsStillSentAndRaisesNothingLocally) {
    const std::string a = game.Place(0, 5);
    game.Place(1, 5);
    game.InitGame();
    EXPECT_TRUE(field->Drop(a, 1));
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/orvels"});
    EXPECT_TRUE(merged.empty());
}

TEST_F(MinerFieldConnectorTests, DropsOfMinersOrOntoSlotsOffTheFieldSendNothing) {
    const std::string a = game.Place(0, 1);
    game.InitGame();
    EXPECT_FALSE(field->Drop("not-on-the-field", 1));
    EXPECT_FALSE(field->Drop(a, -1));
    EXPECT_FALSE(field->Drop(a, 64));
    field->Remove("not-on-the-field");
    field->Remove(a);
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/removeMiner"});
    EXPECT_EQ(game.Backend->Requests()[0].Form, (Tools::TestBackend::FormFields{{"slot", "0"}}));
    EXPECT_EQ(removed, std::vector<RemoveMinerData>{RemoveMinerData(a)});
}

TEST_F(MinerFieldConnectorTests, AMinerPlacedLaterCarriesItsEventsSourceAndSlot) {
    game.InitGame();
    const std::string id = game.Place(4, 5);
    game.Dispatch(Orvel::Core::State::Events::AddMinerEvent(ConnectorHarness::Token, id, MinerSource::Shop, 4));
    EXPECT_EQ(added, std::vector<AddMinerData>{AddMinerData(id, "m5", 5, MinerSource::Shop, 4, true)});
}

TEST_F(MinerFieldConnectorTests, ARelocationRaisesTheNewLocationsGeometry) {
    game.InitGame();
    resized.clear();
    game.Resolve<Orvel::Core::State::Repository::PlayerSlotsRepository>()->Get(ConnectorHarness::Token)->SetLevel(2);
    game.Dispatch(Orvel::Core::State::Events::RelocateEvent(ConnectorHarness::Token, 5, 5, 8));
    EXPECT_EQ(resized, std::vector<RelocateData>{RelocateData(5, 5, 8, 8)});
}

namespace {

class PlayerBoxConnectorTests : public ::testing::Test {
protected:
    void SetUp() override {
        box = game.Resolve<PlayerBoxConnector>();
        noInternet = game.Alerts->NoInternetPopupEvent().Subscribe(
            [this](const NoInternetData& data) { reconnects.push_back(data.ReconnectAction()); });
    }

    // The box opens `seconds` from now.
    void BoxIn(double seconds) {
        game.Resolve<Orvel::Core::State::Repository::PlayerBoxRepository>()->Get(ConnectorHarness::Token)->SetSpawnTime(
            *game.Now + static_cast<std::int64_t>(seconds * ConnectorHarness::TicksPerSecond));
    }

    ConnectorHarness game;
    std::shared_ptr<PlayerBoxConnector> box;
    Common::Utils::DisposablePtr noInternet;
    std::vector<std::function<void()>> reconnects;
};

} // namespace

TEST_F(PlayerBoxConnectorTests, ProgressIsOneMinusTheRemainingShareOfTheDelayAndNotClamped) {
    game.Session->SetWorking(true);
    struct Case {
        double secondsLeft;
        float progress;
    };
    // The location's box delay is 30 seconds.
    for (const Case& test : {Case{7.5, 0.75f}, Case{30, 0.0f}, Case{45, -0.5f}}) {
        BoxIn(test.secondsLeft);
        game.Tick();
        EXPECT_FLOAT_EQ(box->BoxProgress().Value(), test.progress) << test.secondsLeft;
    }
    EXPECT_TRUE(game.Backend->Requests().empty());
}

TEST_F(PlayerBoxConnectorTests, WhilePausedTheBoxReadsFullAndAsksForNothing) {
    EXPECT_EQ(box->BoxProgress().Value(), 0.0f);
    BoxIn(-10);
    game.Tick();
    EXPECT_EQ(box->BoxProgress().Value(), 1.0f);
    game.Session->SetWorking(true);
    BoxIn(15);
    game.Tick();
    EXPECT_FLOAT_EQ(box->BoxProgress().Value(), 0.5f);
}

TEST_F(PlayerBoxConnectorTests, AFullBoxSendsOneRequestUntilItsAnswerClearsTheMark) {
    game.Game->Set("spawnBox", "null");
    game.Session->SetWorking(true);
    BoxIn(-1);
    game.Tick();
    game.Tick(); // in flight: nothing more
    EXPECT_GT(box->BoxProgress().Value(), 1.0f);
    game.WaitForRequests(1);
    // Answered without a new box time: a refusal, asked again a second after the request.
    game.Advance(0.9);
    game.Tick();
    game.WaitForRequests(0);
    EXPECT_EQ(game.Backend->Requests().size(), 1u);
    game.Advance(0.1);
    game.Tick();
    game.WaitForRequests(2);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/spawnBox", "game/spawnBox"}));
}

TEST_F(PlayerBoxConnectorTests, AnAnswerThatMovesTheBoxTimeLetsTheNextFullBoxAskAtOnce) {
    game.Game->Set("spawnBox", "null");
    game.Session->SetWorking(true);
    BoxIn(-1);
    game.Tick();
    game.WaitForRequests(1);
    BoxIn(-0.5); // as a tap on the box moves it
    game.Tick();
    game.WaitForRequests(2);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/spawnBox", "game/spawnBox"}));
}

TEST_F(PlayerBoxConnectorTests, AFullBoxWaitsWithoutRequestsWhileTheFieldHasNoEmptySlot) {
    game.Game->Set("spawnBox", "null");
    game.Session->SetWorking(true);
    const auto miners = game.MinersRecord();
    for (std::int32_t slot = 0; slot < miners->Size(); ++slot) {
        game.Place(slot, 1);
    }
    BoxIn(-1);
    for (int i = 0; i < 5; ++i) {
        game.Tick();
        game.WaitForRequests(0); // whatever was sent has been answered
    }
    EXPECT_GT(box->BoxProgress().Value(), 1.0f);
    EXPECT_TRUE(game.Backend->Requests().empty()) << "the rules refuse a box with no slot to land on";

    miners->Miners()[3] = std::nullopt; // a merge or a removal frees a slot
    game.Tick();
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), (std::vector<std::string>{"game/spawnBox"}));
}

TEST_F(PlayerBoxConnectorTests, AfterALostConnectionRequestsPauseUntilReconnectIsPressed) {
    game.Session->SetWorking(true);
    BoxIn(0);
    game.Tick();
    game.WaitForRequests(1);
    ASSERT_EQ(reconnects.size(), 1u);
    game.Tick();
    game.Tick();
    EXPECT_EQ(game.Backend->Requests().size(), 1u);
    reconnects[0]();
    game.Tick();
    game.WaitForRequests(2);
}

TEST_F(PlayerBoxConnectorTests, TappingTheBoxSpeedsItUp) {
    box->SpeedUp();
    game.WaitForRequests(1);
    EXPECT_EQ(game.Endpoints(), std::vector<std::string>{"game/speedUpBlueBox"});
}

TEST(PlayerConnectorTests, StartUpCarriesTheLoadedBalancesEvenAtZeroThenEveryChange) {
    ConnectorHarness game;
    auto player = game.Resolve<PlayerConnector>();
    std::vector<double> money;
    std::vector<std::int32_t> gems;
    auto a = player->MoneyUpdateEvent().Subscribe([&](const double& value) { money.push_back(value); });
    auto b = player->GemsUpdateEvent().Subscribe([&](const std::int32_t& value) { gems.push_back(value); });
    game.PlayerRecord()->SetGems(12);
    game.InitGame();
    game.Dispatch(Orvel::Core::State::Events::ChangeMoneyEvent(ConnectorHarness::Token, 250.5));
    game.Dispatch(Orvel::Core::State::Events::ChangeGemsEvent(ConnectorHarness::Token, 3));
    EXPECT_EQ(money, (std::vector<double>{0.0, 250.5}));
    EXPECT_EQ(gems, (std::vector<std::int32_t>{12, 3}));
}
