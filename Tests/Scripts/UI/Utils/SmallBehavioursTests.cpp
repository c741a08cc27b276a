/*
 * Attaches small UI components to one scene object and checks them frame by frame: a shake, a
 * highlight, a child that stays upright, a marker that draws random points and a pair of links.
 * The fixture owns the runtime and advances it in steps of a sixtieth of a second. Shake and
 * rotation run on the main tween manager, which outlives a single test, so it is emptied before
 * and after each one.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Support/RecordingDesktop.h"

#include "Platform/Application/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/Utils/ButtonHighlight.h"
#include "Scripts/UI/Utils/DoNotRotatateWithParent.h"
#include "Scripts/UI/Utils/FlyingBonusPanelMarker.h"
#include "Scripts/UI/Utils/SettingsButton.h"
#include "Scripts/UI/Utils/ShakeAnimation.h"

namespace UI::Utils {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vec3;

class SmallBehavioursTest : public ::testing::Test {
protected:
    SmallBehavioursTest() : object(runtime.ActiveScene().CreateRoot("object")) {
        Platform::Log::SetConsoleEnabled(false);
        // A tween left by an earlier test would spoil the ActiveCount checks, which expect exactly
        // 0 and then 1.
        Platform::Tween::TweenManager::Main().KillAll();
        object.Rect().SetSizeDelta({100.0f, 100.0f});
    }
    ~SmallBehavioursTest() override {
        Platform::Tween::TweenManager::Main().KillAll();
        Platform::Log::SetConsoleEnabled(true);
    }
    void Frames(int count) { runtime.RunFrames(count, 1.0f / 60.0f); }

    // Declared before the object reference, which the constructor initialises from this runtime's
    // scene.
    Platform::Engine::Runtime runtime;
    GameObject& object;
};

TEST_F(SmallBehavioursTest, AShakeRunsOnceWhateverTheStartsAndStopsBackAtRest) {
    GameObject& icon = object.CreateChild("icon");
    icon.Rect().SetAnchoredPosition({7.0f, -3.0f});
    // Taken after the anchored position is set, so it is the offset place the icon has to return
    // to, not the origin.
    const Vec3 rest = icon.Rect().LocalPosition();
    auto& image = icon.AddComponent<Platform::UI::Image>();
    auto& shake = object.AddComponent<ShakeAnimation>();
    shake.SetImageToShake(Platform::Engine::Ref<Platform::UI::Image>(image));

    // Stopping a shake that was never started has to be harmless and must not create a tween.
    shake.StopShaking();
    EXPECT_FALSE(shake.IsOn());
    EXPECT_EQ(Platform::Tween::TweenManager::Main().ActiveCount(), 0u);

    shake.StartShaking();
    // The handle is kept to show that a second start leaves the same tween running, and to
    // question that tween after it was stopped.
    const auto first = shake.RunningShake();
    shake.StartShaking();
    EXPECT_TRUE(shake.IsOn());
    EXPECT_EQ(shake.RunningShake(), first);
    EXPECT_EQ(Platform::Tween::TweenManager::Main().ActiveCount(), 1u);
    EXPECT_TRUE(first->IsInfinite());
    EXPECT_EQ(first->GetEase(), Platform::Tween::Ease::Linear);
    // 75 frames at 60 a second are 1.25 seconds.
    Frames(75);
    EXPECT_TRUE(first->IsActive()) << "still shaking after several cycles";
    EXPECT_NE(icon.Rect().LocalPosition(), rest) << "the image moves";

    shake.StopShaking();
    EXPECT_FALSE(shake.IsOn());
    EXPECT_FALSE(first->IsActive());
    // Stopping kills the tween instead of completing it; an infinite one has no end to jump to.
    EXPECT_FALSE(first->IsCompleted());
    EXPECT_EQ(icon.Rect().LocalPosition(), rest) << "stopped mid-cycle, the image is back at rest";
    // Further frames would reveal a tween that still moved the icon after the stop.
    Frames(3);
    EXPECT_EQ(icon.Rect().LocalPosition(), rest);

    shake.StartShaking();
    const auto second = shake.RunningShake();
    // The frames that follow give the destruction time to take effect. The fixture's object
    // reference must not be used from here on; the destructor touches only the tweens and the log.
    Platform::Engine::Destroy(object);
    Frames(2);
    EXPECT_FALSE(second->IsActive()) << "the shake ends with its object";
}

TEST_F(SmallBehavioursTest, AHighlightSwitchesOnlyTheAlphaAndStartsAsShown) {
    auto& image = object.AddComponent<Platform::UI::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    auto& highlight = object.AddComponent<ButtonHighlight>();
    EXPECT_TRUE(highlight.IsOn());

    // The highlight starts counted as on, so this call changes nothing and the half-transparent
    // 0.5 survives.
    highlight.TurnOn();
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f) << "already counted as shown";
    // Construct switches the highlight off: alpha drops to 0 and the other channels stay.
    highlight.Construct();
    EXPECT_FALSE(highlight.IsOn());
    EXPECT_EQ(image.GetColor(), (Platform::Engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    highlight.TurnOff();
    EXPECT_FALSE(highlight.IsOn());
    highlight.TurnOn();
    EXPECT_TRUE(highlight.IsOn());
    // Switching on sets full opacity and does not restore the 0.5 the image began with.
    EXPECT_EQ(image.GetColor(), (Platform::Engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(SmallBehavioursTest, AnUprightChildStaysUprightWhileItsParentTurns) {
    GameObject& child = object.CreateChild("upright");
    child.AddComponent<DoNotRotatateWithParent>();
    Platform::Tween::RotateTo(object.Rect(), Vec3{0.0f, 0.0f, 90.0f}, 0.5f);
    // Half a second is 30 frames, so 40 cover the whole turn and some rest after it. Checking
    // after each frame catches a child that lags behind and is only corrected later.
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(child.Rect().Rotation(), 0.0f) << "frame " << frame;
    }
    // Proves that the parent did turn; otherwise the checks in the loop would hold with nothing
    // happening.
    EXPECT_FLOAT_EQ(object.Rect().Rotation(), 90.0f);
}

TEST_F(SmallBehavioursTest, AMarkerPicksPointsOnItsVerticalLine) {
    // The z of 7 is there to be ignored: x comes from the object, y from the range, and z is
    // expected to be 0.
    object.Rect().SetPosition({-60.0f, 500.0f, 7.0f});
    auto& marker = object.AddComponent<FlyingBonusPanelMarker>();
    marker.MinPosY = 200.0f;
    marker.MaxPosY = 800.0f;
    bool sawDifferent = false;
    std::optional<float> firstY;
    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 point = marker.GetRandom();
        EXPECT_FLOAT_EQ(point.x, -60.0f);
        EXPECT_GE(point.y, 200.0f);
        EXPECT_LE(point.y, 800.0f);
        EXPECT_EQ(point.z, 0.0f);
        // Compares later draws with the first one. On the first draw firstY is empty, so nothing
        // is compared.
        sawDifferent = sawDifferent || (firstY && *firstY != point.y);
        // Stores the first draw and keeps it: value_or returns the held value once there is one.
        firstY = firstY.value_or(point.y);
    }
    EXPECT_TRUE(sawDifferent);
}


TEST_F(SmallBehavioursTest, TheSettingsLinksOpenTheirOwnAddressesAndOnlyWebOnes) {
    auto& settings = object.AddComponent<SettingsButton>();
    settings.TGlink = "https://t.example.org/orvel";
    // A link with a file scheme is to open nothing, so the first OpenVossa call leaves no entry in
    // the record.
    settings.VossaLink = "file:///etc/passwd";
    // Created before the first link is opened so that it can collect what the desktop is asked to
    // open.
    Tests::Support::RecordingDesktop recorder;
    settings.OpenTG();
    settings.OpenVossa();
    settings.VossaLink = "https://vossa.example.org/";
    settings.OpenVossa();
    EXPECT_EQ(recorder.opened, (std::vector<std::string>{"https://t.example.org/orvel", "https://vossa.example.org/"}));
}

} // namespace
} // namespace UI::Utils
