#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Ads/AdMediation.h"
#include "Platform/Ads/CountdownAdPresenter.h"
#include "Platform/Application/Application.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdl/WindowHost.h"
#include "Platform/UI/Image.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

// A real window on SDL's offscreen video driver: the same loop as on a desktop, with no display.
class WindowHostTest : public HeadlessSdlTest {
protected:
    WindowHostTest() { Log::SetConsoleEnabled(false); }
    ~WindowHostTest() override { Log::SetConsoleEnabled(true); }

    static WindowOptions Options() {
        WindowOptions options;
        options.accelerated = false;
        return options;
    }

    Engine::Runtime runtime;
};

TEST_F(WindowHostTest, FeedsWindowEventsToTheFrameDrawsItAndStopsOnClose) {
    auto& image = runtime.ActiveScene().CreateRoot("box").AddComponent<UI::Image>();
    image.Rect().SetSizeDelta({200.0f, 200.0f});
    image.Rect().SetPosition({540.0f, 960.0f, 0.0f});
    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    WindowHost host(runtime, Options());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // The 540 x 960 window shows the 1080 x 1920 reference area at half size.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.windowID = host.GetWindow().Id();
    press.button.x = 270;
    press.button.y = 480;
    SDL_PushEvent(&press);
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("orvel_window_" + std::to_string(getpid()) + ".png")).string();
    host.RequestScreenshot(shot);
    host.RunFrame(1.0f / 60.0f);

    EXPECT_TRUE(runtime.Input().IsPrimaryHeld());
    EXPECT_EQ(runtime.Input().PointerPosition(), (Engine::Vec2{540.0f, 960.0f}));
    auto picture = Bitmap::LoadPng(shot);
    std::remove(shot.c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), host.GetWindow().GetCanvas().Width());
    EXPECT_EQ(picture->PixelAt(picture->Width() / 2, picture->Height() / 2), (SDL_Color{255, 0, 0, 255}));

    // While the window lives, the game's clipboard is SDL's.
    Application::SetClipboardText("from the game");
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "from the game");
    SDL_free(clipboard);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host.Run();
    EXPECT_TRUE(runtime.QuitRequested());
}

// The layout keeps its proportions in a resized window: scaled to fit, centred, bars beside it.
TEST_F(WindowHostTest, AResizedWindowShowsTheLayoutLetterboxedAndMapsThePointerIntoIt) {
    auto& image = runtime.ActiveScene().CreateRoot("box").AddComponent<UI::Image>();
    image.Rect().SetSizeDelta({1080.0f, 1920.0f});
    image.Rect().SetPosition({540.0f, 960.0f, 0.0f});
    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    WindowHost host(runtime, Options());
    SDL_SetWindowSize(host.GetWindow().Handle(), 960, 540);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.windowID = host.GetWindow().Id();
    // The reference area is 540 tall here, 303.75 wide, from x = 328.125: its top right corner.
    press.button.x = 631;
    press.button.y = 0;
    SDL_PushEvent(&press);
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("orvel_resized_" + std::to_string(getpid()) + ".png")).string();
    host.RequestScreenshot(shot);
    host.RunFrame(1.0f / 60.0f);

    EXPECT_NEAR(runtime.Input().PointerPosition().x, 1080.0f, 4.0f);
    EXPECT_NEAR(runtime.Input().PointerPosition().y, 1920.0f, 4.0f);
    auto picture = Bitmap::LoadPng(shot);
    std::remove(shot.c_str());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 960);
    ASSERT_EQ(picture->Height(), 540);
    EXPECT_EQ(picture->PixelAt(480, 270), (SDL_Color{255, 0, 0, 255}));
    EXPECT_EQ(picture->PixelAt(340, 10), (SDL_Color{255, 0, 0, 255}));
    EXPECT_NE(picture->PixelAt(310, 270), (SDL_Color{255, 0, 0, 255}));
    EXPECT_NE(picture->PixelAt(650, 270), (SDL_Color{255, 0, 0, 255}));
}

// The window opened at 540 x 960 whatever the display: on a 480 x 700 one it began at (-30, -130).
TEST(FitWindowTest, AWindowTooLargeForTheDisplayShrinksInProportionAndIsCentredUnderItsTitleBar) {
    struct Case {
        SDL_Rect usable;
        SDL_Rect placed;
    };
    const Case cases[] = {
        {{0, 0, 480, 700}, {52, 32, 375, 668}},
        {{0, 0, 1920, 1040}, {690, 56, 540, 960}},
        {{1920, 24, 1080, 1896}, {2190, 508, 540, 960}},
        {{0, 0, 2000, 400}, {896, 32, 207, 368}},
        {{0, 0, 540, 992}, {0, 32, 540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.usable.w) + " x " + std::to_string(c.usable.h));
        const SDL_Rect placed = FitWindow(540, 960, c.usable);
        EXPECT_EQ(placed.x, c.placed.x);
        EXPECT_EQ(placed.y, c.placed.y);
        EXPECT_EQ(placed.w, c.placed.w);
        EXPECT_EQ(placed.h, c.placed.h);
        EXPECT_LE(placed.x + placed.w, c.usable.x + c.usable.w);
        EXPECT_LE(placed.y + placed.h, c.usable.y + c.usable.h);
    }
    const SDL_Rect tiny = FitWindow(540, 960, {0, 0, 0, 0});
    EXPECT_GE(tiny.w, 1);
    EXPECT_GE(tiny.h, 1);
}

// A click at a point of the 1080 x 1920 reference area, through the 540 x 960 window.
void Click(const WindowHost& host, float worldX, float worldY) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.windowID = const_cast<WindowHost&>(host).GetWindow().Id();
        event.button.x = static_cast<int>(worldX / 2.0f);
        event.button.y = static_cast<int>((1920.0f - worldY) / 2.0f);
        SDL_PushEvent(&event);
    }
}

bool OverlayShown(Engine::Runtime& runtime) {
    for (const auto& root : runtime.PersistentScene().Roots()) {
        if (root->Name() == Ads::CountdownAdPresenter::OverlayName && !root->IsDestroyRequested()) {
            return true;
        }
    }
    return false;
}

TEST_F(WindowHostTest, InTheWindowAnAdvertisementIsACountdownThePlayerCanCloseAndHeadlessItCompletesAtOnce) {
    using Ads::AdOutcome;
    Ads::AdMediation::Instance().Reset();
    std::vector<AdOutcome> outcomes;
    const Ads::AdMetadata rewarded{Ads::AdType::Rewarded, "Local Network", 2.0, Ads::PriceAccuracy::Floor};
    {
        WindowOptions exact = Options(); // 540 x 960, as Click counts
        exact.fitToDisplay = false;
        WindowHost host(runtime, exact);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Ads::AdMediation::Instance().Presenter().Present(rewarded, [&](AdOutcome o) { outcomes.push_back(o); });
        EXPECT_TRUE(outcomes.empty()) << "nothing is decided before the player sees it";
        for (int i = 0; i < 60; ++i) {
            host.RunFrame(1.0f / 60.0f);
        }
        EXPECT_TRUE(OverlayShown(runtime));
        EXPECT_TRUE(outcomes.empty());
        // The close button, at the lower middle of the overlay.
        Click(host, 540.0f, 0.185f * 1920.0f);
        host.RunFrame(1.0f / 60.0f);
        host.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::ClosedEarly});
        EXPECT_FALSE(OverlayShown(runtime));

        // Left to run, it completes.
        Ads::AdMediation::Instance().Presenter().Present(rewarded, [&](AdOutcome o) { outcomes.push_back(o); });
        for (int i = 0; i < 6 * 60 && outcomes.size() < 2; ++i) {
            host.RunFrame(1.0f / 60.0f);
        }
        EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::ClosedEarly, AdOutcome::Completed}));
    }
    // Without the window, the scripted presenter again.
    outcomes.clear();
    Ads::AdMediation::Instance().Presenter().Present(rewarded, [&](AdOutcome o) { outcomes.push_back(o); });
    EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Completed});
    EXPECT_FALSE(OverlayShown(runtime));
    Ads::AdMediation::Instance().Reset();
}

} // namespace
} // namespace Platform::Sdl
