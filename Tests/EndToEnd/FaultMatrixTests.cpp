#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Tests/EndToEnd/PlayHarness.h"
#include "Tools/TestBackend/Fault.h"

namespace {

using EndToEnd::Agree;
using EndToEnd::Device;
using EndToEnd::PlayBackend;

const std::string Popups = "Canvas/Popups/";
const std::string NoInternet = Popups + "NoInternetPopup";
const std::string Grid = "Canvas/Main/MergePanel/Grid/";
const std::string OfflineSkip = Popups + "OfflineIncomePopup/Panel/SkipButton";

// One game endpoint and how play reaches it: what comes before (with the backend answering) and
// the player's action that sends the request.
struct Endpoint {
    const char* name;
    std::function<void(Device&)> prepare;
    std::function<void(Device&)> act;
    // The action changes the client's field at once, before the backend answers. An answer that
    // is a success without a body keeps that change, which the test backend's faults never make
    // on its side, so the two sides differ until the next launch loads the backend's record.
    bool localEffect = false;
    bool boxSoon = false; // the box lands on its own a second into play
};

void Nothing(Device&) {}

// The level of the miner in the slot, 0 for none.
std::int32_t LevelAt(const EndToEnd::PlayerView& view, std::int32_t slot) {
    const auto found = view.Field.find(slot);
    return found == view.Field.end() ? 0 : found->second;
}

const std::vector<Endpoint>& Endpoints() {
    static const std::vector<Endpoint> endpoints = {
        {"game/getOfflineIncome", Nothing, [](Device& d) { d.Tap(OfflineSkip); }},
        {"game/spawnBox", Nothing, Nothing, false, true},
        {"game/orvels", Nothing, [](Device& d) { d.Drag(Grid + "Cell[3]", Grid + "Cell[2]"); }, true},
        {"game/swapMiners", Nothing, [](Device& d) { d.Drag(Grid + "Cell[4]", Grid + "Cell[7]"); }, true},
        {"game/removeMiner", Nothing, [](Device& d) { d.Drag(Grid + "Cell[4]", "Canvas/BottomPanel/Area"); }, true},
        {"game/buyMiner", Nothing, [](Device& d) { d.Tap("Canvas/Main/MinerShop/Items/MinerShopItem[0]"); }},
        {"game/buyUpgrade", [](Device& d) { d.Tap("Canvas/BottomPanel/Upgrades"); },
         [](Device& d) { d.Tap("Canvas/Upgrades/List/Items/UpgradeGems[1]/Buy"); }},
        {"game/collectMission", [](Device& d) { d.Tap("Canvas/BottomPanel/Missions"); },
         [](Device& d) { d.Tap("Canvas/Missions/List/Items/Mission[0]/Collect"); }},
        {"game/spinWheel",
         [](Device& d) {
             d.Tap("Canvas/BottomPanel/Shop");
             d.Tap("Canvas/Shop/Wheel");
         },
         [](Device& d) { d.Tap(Popups + "WheelPopup/Panel/ButtonsPanel/SpinForGemsButton"); }},
        {"game/relocate",
         [](Device& d) {
             d.Drag(Grid + "Cell[1]", Grid + "Cell[0]");
             d.PumpUntil([&] { return d.Shown(Popups + "NewMinerPopup/Panel/Button"); }, 300);
             d.Tap(Popups + "NewMinerPopup/Panel/Button");
             d.Pump(20);
             d.Tap("Canvas/TopPanel/Relocate");
         },
         [](Device& d) { d.Tap(Popups + "RelocationPopup/Panel/RelocateButton"); }, true},
        {"purchase/purchase", [](Device& d) { d.Tap("Canvas/BottomPanel/Shop"); },
         [](Device& d) { d.Tap("Canvas/Shop/GemPacks/GemPack[0]/Buy"); }},
        {"purchase/subscription", [](Device& d) { d.Tap("Canvas/BottomPanel/Shop"); },
         [](Device& d) { d.Tap("Canvas/Shop/Subscription"); }},
    };
    return endpoints;
}

// Every way an answer goes wrong: too late, refused, unreadable, cut off, or a success that
// carries nothing (null or no body), which the transport takes as a success without values.
struct FaultCase {
    const char* text;
    bool disconnects;
};
const std::vector<FaultCase>& Faults() {
    static const std::vector<FaultCase> faults = {{"delay", true}, {"status:404", true}, {"status:500", true},
                                                  {"malformed", true}, {"drop", true}, {"null", false},
                                                  {"empty", false}};
    return faults;
}

struct Cell {
    std::size_t endpoint;
    std::size_t fault;
};

std::vector<Cell> Matrix() {
    std::vector<Cell> cells;
    for (std::size_t e = 0; e < Endpoints().size(); ++e) {
        for (std::size_t f = 0; f < Faults().size(); ++f) {
            cells.push_back({e, f});
        }
    }
    return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& info) {
    std::string name = std::string(Endpoints()[info.param.endpoint].name) + "_" + Faults()[info.param.fault].text;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

class FaultMatrixTest : public ::testing::TestWithParam<Cell> {};

TEST_P(FaultMatrixTest, AFailedExchangeShowsTheNoInternetPopupAndReconnectPlaysOnFromTheBackendsRecord) {
    const Endpoint& endpoint = Endpoints()[GetParam().endpoint];
    const FaultCase& faultCase = Faults()[GetParam().fault];
    const auto fault = Tools::TestBackend::ParseFault(faultCase.text);
    ASSERT_TRUE(fault.has_value());
    auto start = EndToEnd::PlayStartState();
    if (endpoint.boxSoon) {
        start["Box"]["SpawnTime"] = start["Time"].get<std::int64_t>() + 10000000LL;
    }
    PlayBackend backend(start);
    const std::string name = endpoint.name;
    const bool claim = name == "game/getOfflineIncome";
    if (!claim) {
        backend.server->Faults().Set(name, *fault);
    }
    Device device(backend, "fault-phone");
    if (claim) {
        backend.server->Faults().Set(name, *fault);
    } else {
        device.Tap(OfflineSkip);
        ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo("game/getOfflineIncome") == 1; }));
        device.Pump(20);
        endpoint.prepare(device);
    }
    endpoint.act(device);

    if (!faultCase.disconnects) {
        device.Pump(120);
        EXPECT_FALSE(device.Shown(NoInternet));
        if (!endpoint.boxSoon) {
            EXPECT_EQ(backend.RequestsTo(name), 1u) << "nothing is asked again";
        }
        backend.server->Faults().ClearAll();
        if (!endpoint.localEffect) {
            EXPECT_TRUE(Agree(device));
            return;
        }
        device.runtime.reset();
        Device again(backend, "fault-phone");
        EXPECT_TRUE(Agree(again)) << "the next launch takes the backend's record";
        return;
    }

    // The delay outlasts the client's wait in real time, so the wait here is for a real span.
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(device.PumpUntil([&] { return device.Shown(NoInternet); }, 20000)) << "no popup";
    EXPECT_EQ(backend.RequestsTo(name), 1u);
    // A delayed request is still being carried out when the client gives up on it: the player
    // answers the popup once the backend has done so.
    if (fault->Kind == Tools::TestBackend::FaultKind::Delay) {
        while (std::chrono::steady_clock::now() < sent + fault->Delay + std::chrono::milliseconds(300)) {
            device.Pump(1);
        }
    }
    backend.server->Faults().ClearAll();
    const std::size_t states = backend.RequestsTo("game/getState");
    device.Tap(NoInternet + "/Panel/Button");
    EXPECT_FALSE(device.Shown(NoInternet));
    ASSERT_TRUE(device.PumpUntil([&] { return device.InGameplay() && backend.RequestsTo("game/getState") > states; }))
        << "Reconnect loads the backend's record again";
    device.Pump(120);
    EXPECT_FALSE(device.Shown(NoInternet));
    EXPECT_FALSE(device.Shown(Popups + "OfflineIncomePopup")) << "the seconds of the reload are claimed unasked";
    // The lost request is never sent again; the box the backend still owes is asked for anew, and
    // the claim of the reload's seconds is a claim of its own.
    EXPECT_EQ(backend.RequestsTo(name), endpoint.boxSoon || claim ? 2u : 1u);
    EXPECT_TRUE(Agree(device)) << "right after Reconnect, in the same run of the game";
}

// The swap the backend refused is gone from the screen once Reconnect has loaded the backend's
// field, so the miner the player throws away is the one the backend removes.
TEST(FaultMatrixTest, AfterALostSwapTheTrashRemovesTheMinerThePlayerSawAndTheHighestStays) {
    auto start = EndToEnd::PlayStartState();
    start["Miners"]["Miners"]["7"] = 8;
    start["Miners"]["Miners"]["8"] = 7;
    start["Miners"]["MaxLevelAchieved"] = 8;
    auto options = PlayBackend::Options(start);
    options.Faults = {{"game/swapMiners", "status:500"}};
    PlayBackend backend(options);
    Device device(backend, "swap-phone");
    device.Tap(OfflineSkip);
    ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo("game/getOfflineIncome") == 1; }));
    device.Pump(20);

    device.Drag(Grid + "Cell[7]", Grid + "Cell[8]");
    ASSERT_TRUE(device.PumpUntil([&] { return device.Shown(NoInternet); }, 600));
    EXPECT_EQ(LevelAt(device.Client(), 7), 7) << "the client swapped at once";
    EXPECT_EQ(LevelAt(device.Backend(), 7), 8) << "the backend did not";

    backend.server->Faults().ClearAll();
    const std::size_t states = backend.RequestsTo("game/getState");
    device.Tap(NoInternet + "/Panel/Button");
    ASSERT_TRUE(device.PumpUntil([&] { return device.InGameplay() && backend.RequestsTo("game/getState") > states; }));
    device.Pump(60);
    EXPECT_EQ(LevelAt(device.Client(), 7), 8);
    EXPECT_EQ(LevelAt(device.Client(), 8), 7);

    // The player throws away the level 7, which the screen shows in Cell[8] again.
    device.Drag(Grid + "Cell[8]", "Canvas/BottomPanel/Area");
    ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo("game/removeMiner") == 1; }));
    device.Pump(60);
    EXPECT_EQ(backend.RequestsTo("game/swapMiners"), 1u);
    const EndToEnd::PlayerView kept = device.Backend();
    EXPECT_EQ(LevelAt(kept, 7), 8) << "the backend kept the level 8";
    EXPECT_EQ(LevelAt(kept, 8), 0);
    EXPECT_TRUE(Agree(device));
}

INSTANTIATE_TEST_SUITE_P(EveryEndpointAndFault, FaultMatrixTest, ::testing::ValuesIn(Matrix()), CellName);

// A backend that no longer knows the session refuses every request under its token; Reconnect
// logs the device in again, so play goes on under the session the backend gives, whether it
// forgot the player or was down and came back without it.
TEST(FaultMatrixTest, AfterTheBackendForgetsTheSessionOrIsDownForAWhileReconnectPlaysOnUnderTheSessionItGives) {
    for (const bool outage : {false, true}) {
        SCOPED_TRACE(outage ? "stopped and started again" : "forgotten");
        PlayBackend backend;
        Device device(backend, "outage-phone");
        device.Tap(OfflineSkip);
        ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo("game/getOfflineIncome") == 1; }));
        device.Pump(20);
        const std::string before = device.Token();
        if (outage) {
            backend.Stop();
        } else {
            backend.server->Accounts().Delete("outage-phone");
        }

        device.Drag(Grid + "Cell[3]", Grid + "Cell[2]");
        ASSERT_TRUE(device.PumpUntil([&] { return device.Shown(NoInternet); }, 600));
        std::string reconnect = NoInternet + "/Panel/Button";
        if (outage) {
            // Still down: the launch itself asks for Reconnect once more.
            device.Tap(reconnect);
            reconnect = "Popups/NoInternetPopup/Panel/Button";
            ASSERT_TRUE(device.PumpUntil([&] { return !device.InGameplay() && device.Shown(reconnect); }, 600));
            backend.StartAgain();
        }
        device.Tap(reconnect);
        ASSERT_TRUE(device.PumpUntil([&] { return device.InGameplay() && backend.RequestsTo("game/getState") > 0 &&
                                                  device.Session()->Token() != before; }));
        device.Pump(120);
        EXPECT_FALSE(device.Shown(NoInternet));
        EXPECT_TRUE(Agree(device));

        // The new session's requests are answered.
        device.Drag(Grid + "Cell[1]", Grid + "Cell[0]");
        ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo("game/orvels") >= 1; }));
        device.Pump(60);
        EXPECT_FALSE(device.Shown(NoInternet));
        EXPECT_TRUE(Agree(device));
    }
}

} // namespace
