/*
 * Shows ads through a CountdownAdPresenter and follows the overlay it puts into the runtime's
 * persistent scene. The tests move time by running frames, read the countdown from the overlay's
 * children, and check the outcome handed to the callback together with the overlay's removal.
 */
#include "Platform/Ads/CountdownAdPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Platform::Ads::AdMetadata;
using Platform::Ads::AdOutcome;
using Platform::Ads::AdType;
using Platform::Ads::CountdownAdPresenter;
using Platform::Engine::GameObject;

class CountdownAdPresenterTest : public testing::Test {
protected:
    // Destroyed roots are skipped, so an overlay already marked for removal counts as gone even
    // while the scene still lists it. The scene owns the result.
    GameObject* Overlay() {
        for (const auto& root : runtime.PersistentScene().Roots()) {
            if (root->Name() == CountdownAdPresenter::OverlayName && !root->IsDestroyed()) {
                return root.get();
            }
        }
        return nullptr;
    }
    std::string Countdown() {
        // Needs an overlay on screen, as the pointer is used without a check.
        for (const auto& child : Overlay()->Children()) {
            if (child->Name() == "Countdown") {
                return child->GetComponent<Platform::UI::Text>()->GetText();
            }
        }
        return {};
    }
    void Present(AdType type) {
        presenter.Present(AdMetadata{type, "Net A", 1.0, Platform::Ads::PriceAccuracy::Floor},
                          [this](AdOutcome o) { outcome = o; });
    }

    // Declared before the presenter, so it is built first and destroyed last.
    Platform::Engine::Runtime runtime;
    CountdownAdPresenter presenter{2.0f, 1.0f};
    std::optional<AdOutcome> outcome;
};

TEST_F(CountdownAdPresenterTest, ARewardedAdCountsDownOverTheGameAndCompletes) {
    Present(AdType::Rewarded);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Countdown(), "2");
    // Three frames of 0.5 use up 1.5 of the 2.0 seconds. The text still says 1, as a second that
    // has begun counts in full; two more frames pass the end.
    runtime.RunFrames(3, 0.5f);
    EXPECT_EQ(Countdown(), "1");
    EXPECT_FALSE(outcome.has_value());
    runtime.RunFrames(2, 0.5f);
    EXPECT_EQ(outcome, AdOutcome::Completed);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(CountdownAdPresenterTest, TheCloseButtonEndsItEarlyOnce) {
    Present(AdType::Rewarded);
    runtime.RunFrame(0.5f);
    GameObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    Platform::UI::Button* close = nullptr;
    for (const auto& child : overlay->Children()) {
        if (auto* button = child->GetComponent<Platform::UI::Button>()) {
            close = button;
        }
    }
    ASSERT_NE(close, nullptr);
    close->Click();
    EXPECT_EQ(outcome, AdOutcome::ClosedEarly);
    // Another 3.0 seconds, longer than the whole ad: a countdown still running would replace the
    // outcome with Completed.
    runtime.RunFrames(6, 0.5f);
    EXPECT_EQ(outcome, AdOutcome::ClosedEarly);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST(CountdownAdPresenterHeadlessTest, WithoutAnEngineTheAdCompletesAtOnce) {
    std::optional<AdOutcome> outcome;
    // No Runtime exists in this test, so no frames can run: the callback has to be called before
    // Present returns.
    CountdownAdPresenter().Present(AdMetadata{}, [&](AdOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, AdOutcome::Completed);
}

} // namespace
