#include <gtest/gtest.h>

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
    // The action changes the client's field at once, before the backend answers; a failed
    // exchange keeps that change and sends nothing again, so the two sides differ until the next
    // launch loads the backend's record.
    bool localEffect = false;
    bool boxSoon = false; // the box lands on its own a second into play
};

void Nothing(Device&) {}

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

TEST_P(FaultMatrixTest, AFailedExchangeShowsTheNoInternetPopupReconnectRunsItsWaitingActionOnceAndTheSidesAgree) {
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
    if (name != "game/getOfflineIncome") {
        backend.server->Faults().Set(name, *fault);
    }
    Device device(backend, "fault-phone");
    if (name == "game/getOfflineIncome") {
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
    } else {
        // The delay outlasts the client's wait in real time, so the wait here is for a real span.
        ASSERT_TRUE(device.PumpUntil([&] { return device.Shown(NoInternet); }, 20000)) << "no popup";
        EXPECT_EQ(backend.RequestsTo(name), 1u);
        backend.server->Faults().ClearAll();
        device.Tap(NoInternet + "/Panel/Button");
        EXPECT_FALSE(device.Shown(NoInternet));
        device.Pump(120);
        // The reconnect releases the waiting callback once: only the box, whose pending mark it
        // clears, is asked for again.
        EXPECT_EQ(backend.RequestsTo(name), endpoint.boxSoon ? 2u : 1u);
        EXPECT_FALSE(device.Shown(NoInternet));
    }
    backend.server->Faults().ClearAll();
    if (!endpoint.localEffect) {
        EXPECT_TRUE(Agree(device));
        return;
    }
    device.runtime.reset();
    Device again(backend, "fault-phone");
    EXPECT_TRUE(Agree(again)) << "the next launch takes the backend's record";
}

INSTANTIATE_TEST_SUITE_P(EveryEndpointAndFault, FaultMatrixTest, ::testing::ValuesIn(Matrix()), CellName);

} // namespace
