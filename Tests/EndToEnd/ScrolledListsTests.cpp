/*
 * Checks that content too long for the screen can be reached by finger strokes and then used, and
 * that the miner strip shows the price a purchase takes. The helpers measure objects in world
 * coordinates, play strokes until the target lies inside its viewport, and leave the tap to the
 * test. Each test starts its own backend and phone and gets the offline income popup out of the
 * way before touching anything else. Success is judged by the backend's request totals together
 * with what the scene shows afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/ScenePath.h"
#include "Platform/Input/InputScript.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Tests/EndToEnd/PlayHarness.h"

namespace {

using EndToEnd::Device;
using EndToEnd::PlayBackend;
using Platform::Engine::GameObject;
using Platform::Engine::Vec2;

// These name the viewports, whose edges the scrolling helpers measure against; the rows sit in the
// Items child below each.
const std::string Upgrades = "Canvas/Upgrades/List";
const std::string Missions = "Canvas/Missions/List";

// A rich player with every mission of the fixture done and none collected, so that each row of
// both lists can be bought or collected.
nlohmann::ordered_json RichPlayer() {
    auto state = EndToEnd::PlayStartState();
    state["Player"]["Money"] = 1.0e9;
    state["Player"]["Gems"] = 100000;
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    for (int id = 1; id <= 12; ++id) {
        stats[std::to_string(id)] = 1000;
    }
    // Replaces the whole Missions object, so the two missions already collected in PlayStartState
    // become collectable again.
    state["Missions"] = {{"Stats", stats}, {"Collected", nlohmann::ordered_json::array()}};
    return state;
}

// Throws instead of returning null, so it can be used inside expressions and in helpers that
// return a value, where ASSERT macros do not compile. Callers look the path up again after input
// rather than keep the reference, as the scene may have rebuilt its rows.
GameObject& At(Device& device, const std::string& path) {
    GameObject* object = Platform::Engine::FindActiveByPath(device.runtime->ActiveScene(), path);
    if (object == nullptr) {
        throw std::runtime_error("nothing shown at " + path);
    }
    return *object;
}

// The world heights of an object's bottom and top edges.
std::pair<float, float> Span(GameObject& object) {
    // WorldPointOf takes normalised coordinates: {0, 0} is the bottom left corner and {1, 1} the
    // top right, with y growing upwards.
    return {object.Rect().WorldPointOf({0.0f, 0.0f}).y, object.Rect().WorldPointOf({1.0f, 1.0f}).y};
}

// Drags the list as a finger would, in strokes no longer than most of its height, held still
// before each release so that it does not coast, until the object lies wholly inside it.
void ScrollTo(Device& device, const std::string& list, const std::string& path) {
    // Each attempt measures afresh, so a stroke that was cut short or moved the list less than
    // expected is made up by the next one.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto [bottom, top] = Span(At(device, list));
        const auto [low, high] = Span(At(device, path));
        float by = 0.0f;
        // A positive distance drags the content up. With a list from 200 to 1200 and an object
        // from -100 to -20, the stroke is 200 + 100 + 20 = 320; the extra 20 brings it clear of
        // the edge. An object at -900 would need 1120, is limited to 800, and is finished by a
        // second stroke. The object has to be shorter than the list, or no position satisfies both
        // tests.
        if (low < bottom) {
            by = bottom - low + 20.0f;
        } else if (high > top) {
            by = top - high - 20.0f;
        } else {
            return;
        }
        by = std::clamp(by, -(top - bottom) * 0.8f, (top - bottom) * 0.8f);
        // Upward strokes start a tenth above the bottom edge, downward ones a tenth below the top.
        // With at most 0.8 of the height to travel, the finger ends at 0.9 or 0.1 and never leaves
        // the list.
        const Vec2 from = At(device, list).Rect().WorldPointOf({0.5f, by > 0.0f ? 0.1f : 0.9f});
        Platform::Input::InputScript stroke;
        stroke.Press(from);
        // Each position is computed from the starting point, not the previous one, so the twelfth
        // move lands exactly on the full distance.
        for (int i = 1; i <= 12; ++i) {
            stroke.Wait(1).Move(from + Vec2{0.0f, by * static_cast<float>(i) / 12.0f});
        }
        stroke.Wait(30).Release(from + Vec2{0.0f, by});
        device.Play(stroke, 10);
    }
    // FAIL returns from this helper only, so the calling test goes on to its own checks.
    FAIL() << path << " could not be scrolled into " << list;
}

// The same sideways, for the miner shop strip.
void ScrollSidewaysTo(Device& device, const std::string& strip, const std::string& path) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto& viewport = At(device, strip);
        const float left = viewport.Rect().WorldPointOf({0.0f, 0.0f}).x;
        const float right = viewport.Rect().WorldPointOf({1.0f, 1.0f}).x;
        const float low = At(device, path).Rect().WorldPointOf({0.0f, 0.0f}).x;
        const float high = At(device, path).Rect().WorldPointOf({1.0f, 1.0f}).x;
        // A negative distance drags the strip left. For a viewport from 0 to 1000 and an item from
        // 1100 to 1300, it is 1000 - 1300 - 10 = -310, within the limit of 700.
        float by = low < left ? left - low + 10.0f : (high > right ? right - high - 10.0f : 0.0f);
        // Comparing a float exactly is sound here: both scrolling branches give a distance of more
        // than 10 in size, so zero comes only from the last branch.
        if (by == 0.0f) {
            return;
        }
        by = std::clamp(by, -(right - left) * 0.7f, (right - left) * 0.7f);
        // The start at 0.15 or 0.85 goes with the 0.7 limit: the longest stroke ends at the
        // opposite mark, still inside the strip. Changing one means changing the other.
        const Vec2 from = viewport.Rect().WorldPointOf({by > 0.0f ? 0.15f : 0.85f, 0.5f});
        Platform::Input::InputScript stroke;
        stroke.Press(from);
        for (int i = 1; i <= 12; ++i) {
            stroke.Wait(1).Move(from + Vec2{by * static_cast<float>(i) / 12.0f, 0.0f});
        }
        stroke.Wait(30).Release(from + Vec2{by, 0.0f});
        device.Play(stroke, 10);
    }
    FAIL() << path << " could not be scrolled into " << strip;
}

std::size_t Rows(Device& device, const std::string& list) { return At(device, list + "/Items").ChildCount(); }

// The path of the list's row at that place.
std::string Row(Device& device, const std::string& list, std::size_t index) {
    // Rows are addressed by their place among the children and turned into a path at that moment.
    // Ask again after a row has left, since places shift; an index past the end throws.
    return Platform::Engine::PathOf(*At(device, list + "/Items").Children().at(index));
}

// Waits for the backend to have answered `count` requests to the endpoint, then for the answer to land.
void AwaitAnswered(Device& device, PlayBackend& backend, const std::string& endpoint, std::size_t count) {
    // Counts are totals since the backend started. This only waits for at least that many, so
    // tests that need an exact number check it themselves afterwards.
    ASSERT_TRUE(device.PumpUntil([&] { return backend.RequestsTo(endpoint) >= count; })) << endpoint;
    device.Pump(30);
}

TEST(ScrolledListsTest, EveryUpgradeAndEveryMissionCanBeScrolledToAndBoughtOrCollected) {
    PlayBackend backend(RichPlayer());
    Device phone(backend, "scrolling-phone");
    ASSERT_TRUE(phone.Shown("Canvas/Popups/OfflineIncomePopup"));
    phone.Tap("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
    phone.Pump(30);
    // The tab bar's top edge is the limit below which a tap could hit a tab instead of a row's
    // button.
    const float tabBarTop = Span(At(phone, "Canvas/BottomPanel")).second;

    const auto config = nlohmann::ordered_json::parse(Tests::Support::ReadFixture("ConfigSummary.json"));
    phone.Tap("Canvas/BottomPanel/Upgrades");
    const std::size_t upgrades = Rows(phone, Upgrades);
    ASSERT_EQ(upgrades, config["Upgrades"].size());
    // Makes sure the test really exercises scrolling: if the last row already stood above the bar,
    // every tap could succeed without a stroke.
    ASSERT_LT(Span(At(phone, Row(phone, Upgrades, upgrades - 1))).first, tabBarTop) << "the last rows start out of sight";
    for (std::size_t i = 0; i < upgrades; ++i) {
        const std::string buy = Row(phone, Upgrades, i) + "/Buy";
        ScrollTo(phone, Upgrades, buy);
        // ScrollTo only promises a place inside the list's rectangle; this also requires the
        // button to be clear of the tab bar before it is tapped.
        ASSERT_GT(Span(At(phone, buy)).first, tabBarTop);
        phone.Tap(buy);
        // One purchase per row, so row 0 expects a total of 1, row 1 a total of 2, and so on.
        AwaitAnswered(phone, backend, "game/buyUpgrade", i + 1);
        EXPECT_EQ(backend.RequestsTo("game/buyUpgrade"), i + 1) << buy;
        ASSERT_TRUE(phone.Shown(Upgrades)) << "still on the upgrades tab after " << buy;
    }

    // Collected rows leave the list: always collect the last one, at the list's far end.
    phone.Tap("Canvas/BottomPanel/Missions");
    const std::size_t missions = Rows(phone, Missions);
    ASSERT_EQ(missions, config["Missions"].size());
    ASSERT_LT(Span(At(phone, Row(phone, Missions, missions - 1))).first, tabBarTop);
    for (std::size_t collected = 0; collected < missions; ++collected) {
        // With three missions the index runs 2, 1, 0. One row disappears per pass, so this is the
        // last row left each time, provided the previous answer has been applied.
        const std::string collect = Row(phone, Missions, missions - 1 - collected) + "/Collect";
        ScrollTo(phone, Missions, collect);
        phone.Tap(collect);
        AwaitAnswered(phone, backend, "game/collectMission", collected + 1);
        EXPECT_EQ(backend.RequestsTo("game/collectMission"), collected + 1) << collect;
    }
    EXPECT_EQ(Rows(phone, Missions), 0u);
    EXPECT_TRUE(EndToEnd::Agree(phone));
}

// The fixture player has bought level 3 six times: its offer shows 875 (420.25 x 1.13^6), not its
// base price 420, as the purchase then takes, and the next offer is dearer again.
TEST(ScrolledListsTest, TheStripShowsWhatABuyCostsAndTheNextPriceAfterIt) {
    // Uses the fixtures directly instead of PlayStartState, which clears the bought counts that
    // the expected price depends on.
    PlayBackend backend(nlohmann::ordered_json::parse(Tests::Support::ReadFixture("GameState.json")),
                        nlohmann::ordered_json::parse(Tests::Support::ReadFixture("ConfigSummary.json")));
    Device phone(backend, "shopping-phone");
    if (phone.Shown("Canvas/Popups/OfflineIncomePopup")) {
        phone.Tap("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
        phone.Pump(30);
    }
    const auto helper = phone.Resolve<Orvel::Core::State::Utils::MinerShopHelper>();
    const auto config = phone.Resolve<Orvel::Core::State::Config::GameConfig>();
    const std::string level3 = config->Miners()->GetMiner(3);
    std::string offer;
    for (const auto& item : At(phone, "Canvas/Main/MinerShop/Items").Children()) {
        const std::string path = Platform::Engine::PathOf(*item);
        // The offer is recognised by its displayed level, because its place in the strip depends
        // on which levels are offered.
        if (At(phone, path + "/Level").GetComponent<Platform::UI::Text>()->GetText() == "3") {
            offer = path;
        }
    }
    ASSERT_FALSE(offer.empty());
    // Only an offer sold for money has a price comparable with the one the helper computes.
    ASSERT_TRUE(phone.Shown(offer + "/MoneyMark"));
    // Looks the label up on each call, so after the purchase it reads the current object even if
    // the strip was rebuilt.
    auto shown = [&] { return At(phone, offer + "/Price").GetComponent<Platform::UI::Text>()->GetText(); };
    const double price = helper->GetMinerPrice(phone.Token(), level3);
    // The product is about 874.94, hence the rounding before the comparison.
    EXPECT_EQ(std::lround(price), 875);
    EXPECT_EQ(shown(), UI::Utils::LargeNumberFormatter::FormatNumber(price));

    phone.Tap(offer);
    AwaitAnswered(phone, backend, "game/buyMiner", 1);
    EXPECT_EQ(shown(), UI::Utils::LargeNumberFormatter::FormatNumber(helper->GetMinerPrice(phone.Token(), level3)));
    // The check above would also pass if neither label nor helper had moved. This one demands a
    // visible change: a seventh factor of 1.13 gives about 988.68.
    EXPECT_NE(shown(), UI::Utils::LargeNumberFormatter::FormatNumber(price));
}

// A player far along has more offers than the strip is wide: the last one starts beyond the
// screen's edge, slides into view and sells.
TEST(ScrolledListsTest, TheStripsOffersBeyondTheScreensEdgeCanBeSlidInAndBought) {
    auto state = nlohmann::ordered_json::parse(Tests::Support::ReadFixture("GameState.json"));
    // Only the highest level reached is raised; the miners on the field stay as the fixture has
    // them.
    state["Miners"]["MaxLevelAchieved"] = 20;
    PlayBackend backend(state, nlohmann::ordered_json::parse(Tests::Support::ReadFixture("ConfigSummary.json")));
    Device phone(backend, "far-along-phone");
    if (phone.Shown("Canvas/Popups/OfflineIncomePopup")) {
        phone.Tap("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
        phone.Pump(30);
    }
    const std::string strip = "Canvas/Main/MinerShop";
    const std::string last = Platform::Engine::PathOf(*At(phone, strip + "/Items").Children().back());
    ASSERT_GT(At(phone, last).Rect().WorldPointOf({1.0f, 1.0f}).x, 1080.0f) << "starts out of sight";
    ScrollSidewaysTo(phone, strip, last);
    // ScrollSidewaysTo measures against the strip, so the screen's own edge at 1080 is checked
    // separately before the tap.
    ASSERT_LE(At(phone, last).Rect().WorldPointOf({1.0f, 1.0f}).x, 1080.0f);
    phone.Tap(last);
    AwaitAnswered(phone, backend, "game/buyMiner", 1);
    // Checked after the helper's extra half second, so a swipe that also bought something, or a
    // doubled tap, would show as 2.
    EXPECT_EQ(backend.RequestsTo("game/buyMiner"), 1u);
}

} // namespace
