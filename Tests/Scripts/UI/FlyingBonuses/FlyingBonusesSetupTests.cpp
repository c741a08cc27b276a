/*
 * Flies bonuses through the real setup, frame by simulated frame, with flight records supplied by
 * the tests. Announcing an id dispatches an event; the setup looks up its record and sends a view
 * across the screen between two edge markers. A press goes through the input system: the wallet
 * pays at once, while the other bonuses tested ask through a popup and a rewarded advertisement
 * before a use reaches the backend. A use that takes effect removes the newest listed view, which
 * can then serve a later bonus. The tween manager and the random state are shared by the process,
 * so the fixture resets them.
 */
#include "Assets/Gameplay/FlyingBonusTemplates.h"
#include "Core/Orvel.Core.Network/Helpers/ConfigHelper.h"
#include "Core/Orvel.Core.State/Events/UseBonusEvent.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/Random/EngineRandom.h"
#include "Platform/Tasks/MainThread.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Data/BonusPopupData.h"
#include "Scripts/GameCore/Events/AddBonusEvent.h"
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"
#include "Scripts/UI/Utils/FlyingBonusPanelMarker.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"
#include "Tests/Support/RulesConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ConnectorTests::ConnectorHarness;
using Orvel::Core::State::Data::BoostType;
using Platform::Engine::GameObject;
using Platform::Engine::Ref;
using UI::FlyingBonuses::BonusView;
using UI::FlyingBonuses::FlyingBonusesSetup;

// All times in these tests are whole numbers of these steps, so margins have to allow for about a
// thirtieth of a second.
constexpr float Frame = 1.0f / 30.0f;

// The rules configuration with the game's five flying bonuses in place of its own table; a
// level-3 miner pays 1500 as the money bonus.
std::shared_ptr<Orvel::Core::State::Config::GameConfig> FlyingConfig() {
    using namespace Orvel::Core::Network::Helpers;
    auto summary = Tests::Support::RulesSummary();
    // Replacing the whole table leaves exactly these ids configured, and the fixture gives each of
    // them a flight record.
    summary.Bonuses = BonusesData{{"chip", BoostType::Gems, 0, 3},
                                  {"flash", BoostType::BoxFilling, 60, 2},
                                  {"miners", BoostType::Miners, 0, 2},
                                  {"power", BoostType::PowerUp, 60, 2},
                                  {"wallet", BoostType::Money, 0, 1}};
    summary.Miners->Find(3)->Bonus = 1500.0;
    return ConfigHelper::GetConfig(summary);
}

// Flight records for the ids it is given, icons named "bonus-<id>"; no record for any other id.
class FlightRecords final : public UI::Utils::IResourceHelper {
public:
    using SpritePtr = Platform::UI::SpritePtr;
    // Crossings and seconds for each crossing, by id: {3, 2.0f} is a flight of 6 seconds. Tests
    // may change an entry before announcing that id.
    std::map<std::string, std::pair<std::int32_t, float>> Flights;

    SpritePtr GetNormalIconByLevel(std::int32_t) const override { return nullptr; }
    SpritePtr GetPoweredIconByLevel(std::int32_t) const override { return nullptr; }
    SpritePtr GetLocationImageByLevel(std::int32_t) const override { return nullptr; }
    SpritePtr GetBoxIconByType(Orvel::Core::State::Enums::MinerSource) const override { return nullptr; }
    SpritePtr GetBonusIconByType(const std::string& id) const override {
        // Each call makes a new sprite, so the tests compare pictures by name and not by pointer.
        return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{"bonus-" + id, nullptr, {}});
    }
    std::optional<Configs::FlyingBonusData> GetBonusDataById(const std::string& id) const override {
        const auto found = Flights.find(id);
        if (found == Flights.end()) {
            // This is the answer that makes the setup skip a bonus, as the test with "comet"
            // shows.
            return std::nullopt;
        }
        return Configs::FlyingBonusData{id, GetBonusIconByType(id), found->second.first, found->second.second};
    }
    SpritePtr GetWheelRewardIcon(std::int32_t) const override { return nullptr; }
    std::string GetWheelRewardDescription(std::int32_t) const override { return {}; }
    SpritePtr GetUpgradeIcon(std::int32_t) const override { return nullptr; }
};

class FlyingBonusesSetupTest : public ::testing::Test {
protected:
    FlyingBonusesSetupTest() {
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        Platform::Random::InitState(11);
        // Tweens left by an earlier test would otherwise go on running in this one.
        Platform::Tween::TweenManager::Main().KillAll();
        GameObject& canvas = runtime.ActiveScene().CreateRoot("Canvas");
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        GameObject& layer = canvas.CreateChild("FlyingBonuses");
        // Anchors at opposite corners with no extra size stretch the layer over the whole canvas.
        layer.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        layer.Rect().SetSizeDelta({0.0f, 0.0f});
        resources->Flights = {{"chip", {3, 2.0f}}, {"flash", {2, 1.0f}}, {"miners", {0, 1.0f}},
                              {"power", {2, 2.0f}}, {"wallet", {2, 3.0f}}};
        // The pair is the range of heights at which bonuses may touch an edge; the flight tests
        // check against the same 600 and 1300.
        setup = &Assets::Gameplay::BuildFlyingBonuses(layer, {600.0f, 1300.0f});
        setup->Setup(game.Resolve<GameCore::Connectors::BonusConnector>(),
                     game.Resolve<GameCore::Connectors::PopupsConnector>(), resources,
                     game.Resolve<GameCore::Connectors::AdsConnector>());
        // The views are created under the first child, and the two markers are its siblings.
        // Reordering the template's children would break this line.
        container = &*setup->GetGameObject().Children().front();
        leftX = FindMarker("LeftMarker");
        rightX = FindMarker("RightMarker");
        popupHandle = game.Resolve<GameCore::Connectors::PopupsConnector>()->BonusPopupEvent().Subscribe(
            [this](const GameCore::Data::BonusPopupData& data) { popups.push_back(data); });
        // The callbacks are kept and not answered, so each test decides how the advertisement
        // ends: true for watched, false for failed, or no call at all.
        adsHandle = game.Resolve<GameCore::Connectors::AdsConnector>()->ShowRewardedEvent().Subscribe(
            [this](const GameCore::Connectors::AdsConnector::RewardedCallback& callback) { ads.push_back(callback); });
    }
    // Runs before the members are destroyed, so no tween is left pointing at objects of a scene
    // that is going away.
    ~FlyingBonusesSetupTest() override { Platform::Tween::TweenManager::Main().KillAll(); }

    float FindMarker(const std::string& name) {
        for (const auto& child : setup->GetGameObject().Children()) {
            if (child->Name() == name) {
                return child->Rect().Position().x;
            }
        }
        // A marker that is missing stops the test here, where a default of zero would give
        // misleading edge checks later.
        throw std::runtime_error("no marker " + name);
    }

    // Off the screen for good: no longer listed, and hidden (kept for a later bonus) or destroyed.
    bool Gone(const Ref<BonusView>& view) const {
        // Both halves are needed. A tapped bonus is hidden but still listed, so it is not gone. An
        // empty reference is tested before it is followed, as the view may have been destroyed.
        const auto& listed = setup->Bonuses();
        return std::find(listed.begin(), listed.end(), view) == listed.end() &&
               (!view || !view->GetGameObject().ActiveSelf());
    }

    Ref<BonusView> Announce(const std::string& id) {
        game.Dispatch(GameCore::Events::AddBonusEvent(ConnectorHarness::Token, id));
        // New bonuses are added at the back, so the last one listed is the one just announced. The
        // result is empty when the list is, which happens if the bonus was skipped or left at
        // once.
        return setup->Bonuses().empty() ? Ref<BonusView>() : setup->Bonuses().back();
    }
    // Rounding matters because the division is inexact: 0.5 seconds should be 15 frames, and
    // cutting off 14.99 would lose one.
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(std::lround(seconds / Frame)), Frame); }
    // Presses on the bonus where it is now, through the input system.
    void Press(const Ref<BonusView>& view) {
        const auto at = view->Rect().Position();
        Platform::Input::InputScript().Press({at.x, at.y}).Release({at.x, at.y}).Attach(runtime);
        // A press therefore costs two frames, about 0.07 seconds of flight, which the timings in
        // the tests have to absorb.
        runtime.RunFrames(2, Frame);
    }
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        for (const auto& child : container->Children()) {
            // Destruction is only requested at first and the object can still be among the
            // children, so those on their way out are not counted.
            if (child->Name() == name && !child->IsDestroyRequested()) {
                found.push_back(child.get());
            }
        }
        return found;
    }
    // Waits, without running frames, until the backend has received that many uses.
    void AwaitUseRequests(std::size_t count) {
        Tests::Support::WaitFor([&] { return UseRequests() >= count; },
                                std::to_string(count) + " uses to reach the backend");
    }
    // Counts from the start of the test. A test that loops has to note the number first and
    // compare against that.
    std::size_t UseRequests() {
        const auto names = game.Endpoints();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), "game/useBonus"));
    }

    Platform::Engine::Runtime runtime;
    ConnectorHarness game{FlyingConfig()};
    // Shared with the setup, so a change made to the records here is what the next announcement
    // reads.
    std::shared_ptr<FlightRecords> resources = std::make_shared<FlightRecords>();
    FlyingBonusesSetup* setup = nullptr;
    GameObject* container = nullptr;
    float leftX = 0.0f;
    float rightX = 0.0f;
    std::vector<GameCore::Data::BonusPopupData> popups;
    std::vector<GameCore::Connectors::AdsConnector::RewardedCallback> ads;
    Common::Utils::DisposablePtr popupHandle;
    Common::Utils::DisposablePtr adsHandle;
};

TEST_F(FlyingBonusesSetupTest, ABonusSpinsInFromAnEdgeCrossesItsCountAtRandomHeightsAndLeaves) {
    struct Case {
        const char* id;
        std::int32_t crossings;
        float legTime;
    };
    // These replace the fixture's records where they differ, as for "power". All three flights
    // last longer than the 1.25 seconds at which the rotation is sampled.
    for (const Case test : {Case{"chip", 3, 2.0f}, Case{"flash", 2, 1.0f}, Case{"power", 1, 2.5f}}) {
        SCOPED_TRACE(test.id);
        resources->Flights[test.id] = {test.crossings, test.legTime};
        const Ref<BonusView> view = Announce(test.id);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->GetGameObject().Parent(), container);
        EXPECT_EQ(view->ViewModel()->Icon()->name, std::string("bonus-") + test.id);

        // The edges it touches, in order, and the heights it touches them at.
        std::string sides;
        std::vector<float> heights;
        const auto look = [&] {
            const auto at = view->Rect().Position();
            // Zero stands for being between the edges. Half a unit of tolerance decides whether a
            // position counts as touching one.
            const char side = std::fabs(at.x - leftX) < 0.5f ? 'L' : std::fabs(at.x - rightX) < 0.5f ? 'R' : 0;
            // A bonus can be near the same edge for several frames, so a side is noted only when
            // it differs from the last one.
            if (side != 0 && (sides.empty() || sides.back() != side)) {
                sides.push_back(side);
                heights.push_back(at.y);
            }
        };
        // The starting edge has to be noted before the first frame moves the view away from it.
        look();
        const float flight = static_cast<float>(test.crossings) * test.legTime;
        float rotationAtQuarterTurn = 0.0f;
        bool flyingJustBeforeTheEnd = false;
        // Runs half a second beyond the flight, so that leaving is seen as well as flying.
        for (float time = Frame; time < flight + 0.5f; time += Frame) {
            runtime.RunFrame(Frame);
            if (std::fabs(time - 1.25f) < Frame / 2) {
                rotationAtQuarterTurn = view->Rect().Rotation();
            }
            if (std::fabs(time - (flight - 0.2f)) < Frame / 2) {
                flyingJustBeforeTheEnd = !Gone(view);
            }
            // Once the bonus is gone its reference may be empty or its view resting, so the
            // position is no longer read.
            if (!Gone(view)) {
                look();
            }
        }
        EXPECT_TRUE(flyingJustBeforeTheEnd) << "still flying just before its crossings end";
        EXPECT_TRUE(Gone(view)) << "gone once its crossings end";
        EXPECT_TRUE(setup->Bonuses().empty());

        // The start counts as a touch too: 3 crossings touch 4 edges, for example L, R, L, R.
        ASSERT_EQ(sides.size(), static_cast<std::size_t>(test.crossings) + 1) << sides;
        for (std::size_t i = 1; i < sides.size(); ++i) {
            EXPECT_NE(sides[i], sides[i - 1]) << sides;
        }
        for (const float y : heights) {
            EXPECT_GE(y, 600.0f);
            EXPECT_LE(y, 1300.0f);
        }
        // A full turn in 5 seconds is 72 degrees a second, which makes 90 after 1.25 seconds. One
        // frame turns 2.4 degrees, so the margin easily covers the rounding to a frame.
        EXPECT_NEAR(rotationAtQuarterTurn, 90.0f, 10.0f) << "a full turn in 5 seconds";
    }
}

// Each view has the icons of every authored kind made ready as it draws its own, so that a kind
// flying for the first time does not make its art in the middle of play.
TEST_F(FlyingBonusesSetupTest, AViewHasTheIconOfEveryAuthoredKindMadeReady) {
    const Ref<BonusView> view = Announce("flash");
    ASSERT_TRUE(view);
    const Platform::UI::Image* icon = nullptr;
    for (const auto& child : view->GetGameObject().Children()) {
        if (child->Name() == "Icon") {
            icon = child->GetComponent<Platform::UI::Image>();
        }
    }
    ASSERT_NE(icon, nullptr);
    std::vector<std::string> names;
    for (const auto& sprite : icon->PreparedSprites()) {
        names.push_back(sprite->name);
    }
    // All five are ready though only "flash" was announced, in the order of the configured table.
    // "miners" is among them even though its flight has no crossings.
    EXPECT_EQ(names, (std::vector<std::string>{"bonus-chip", "bonus-flash", "bonus-miners", "bonus-power",
                                               "bonus-wallet"}));
}

TEST_F(FlyingBonusesSetupTest, ABonusWithNoCrossingsLeavesAsSoonAsItIsPlaced) {
    const Ref<BonusView> view = Announce("miners");
    // Checked before any frame runs: the bonus leaves the list within the announcement itself, so
    // Announce returned an empty reference and Gone has just the list to go by.
    EXPECT_TRUE(setup->Bonuses().empty());
    runtime.RunFrame(Frame);
    EXPECT_TRUE(Gone(view));
}

TEST_F(FlyingBonusesSetupTest, AWalletTapPaysAtOnceAndShowsTheAmountThereForThreeSeconds) {
    // The payout depends on the miner on the field, so the level-3 one has to be there before the
    // wallet is tapped.
    game.Place(0, 3);
    const double before = game.PlayerRecord()->Money();
    const Ref<BonusView> view = Announce("wallet");
    Seconds(0.5f);
    Press(view);

    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(ads.empty());
    // The money is there before the test waits for the backend, so the payment does not depend on
    // its answer.
    EXPECT_DOUBLE_EQ(game.PlayerRecord()->Money(), before + 1500.0);
    EXPECT_TRUE(Gone(view)) << "the bonus that took effect leaves the screen";
    const auto rewards = Named("MoneyReward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Children().front()->GetComponent<Platform::UI::Text>()->GetText(), "1.50K");
    AwaitUseRequests(1);
    EXPECT_EQ(UseRequests(), 1u);

    // The amount appeared during the press, so at most 2.87 seconds have passed here, and at least
    // 3.1 after the next step: one check on each side of the 3 seconds.
    Seconds(2.8f);
    EXPECT_EQ(Named("MoneyReward").size(), 1u);
    Seconds(0.3f);
    EXPECT_TRUE(Named("MoneyReward").empty()) << "the amount shows for 3 seconds";
}

TEST_F(FlyingBonusesSetupTest, AnyOtherBonusTakesEffectOnlyAfterThePopupAndAWatchedAdvertisement) {
    enum class Outcome { Declined, AdFailed, AdClosedEarly, Watched };
    // All four outcomes run on one fixture, so each round has to end with no bonus listed before
    // the next one announces its own.
    for (const Outcome outcome : {Outcome::Declined, Outcome::AdFailed, Outcome::AdClosedEarly, Outcome::Watched}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        popups.clear();
        ads.clear();
        const std::size_t sent = UseRequests();
        const Ref<BonusView> view = Announce("chip");
        Press(view);

        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].Id(), "chip");
        EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "hidden by the press";
        EXPECT_TRUE(ads.empty()) << "no advertisement before the popup is accepted";
        if (outcome != Outcome::Declined) {
            // The first call fetches the function that accepts the popup and the second pair of
            // brackets runs it.
            popups[0].Callback()();
            ASSERT_EQ(ads.size(), 1u);
            // An advertisement closed early has no branch: its callback is simply never called,
            // and no use may follow.
            if (outcome == Outcome::AdFailed) {
                ads[0](false);
            } else if (outcome == Outcome::Watched) {
                ads[0](true);
            }
        }
        if (outcome == Outcome::Watched) {
            // Only a watched advertisement sends something to wait for. In the other rounds the
            // frames run next give an unwanted use the chance to appear.
            AwaitUseRequests(sent + 1);
        }
        Seconds(0.2f);
        EXPECT_EQ(UseRequests(), sent + (outcome == Outcome::Watched ? 1u : 0u));

        // Whatever the outcome, the hidden bonus flies on until its crossings end.
        EXPECT_FALSE(Gone(view));
        EXPECT_EQ(setup->Bonuses().size(), 1u);
        // Together with the press and the 0.2 seconds before, about 6.5 seconds have passed, more
        // than the 6 of three crossings.
        Seconds(6.2f);
        EXPECT_TRUE(Gone(view));
        EXPECT_TRUE(setup->Bonuses().empty());
    }
}

TEST_F(FlyingBonusesSetupTest, AUseRemovesTheNewestBonusWhateverWasTappedOrWhereverItCameFrom) {
    game.Place(0, 3);
    const Ref<BonusView> older = Announce("wallet");
    Seconds(1.0f);
    const Ref<BonusView> newer = Announce("power");
    Seconds(0.5f);
    // Read before the press, because the newer bonus leaves during it. It may still move for a
    // frame or two until then, hence the margin of 40.
    const auto newerAt = newer->Rect().Position();

    Press(older);
    // The tap itself hides the older view, while the use it causes removes the last one listed.
    // The two effects fall on different bonuses.
    EXPECT_FALSE(older->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Gone(older)) << "the tapped older bonus flies on hidden";
    EXPECT_TRUE(Gone(newer)) << "the newer one leaves";
    const auto rewards = Named("MoneyReward");
    ASSERT_EQ(rewards.size(), 1u);
    const auto rewardAt = rewards[0]->Rect().Position();
    EXPECT_NEAR(rewardAt.x, newerAt.x, 40.0f) << "the amount shows where the newer one was";
    EXPECT_NEAR(rewardAt.y, newerAt.y, 40.0f);

    // A bonus taking effect for another reason (bought elsewhere) takes the newest again, with no
    // amount for a bonus that pays none.
    const Ref<BonusView> third = Announce("flash");
    // The event speaks of a power-up while the newest bonus is a "flash": the view to remove is
    // chosen by its place in the list and not by its kind.
    game.Dispatch(Orvel::Core::State::Events::UseBonusEvent(ConnectorHarness::Token, BoostType::PowerUp, 60, 2, "u"));
    runtime.RunFrame(Frame);
    EXPECT_TRUE(Gone(third));
    EXPECT_FALSE(Gone(older));
    // This is still the amount from the wallet tap; the second use added none.
    EXPECT_EQ(Named("MoneyReward").size(), 1u);

    // With nothing on screen a use changes nothing here, money included.
    Seconds(6.0f);
    ASSERT_TRUE(setup->Bonuses().empty());
    game.Dispatch(Orvel::Core::State::Events::UseBonusEvent(ConnectorHarness::Token, BoostType::Money, 0, 1, "w"));
    runtime.RunFrame(Frame);
    EXPECT_TRUE(Named("MoneyReward").empty());
}

TEST_F(FlyingBonusesSetupTest, AViewUsedAgainFliesTheNextBonusAsAFreshOneWouldAndAnswersItsTapOnce) {
    // The first bonus leaves hidden by a tap, turned and moved, after its crossings; or it is used
    // in mid-leg and the next one comes in that same frame, before the routines of the first
    // resume (they must not fly the second).
    enum class Leaves { TappedThenCrossingsEnd, UsedInMidLegAndReplacedAtOnce };
    for (const Leaves leaves : {Leaves::TappedThenCrossingsEnd, Leaves::UsedInMidLegAndReplacedAtOnce}) {
        SCOPED_TRACE(static_cast<int>(leaves));
        popups.clear();
        const Ref<BonusView> first = Announce("chip");
        ASSERT_TRUE(first);
        // A leg of "chip" lasts 2 seconds, so after 1.3 the view is in mid-leg and has turned by
        // about 94 degrees, far from the state of a fresh one.
        Seconds(1.3f);
        if (leaves == Leaves::TappedThenCrossingsEnd) {
            Press(first);
            ASSERT_EQ(popups.size(), 1u);
            // 1.3 seconds, the press and these 5 add up to about 6.4, past the 6 of the whole
            // flight.
            Seconds(5.0f);
            ASSERT_TRUE(Gone(first));
        } else {
            // No frame runs between this use and the next announcement, so anything still
            // scheduled for the first flight finds the view already flying another bonus.
            game.Dispatch(Orvel::Core::State::Events::UseBonusEvent(ConnectorHarness::Token, BoostType::PowerUp, 60, 2, "u"));
            ASSERT_TRUE(Gone(first));
        }
        EXPECT_NE(first->Rect().LocalRotation(), 0.0f) << "the first one was left turned";

        popups.clear();
        const Ref<BonusView> next = Announce("flash");
        ASSERT_TRUE(next);
        // Compares which object is referred to, since the view now shows a different bonus. With
        // this one taken back, no spare is left.
        EXPECT_EQ(next.Identity(), first.Identity()) << "the view is used again";
        EXPECT_EQ(setup->SpareViews(), 0u);

        // As a view fresh from the template, but for where its flight puts it.
        GameObject& scratch = runtime.ActiveScene().CreateRoot("Scratch");
        const BonusView& fresh = Assets::Gameplay::MakeFlyingBonusTemplate().Instantiate(scratch);
        const auto& a = next->Rect();
        const auto& b = fresh.Rect();
        EXPECT_EQ(a.LocalRotation(), b.LocalRotation());
        EXPECT_EQ(a.LocalScale().x, b.LocalScale().x);
        EXPECT_EQ(a.SizeDelta().x, b.SizeDelta().x);
        EXPECT_EQ(a.SizeDelta().y, b.SizeDelta().y);
        EXPECT_EQ(a.Pivot().x, b.Pivot().x);
        EXPECT_EQ(a.AnchorMin().x, b.AnchorMin().x);
        EXPECT_EQ(a.AnchorMax().y, b.AnchorMax().y);
        EXPECT_TRUE(next->GetGameObject().ActiveSelf());
        // Later siblings are drawn on top, so a reused view has to move to the end and not keep
        // its old place.
        EXPECT_EQ(next->GetGameObject().SiblingIndex(), container->ChildCount() - 1) << "drawn over what came before";
        // The loop below indexes both views by the same number, so the test stops here if their
        // children differ in count.
        ASSERT_EQ(next->GetGameObject().ChildCount(), fresh.GetGameObject().ChildCount());
        for (std::size_t i = 0; i < fresh.GetGameObject().ChildCount(); ++i) {
            EXPECT_EQ(next->GetGameObject().Child(i).ActiveSelf(), fresh.GetGameObject().Child(i).ActiveSelf());
        }
        const auto* icon = next->GetGameObject().Child(1).GetComponent<Platform::UI::Image>();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->GetSprite(), nullptr);
        EXPECT_EQ(icon->GetSprite()->name, "bonus-flash") << "the new bonus's picture";
        EXPECT_EQ(next->ViewModel()->Icon()->name, "bonus-flash");
        // Removes the copy, so the next round starts without it.
        Platform::Engine::Destroy(scratch);

        // It flies the new bonus's own flight from an edge: two crossings of a second, spinning
        // from upright.
        const auto start = next->Rect().Position();
        EXPECT_TRUE(std::fabs(start.x - leftX) < 0.5f || std::fabs(start.x - rightX) < 0.5f);
        EXPECT_GE(start.y, 600.0f);
        EXPECT_LE(start.y, 1300.0f);
        Seconds(0.5f);
        // 72 degrees a second gives 36 after half a second. A view that kept the turn of its first
        // flight would be far outside the margin.
        EXPECT_NEAR(next->Rect().Rotation(), 36.0f, 8.0f);
        const auto mid = next->Rect().Position();
        EXPECT_NEAR(mid.x, (leftX + rightX) / 2.0f, 60.0f) << "half way across after half a leg";

        // One tap, one offer, of the new bonus.
        Press(next);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].Id(), "flash");
        EXPECT_FALSE(next->GetGameObject().ActiveSelf());
        // Half a second, the press and these 1.3 make about 1.87 seconds, just short of the 2 that
        // two crossings take; the next 0.4 go past it.
        Seconds(1.3f);
        EXPECT_FALSE(Gone(next)) << "still on its second crossing";
        Seconds(0.4f);
        EXPECT_TRUE(Gone(next)) << "gone after its own two crossings";
        // Still one popup after the flight has ended, so neither the end nor the reuse offers the
        // bonus again.
        EXPECT_EQ(popups.size(), 1u);
        Seconds(1.0f);
    }
}

TEST_F(FlyingBonusesSetupTest, AnIdWithoutAuthoredFlightIsSkippedWithOneLogLine) {
    Platform::LogCapture log;
    // This id is in neither the configuration nor the flight records. The list stays empty, so the
    // returned reference is empty too.
    EXPECT_FALSE(Announce("comet"));
    EXPECT_TRUE(setup->Bonuses().empty());
    // Not even a hidden view was made, so the record is looked up before any view is created.
    EXPECT_TRUE(container->Children().empty());
    std::size_t told = 0;
    for (const auto& line : log.Lines()) {
        // Counts each line that names the id, so a message repeated on later frames or by a second
        // place would push the total above one.
        told += line.find("comet") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1u);
    Seconds(0.5f);
    EXPECT_TRUE(Announce("chip")) << "later bonuses still fly";
}

} // namespace
