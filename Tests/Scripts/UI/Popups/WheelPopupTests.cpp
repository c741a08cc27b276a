/*
 * Drives the prize wheel popup frame by frame and checks its target angles, its labels, the lock
 * on its spin buttons and the end of a turn. A tap on a spin button raises SpinEvent with a
 * currency and locks the buttons; the test then plays the answer by calling Spin on the view model
 * with a prize index. The wheel turns to that prize, rests, and only then raises EndSpinEvent and
 * brings the buttons back. The fixture records both events in lists. Turns run on the shared tween
 * manager, which is cleared around each fixture test.
 */
#include "Assets/Scenes/Popups/PlayPopupsLayout.h"
#include "PopupTestScene.h"
#include "Platform/Tween/TweenManager.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace PopupTestSupport;
using namespace UI::Popups;
using Platform::Engine::GameObject;
using Currency = Orvel::Core::State::Data::Currency;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Each prize's id equals its index, so the number given to Spin and the one reported at the end
// can be compared directly. Six prizes make sectors of 60 degrees.
Configs::SetOfWheelRewards SixPrizes() {
    Configs::SetOfWheelRewards prizes;
    for (std::int32_t id = 0; id < 6; ++id) {
        prizes.Rewards.push_back({id, nullptr, "prize " + std::to_string(id)});
    }
    return prizes;
}

class WheelPopupTest : public PopupSceneFixture {
protected:
    WheelPopupTest() {
        // The tween manager is shared by the whole process, so tweens left by another test would
        // otherwise run on this test's frames.
        Platform::Tween::TweenManager::Main().KillAll();
        spins = wheel.SpinEvent().Subscribe([this](const Currency& currency) { asked.push_back(currency); });
        ends = wheel.EndSpinEvent().Subscribe([this](const std::int32_t& reward) { ended.push_back(reward); });
    }
    // Runs before the members and the base are destroyed, so the tweens are dropped while the
    // wheel still exists.
    ~WheelPopupTest() override { Platform::Tween::TweenManager::Main().KillAll(); }

    GameObject& Part(const std::string& path) { return ChildAt(wheel.GetGameObject(), "Panel/" + path); }
    Platform::UI::Button& Button(const std::string& path) { return *Part(path).GetComponent<Platform::UI::Button>(); }
    float Angle() { return Part("Wheel").Rect().LocalRotation(); }
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 5.1 seconds are 306 frames.
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    GameObject& parent = runtime.ActiveScene().CreateRoot("Popups");
    WheelPopup& wheel = Assets::Scenes::Popups::BuildWheelPopup(parent, SixPrizes());
    std::shared_ptr<WheelPopupViewModel> vm = std::make_shared<WheelPopupViewModel>();
    std::vector<Currency> asked;
    std::vector<std::int32_t> ended;
    Common::Utils::DisposablePtr spins;
    Common::Utils::DisposablePtr ends;
};

} // namespace

TEST(WheelPopupAngleTest, ThePrizeAngleIsWholeTurnsThenTheTruncatedSector) {
    struct Case {
        std::int32_t rewards, turns, reward;
        float angle;
    };
    // The angle is minus the added turns times 360, minus the truncated share of the sectors from
    // the prize to the end. For 7 sectors, 5 turns and prize 1 that is 1800 plus 6 * 360 / 7 =
    // 308, so -2108. Prize 0 leaves all sectors, a full extra turn, hence -2160 for 5 turns.
    const std::vector<Case> cases = {
        {6, 5, 0, -2160.0f},  // a whole number of turns, one more than the added turns
        {6, 5, 2, -2040.0f},
        {6, 5, 5, -1860.0f},
        {7, 5, 1, -2108.0f},  // 2160 / 7 truncates to 308
        {1, 0, 0, -360.0f},
        {8, 5, 7, -1845.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WheelPopup::TargetAngle(c.rewards, c.turns, c.reward), c.angle)
            << c.rewards << " sectors, prize " << c.reward;
    }
}

TEST_F(WheelPopupTest, EveryLabelReadsUprightAtRestAndAnAmountIsAddedUnderItsPrizeForOneShowing) {
    // The list is shorter than the six prizes: prize 0 has an explicit empty amount, prize 1 has
    // 1234, and the others have no entry.
    wheel.Show(std::make_shared<WheelPopupViewModel>(std::vector<std::optional<double>>{std::nullopt, 1234.0}));
    for (int p = 0; p < 6; ++p) {
        auto& label = Part("Wheel/Sector-" + std::to_string(p) + "/Label");
        EXPECT_FALSE(WheelPopup::ReadsUpsideDown(label.Rect().Rotation())) << "prize " << p;
    }
    auto text = [this](int p) {
        return Part("Wheel/Sector-" + std::to_string(p) + "/Label").GetComponent<Platform::UI::Text>()->GetText();
    };
    EXPECT_EQ(text(0), "prize 0");
    EXPECT_EQ(text(1), "prize 1\n" + UI::Utils::LargeNumberFormatter::FormatNumber(1234.0));
    Tap(Button("CloseButton"));
    wheel.Show(std::make_shared<WheelPopupViewModel>());
    EXPECT_EQ(text(1), "prize 1") << "the amount of an earlier showing goes";
}

// Whole turns are dropped first: -2160 is six turns and reads as 0, while -1980 is five and a half
// and reads as 180. A quarter turn exactly, -90, still counts as upright.
TEST(WheelPopupLabelTest, ALabelReadsUpsideDownOnlyWhenTurnedBeyondAQuarterEitherWay) {
    EXPECT_FALSE(WheelPopup::ReadsUpsideDown(0.0f));
    EXPECT_FALSE(WheelPopup::ReadsUpsideDown(-90.0f));
    EXPECT_FALSE(WheelPopup::ReadsUpsideDown(-2160.0f));
    EXPECT_FALSE(WheelPopup::ReadsUpsideDown(315.0f));
    EXPECT_TRUE(WheelPopup::ReadsUpsideDown(-135.0f));
    EXPECT_TRUE(WheelPopup::ReadsUpsideDown(180.0f));
    EXPECT_TRUE(WheelPopup::ReadsUpsideDown(-1980.0f));
}

TEST_F(WheelPopupTest, ASpinTapIsTakenOnceUntilItsOutcome) {
    wheel.Show(vm);
    Tap(Button("ButtonsPanel/SpinForGemsButton"));
    Tap(Button("ButtonsPanel/SpinForGemsButton"));
    Tap(Button("ButtonsPanel/SpinForAdsButton"));
    // The first tap locks both buttons, so neither the repeated gems tap nor the ads tap asks
    // again.
    EXPECT_EQ(asked, std::vector<Currency>{Currency::Gems});
    EXPECT_TRUE(wheel.SpinPending());

    // An outcome about an earlier showing changes nothing; one about this showing frees the buttons.
    wheel.ReleaseSpin(wheel.Showing() - 1);
    Tap(Button("ButtonsPanel/SpinForAdsButton"));
    EXPECT_EQ(asked.size(), 1u);
    wheel.ReleaseSpin(wheel.Showing());
    Tap(Button("ButtonsPanel/SpinForAdsButton"));
    EXPECT_EQ(asked, (std::vector<Currency>{Currency::Gems, Currency::Ads}));

    // A new showing starts with live buttons.
    wheel.HideForce();
    wheel.Show(std::make_shared<WheelPopupViewModel>());
    EXPECT_FALSE(wheel.SpinPending());
    Tap(Button("ButtonsPanel/SpinForGemsButton"));
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(WheelPopupTest, TheAnswerTurnsTheWheelToItsPrizeThenRestsBeforeTheEnd) {
    wheel.Show(vm);
    Tap(Button("ButtonsPanel/SpinForGemsButton"));
    vm->Spin(2);
    runtime.RunFrames(1, Frame);
    EXPECT_FALSE(Part("ButtonsPanel").ActiveSelf());
    Seconds(5.1f);
    // Prize 2 of six lies at -1800 - 240. The turn is over, but the end is not announced until the
    // rest has passed.
    EXPECT_FLOAT_EQ(Angle(), -2040.0f);
    EXPECT_TRUE(ended.empty());
    EXPECT_FALSE(Part("ButtonsPanel").ActiveSelf());
    Seconds(1.0f);
    EXPECT_EQ(ended, std::vector<std::int32_t>{2});
    EXPECT_TRUE(Part("ButtonsPanel").ActiveSelf());
    EXPECT_FALSE(wheel.SpinPending());

    // The next spin starts where this one stopped and ends on its own absolute angle.
    Tap(Button("ButtonsPanel/SpinForAdsButton"));
    vm->Spin(0);
    Seconds(2.5f);
    // Half way through six whole turns and a third from where the wheel stood (120 degrees).
    EXPECT_NEAR(Angle(), (120.0f - 2160.0f) / 2.0f, 30.0f);
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(Angle(), -2160.0f);
    EXPECT_EQ(ended, (std::vector<std::int32_t>{2, 0}));
}

TEST_F(WheelPopupTest, ATurnFinishesUnseenAfterAHideAndItsEndReachesNobodyOfThatShowing) {
    wheel.Show(vm);
    bool presenterHeard = false;
    // Tied to the wheel with AddTo, so the subscription ends with the showing and the flag must
    // stay false after the hide.
    Utils::MVVM::MVVMExtensions::AddTo(wheel.EndSpinEvent().Subscribe([&](const std::int32_t&) { presenterHeard = true; }),
                                       wheel);
    vm->Spin(5);
    Seconds(1.0f);
    wheel.HideForce();
    // With the second before the hide this makes seven seconds, enough for the turn and its rest.
    Seconds(6.0f);
    // Five turns and one sector of 60 degrees: the turn went on to its end while the popup was
    // hidden.
    EXPECT_FLOAT_EQ(Angle(), -1860.0f);
    EXPECT_FALSE(presenterHeard);
}
