#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Ads/AdMediation.h"
#include "Platform/Ads/CountdownAdPresenter.h"
#include "Platform/Application/Application.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdl/WindowHost.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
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
        // Asks for no accelerated renderer, so the window does not depend on a graphics device.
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
    // At scale 0.5, pixel (270, 480) is world x 270 / 0.5 = 540 and y 1920 - 480 / 0.5 = 960, the
    // box's position.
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
    // The file goes before the assertion, which would leave the function early on a failed load
    // and keep it on disk.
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
    // Run returns only once a quit is seen, so the event has to be queued first or this call would
    // block.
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

// A window shows a new frame only when something visible changed: a still scene costs no
// repaint, while a text change, a running tween and a resize each do.
class WindowShowingTest : public WindowHostTest {
protected:
    WindowShowingTest() {
        box.Rect().SetSizeDelta({200.0f, 200.0f});
        box.AddComponent<UI::Image>().SetColor({0.2f, 0.6f, 1.0f, 1.0f});
        label.Rect().SetSizeDelta({600.0f, 100.0f});
        label.AddComponent<UI::Text>().SetText("100");
        Tween::TweenManager::Main().KillAll();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Settle();
    }
    ~WindowShowingTest() override { Tween::TweenManager::Main().KillAll(); }

    // Frames until the window's own start-up events are served and the first frame is shown.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            host.RunFrame(1.0f / 60.0f);
        }
    }
    std::uint64_t ShownOver(int frames) {
        const std::uint64_t before = host.PresentedFrames();
        for (int i = 0; i < frames; ++i) {
            host.RunFrame(1.0f / 60.0f);
        }
        return host.PresentedFrames() - before;
    }

    Engine::GameObject& box = runtime.ActiveScene().CreateRoot("box");
    Engine::GameObject& label = runtime.ActiveScene().CreateRoot("label");
    WindowHost host{runtime, Options()};
};

TEST_F(WindowShowingTest, AStillSceneShowsNothingNewAndSettingTheSameValuesChangesNothing) {
    EXPECT_GT(host.PresentedFrames(), 0u);
    EXPECT_EQ(ShownOver(30), 0u);

    box.Rect().SetSizeDelta({200.0f, 200.0f});
    box.GetComponent<UI::Image>()->SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    label.GetComponent<UI::Text>()->SetText("100");
    label.SetActive(true);
    EXPECT_EQ(ShownOver(10), 0u);
}

TEST_F(WindowShowingTest, EachVisibleChangeShowsOneFrameAndAnInvisibleOneNone) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a text", [&] { label.GetComponent<UI::Text>()->SetText("200"); }},
        {"a colour", [&] { box.GetComponent<UI::Image>()->SetColor({1.0f, 0.0f, 0.0f, 1.0f}); }},
        {"a position", [&] { box.Rect().SetAnchoredPosition({40.0f, 0.0f}); }},
        {"a scale", [&] { box.Rect().SetLocalScale({2.0f, 2.0f, 1.0f}); }},
        {"the order of roots", [&] { label.SetSortOrder(-1); }},
        {"activity", [&] { label.SetActive(false); }},
        {"a new object", [&] { box.CreateChild("child").AddComponent<UI::Image>(); }},
        {"a destroyed object", [&] { runtime.Destroy(box); }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        item.change();
        EXPECT_EQ(ShownOver(5), 1u);
    }
    // A change that leaves every pixel as it was: objects without graphics.
    runtime.ActiveScene().CreateRoot("empty").CreateChild("inside");
    EXPECT_EQ(ShownOver(5), 0u);
}

// Only the part that differs is painted again; the shown frame must equal one drawn whole.
TEST_F(WindowShowingTest, APartlyRepaintedFrameEqualsOneDrawnWhole) {
    // An opaque picture over the whole screen hides what is under it (which is then not painted
    // again), a picture with holes over part of it does not, and a stretched one is painted whole.
    auto picture = [](std::string path) {
        auto texture = std::make_shared<UI::Texture>(UI::Texture{std::move(path), 64, 64});
        return std::make_shared<UI::Sprite>(UI::Sprite{"picture", texture, {}, {}});
    };
    auto& hidden = runtime.ActiveScene().CreateRoot("hidden").AddComponent<UI::Image>();
    hidden.SetColor({1.0f, 1.0f, 0.0f, 0.5f});
    hidden.Rect().SetSizeDelta({1080.0f, 1920.0f});
    hidden.Rect().SetAnchoredPosition({540.0f, 960.0f});
    hidden.Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // Opaque and at the size it is drawn, as the game's rasterized art is.
    const Canvas& window = host.GetWindow().GetCanvas();
    auto opaque = Bitmap::Blank(window.Width(), window.Height());
    SDL_FillRect(opaque->Surface(), nullptr, SDL_MapRGBA(opaque->Surface()->format, 77, 51, 102, 255));
    host.Sprites().Put("backdrop", opaque);
    auto& backdrop = runtime.ActiveScene().CreateRoot("backdrop").AddComponent<UI::Image>();
    backdrop.SetSprite(std::make_shared<UI::Sprite>(UI::Sprite{
        "backdrop", std::make_shared<UI::Texture>(UI::Texture{"backdrop", window.Width(), window.Height()}), {}, {}}));
    backdrop.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop.Rect().SetSizeDelta({0.0f, 0.0f});
    auto& ring = runtime.ActiveScene().CreateRoot("ring").AddComponent<UI::Image>();
    ring.SetSprite(picture("shape:ring:12"));
    ring.Rect().SetSizeDelta({700.0f, 700.0f});
    for (auto* root : {&hidden.GetGameObject(), &backdrop.GetGameObject(), &ring.GetGameObject()}) {
        root->SetSortOrder(-1);
    }
    for (int i = 0; i < 6; ++i) {
        auto& tile = runtime.ActiveScene().CreateRoot("tile").AddComponent<UI::Image>();
        tile.Rect().SetSizeDelta({300.0f, 300.0f});
        tile.Rect().SetAnchoredPosition({-300.0f + 120.0f * static_cast<float>(i), -400.0f + 90.0f * static_cast<float>(i)});
        tile.Rect().SetLocalRotation(i % 2 == 0 ? 0.0f : 20.0f);
        tile.SetColor({0.1f * static_cast<float>(i), 0.5f, 1.0f - 0.1f * static_cast<float>(i), 0.7f});
    }
    ShownOver(1);
    Canvas& shown = host.GetWindow().GetCanvas();
    const std::int64_t whole = static_cast<std::int64_t>(shown.Width()) * shown.Height();
    box.Rect().SetAnchoredPosition({-150.0f, -300.0f});
    label.GetComponent<UI::Text>()->SetText("123456");
    ASSERT_EQ(ShownOver(1), 1u);
    EXPECT_LT(shown.RepaintedPixels(), whole / 2);

    auto offscreen = Canvas::Offscreen(shown.Width(), shown.Height());
    SpriteLibrary sprites;
    sprites.Put("backdrop", opaque);
    TextRasterizer texts;
    SceneRenderer(*offscreen, sprites, texts).Draw(runtime);
    auto expected = offscreen->Capture();
    auto actual = shown.Capture();
    int differing = 0;
    for (int y = 0; y < expected->Height(); ++y) {
        for (int x = 0; x < expected->Width(); ++x) {
            // The window is opaque; the offscreen surface keeps an alpha of its own.
            const SDL_Color want = expected->PixelAt(x, y);
            const SDL_Color got = actual->PixelAt(x, y);
            differing += want.r == got.r && want.g == got.g && want.b == got.b ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A field of cells whose icons shake every frame, each with a badge reaching into the next
// cell, under a moving hand and over a text that changes now and then: the still layers come
// from the underlay and the moving ones are drawn over them, and every frame shown must equal
// one drawn whole, through the frames where calls join the still ones and leave them again.
TEST_F(WindowShowingTest, PartsMovingEveryFrameOverStillLayersShowAsAFrameDrawnWhole) {
    auto sprite = [](std::string path) {
        auto texture = std::make_shared<UI::Texture>(UI::Texture{std::move(path), 64, 64});
        return std::make_shared<UI::Sprite>(UI::Sprite{"picture", texture, {}, {}});
    };
    // The icons' picture has a clear margin, so that their blits touch less than their rectangle.
    auto dot = Bitmap::Blank(64, 64);
    for (int y = 14; y < 50; ++y) {
        for (int x = 10 + y % 7; x < 54 - y % 5; ++x) {
            dot->SetPixel(x, y, SDL_Color{static_cast<Uint8>(x * 4), 120, static_cast<Uint8>(y * 4), 200});
        }
    }
    host.Sprites().Put("dot", dot);
    auto& counter = runtime.ActiveScene().CreateRoot("counter").AddComponent<UI::Text>();
    counter.Rect().SetSizeDelta({600.0f, 120.0f});
    counter.Rect().SetAnchoredPosition({0.0f, 560.0f});
    counter.SetText("1");
    std::vector<Engine::RectTransform*> icons;
    for (int i = 0; i < 8; ++i) {
        auto& cell = runtime.ActiveScene().CreateRoot("cell");
        cell.Rect().SetSizeDelta({161.0f, 163.0f});
        cell.Rect().SetAnchoredPosition({-360.0f + 183.0f * static_cast<float>(i % 4),
                                         200.0f - 185.0f * static_cast<float>(i / 4)});
        auto& frame = cell.AddComponent<UI::Image>();
        frame.SetSprite(sprite("shape:rounded:12"));
        frame.SetColor({0.3f, 0.9f, 0.4f, 1.0f});
        auto& glow = cell.CreateChild("glow").AddComponent<UI::Image>();
        glow.Rect().SetSizeDelta({161.0f, 163.0f});
        glow.SetColor({0.5f, 1.0f, 0.3f, 0.12f});
        auto& icon = cell.CreateChild("icon").AddComponent<UI::Image>();
        icon.SetSprite(sprite(i % 2 == 0 ? "dot" : "shape:circle"));
        icon.Rect().SetSizeDelta({150.0f, 150.0f});
        icons.push_back(&icon.Rect());
        auto& badge = cell.CreateChild("badge").AddComponent<UI::Text>();
        badge.Rect().SetSizeDelta({120.0f, 44.0f});
        badge.Rect().SetAnchoredPosition({70.0f, -60.0f});
        badge.SetText(std::to_string(i + 3));
        badge.SetOutline({0.1f, 0.1f, 0.2f, 1.0f}, 3.0f);
        badge.SetShadow({0.0f, 0.0f, 0.0f, 0.45f}, {2.0f, -3.0f});
    }
    auto& hand = runtime.ActiveScene().CreateRoot("hand").AddComponent<UI::Image>();
    hand.SetSprite(sprite("shape:ring:10"));
    hand.Rect().SetSizeDelta({130.0f, 130.0f});
    hand.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    ShownOver(1);

    Canvas& shown = host.GetWindow().GetCanvas();
    auto differing = [&] {
        auto offscreen = Canvas::Offscreen(shown.Width(), shown.Height());
        SpriteLibrary sprites;
        sprites.Put("dot", dot);
        TextRasterizer texts;
        SceneRenderer(*offscreen, sprites, texts).Draw(runtime);
        const auto expected = offscreen->Capture();
        const auto actual = shown.Capture();
        int count = 0;
        for (int y = 0; y < expected->Height(); ++y) {
            for (int x = 0; x < expected->Width(); ++x) {
                const SDL_Color want = expected->PixelAt(x, y);
                const SDL_Color got = actual->PixelAt(x, y);
                // Tints that stay are baked into textures of their own after half a second: SDL's
                // plain blend of those rounds a channel up to 2 apart from its tinted blend.
                const auto near = [](Uint8 a, Uint8 b) { return std::abs(a - b) <= 2; };
                count += near(want.r, got.r) && near(want.g, got.g) && near(want.b, got.b) ? 0 : 1;
            }
        }
        return count;
    };
    const std::int64_t whole = static_cast<std::int64_t>(shown.Width()) * shown.Height();
    for (int frame = 1; frame <= 170; ++frame) {
        // Half the icons shake by fractions of a pixel; the others stop after a while and stay.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (i % 2 == 0 || frame < 40) {
                const float phase = static_cast<float>(frame * 7 + static_cast<int>(i) * 3);
                icons[i]->SetAnchoredPosition({std::sin(phase) * 19.3f, std::cos(phase * 1.3f) * 9.7f});
            }
        }
        hand.Rect().SetAnchoredPosition(
            {-300.0f + 4.1f * static_cast<float>(frame), 600.0f - 5.3f * static_cast<float>(frame)});
        // Once early, and once after it has stood still long enough to join the still layers.
        if (frame == 45 || frame == 150) {
            counter.SetText(std::to_string(frame));
        }
        ASSERT_EQ(ShownOver(1), 1u);
        EXPECT_LT(shown.RepaintedPixels(), whole / 2) << "frame " << frame;
        if (frame % 10 == 0 || frame == 45 || frame == 46 || frame == 151) {
            ASSERT_EQ(differing(), 0) << "frame " << frame;
        }
    }
}

// Values that change every frame without moving a pixel keep the window still: a creeping
// fill until it has moved a visible step, and the offset of a raw image without a texture.
TEST_F(WindowShowingTest, ChangesThatMoveNoPixelShowNothingUntilTheyDo) {
    auto& bar = runtime.ActiveScene().CreateRoot("bar").AddComponent<UI::Image>();
    bar.Rect().SetSizeDelta({800.0f, 40.0f});
    bar.SetType(UI::ImageType::Filled);
    bar.SetFillAmount(0.5f);
    auto& glow = runtime.ActiveScene().CreateRoot("glow").AddComponent<UI::RawImage>();
    glow.Rect().SetSizeDelta({100.0f, 100.0f});
    glow.SetColor({0.5f, 1.0f, 0.3f, 0.2f});
    ShownOver(2);
    float fill = 0.5f;
    float shift = 0.0f;
    auto creep = [&](float step) {
        const std::uint64_t before = host.PresentedFrames();
        for (int i = 0; i < 30; ++i) {
            fill += step;
            shift += 0.05f;
            bar.SetFillAmount(fill);
            glow.SetUvRect({shift, shift, 1.0f, 1.0f});
            host.RunFrame(1.0f / 60.0f);
        }
        return host.PresentedFrames() - before;
    };
    // Not even drawn again: the change mark stays where it was.
    const std::uint64_t revision = Engine::ChangeMark::Revision();
    EXPECT_EQ(creep(1e-6f), 0u);
    EXPECT_EQ(Engine::ChangeMark::Revision(), revision);
    EXPECT_NEAR(bar.FillAmount(), fill, 1e-6f);
    // A step a frame that the bar shows, and the fill's ends, each show a frame.
    EXPECT_EQ(creep(0.01f), 30u);
    bar.SetFillAmount(1.0f);
    EXPECT_EQ(ShownOver(2), 1u);
    bar.SetFillAmount(0.0f);
    EXPECT_EQ(ShownOver(2), 1u);
    // With a texture, the offset scrolls what shows.
    glow.SetTexture(std::make_shared<UI::Texture>(UI::Texture{"shape:circle", 32, 32}));
    EXPECT_EQ(creep(0.0f), 30u);
}

// The window's own pictures keep their pixels only in the textures made of them; a picture put
// in by hand keeps its own. A lost device takes the textures, and the pictures are made again.
TEST_F(WindowShowingTest, ADrawnPictureKeepsItsPixelsOnlyInItsTextureUntilTheDeviceIsLost) {
    const auto texture = std::make_shared<UI::Texture>(UI::Texture{"shape:ring:12", 64, 64});
    auto& ring = runtime.ActiveScene().CreateRoot("ring").AddComponent<UI::Image>();
    ring.SetSprite(std::make_shared<UI::Sprite>(UI::Sprite{"ring", texture, {}, {}}));
    ring.Rect().SetSizeDelta({300.0f, 300.0f});
    auto own = Bitmap::Blank(8, 8);
    host.Sprites().Put("own", own);
    auto& mine = runtime.ActiveScene().CreateRoot("own").AddComponent<UI::Image>();
    mine.SetSprite(std::make_shared<UI::Sprite>(
        UI::Sprite{"own", std::make_shared<UI::Texture>(UI::Texture{"own", 8, 8}), {}, {}}));
    ASSERT_EQ(ShownOver(1), 1u);
    const auto drawn = host.Sprites().Get(*texture);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Surface(), nullptr);
    EXPECT_EQ(drawn->Width(), 64);
    EXPECT_NE(own->Surface(), nullptr);
    Canvas& canvas = host.GetWindow().GetCanvas();
    const auto before = canvas.Capture();

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    EXPECT_GE(ShownOver(2), 1u);
    const auto remade = host.Sprites().Get(*texture);
    EXPECT_NE(remade, drawn);
    const auto after = canvas.Capture();
    int differing = 0;
    for (int y = 0; y < before->Height(); ++y) {
        for (int x = 0; x < before->Width(); ++x) {
            const SDL_Color a = before->PixelAt(x, y);
            const SDL_Color b = after->PixelAt(x, y);
            differing += a.r == b.r && a.g == b.g && a.b == b.b ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The software renderer paints in the window's own pixels, which a change of size takes even
// when the window comes back to its size before the next frame: that frame is painted whole.
TEST_F(WindowShowingTest, AWindowThatTookAnotherSizeAndCameBackIsPaintedWhole) {
    Canvas& canvas = host.GetWindow().GetCanvas();
    const int width = canvas.Width();
    const int height = canvas.Height();
    SDL_SetWindowSize(host.GetWindow().Handle(), 300, 300);
    SDL_SetWindowSize(host.GetWindow().Handle(), width, height);
    ShownOver(3);
    ASSERT_EQ(canvas.Width(), width);
    EXPECT_EQ(canvas.RepaintedPixels(), static_cast<std::int64_t>(width) * height);

    auto offscreen = Canvas::Offscreen(width, height);
    SpriteLibrary sprites;
    TextRasterizer texts;
    SceneRenderer(*offscreen, sprites, texts).Draw(runtime);
    const auto expected = offscreen->Capture();
    const auto actual = canvas.Capture();
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Color want = expected->PixelAt(x, y);
            const SDL_Color got = actual->PixelAt(x, y);
            differing += want.r == got.r && want.g == got.g && want.b == got.b ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(WindowShowingTest, ARunningTweenShowsEveryFrameUntilItEnds) {
    Tween::MoveTo(box.Rect(), Engine::Vec3{900.0f, 900.0f, 0.0f}, 0.25f);
    EXPECT_EQ(ShownOver(10), 10u);
    // The tween ends within the next six frames; after that the scene is still again.
    ShownOver(6);
    EXPECT_EQ(ShownOver(10), 0u);
}

TEST_F(WindowShowingTest, AResizedWindowAndArrivingEventsShowAFrame) {
    SDL_SetWindowSize(host.GetWindow().Handle(), 600, 800);
    EXPECT_GE(ShownOver(5), 1u);
    EXPECT_EQ(ShownOver(5), 0u);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = host.GetWindow().Id();
    motion.motion.x = 10;
    motion.motion.y = 10;
    SDL_PushEvent(&motion);
    EXPECT_EQ(ShownOver(5), 1u);
}

} // namespace
} // namespace Platform::Sdl
