/*
 * Builds small scenes of UI objects, draws them through the real renderer and compares single
 * pixels with the expected colours. Most tests place boxes with Box, take a picture with
 * Screenshot, which goes through a PNG file and back, and read pixels whose positions follow from
 * the boxes. The last two tests drive SceneRenderer on their own canvases, the final one to
 * compare a renderer that keeps unchanged subtrees with one that walks everything. World y counts
 * from the bottom and pixel y from the top, so expected rows are flipped throughout.
 */
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/WindowHost.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ParticleBurst.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/Text.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

using Engine::GameObject;

// A scene of 200 x 200 reference pixels drawn 1:1, so that world (x, y) is pixel (x, 200 - y).
class SceneRenderingTest : public HeadlessSdlTest {
protected:
    // The reference area is as large as the 200 x 200 screenshots, which makes the scale 1 and the
    // offsets 0.
    SceneRenderingTest() {
        Log::SetConsoleEnabled(false);
        runtime.SetScreenSize({200.0f, 200.0f});
    }
    // Removes what TempFile handed out. A path can be listed twice, since a test that takes
    // several screenshots reuses one name; the second removal then finds no file and its result is
    // ignored.
    ~SceneRenderingTest() override {
        for (const auto& file : files) {
            std::remove(file.c_str());
        }
        Log::SetConsoleEnabled(true);
    }

    // The position is the centre of the box in world coordinates, for a child as well as for a
    // root: a child at (100, 100) under a parent at (100, 100) sits exactly on it, not 100 further
    // on.
    GameObject& Box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        GameObject& box = parent != nullptr ? parent->CreateChild(name) : runtime.ActiveScene().CreateRoot(name);
        box.Rect().SetSizeDelta({w, h});
        box.Rect().SetPosition({x, y, 0.0f});
        return box;
    }

    // Named after the test and the process: ctest runs tests side by side.
    std::string TempFile(const std::string& name) {
        // Works only while a test is running, since the test's name becomes part of the path. The
        // path is recorded before the file exists, so the destructor cleans up even when a later
        // assertion ends the test.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        files.push_back((std::filesystem::temp_directory_path() /
                         (std::string(test->name()) + "_" + std::to_string(getpid()) + "_" + name))
                            .string());
        return files.back();
    }

    // A 2 x 1 picture: green on the left, blue on the right.
    std::string TwoColourPng() {
        auto picture = Bitmap::Blank(2, 1);
        picture->SetPixel(0, 0, {0, 255, 0, 255});
        picture->SetPixel(1, 0, {0, 0, 255, 255});
        const std::string path = TempFile("orvel_two_colours.png");
        // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(IMG_SavePNG(picture->Surface(), path.c_str()), 0);
        return path;
    }

    // Draws the scene as it stands, without running a frame, so a change made just before the call
    // is tested directly. Each call in a test overwrites the same file, but the picture returned
    // is already loaded, so earlier shots stay usable. The callers assert that the result is not
    // null before they read pixels.
    std::shared_ptr<Bitmap> Screenshot() {
        const std::string path = TempFile("orvel_scene.png");
        EXPECT_TRUE(SaveScreenshot(runtime, 200, 200, path));
        return Bitmap::LoadPng(path);
    }

    // Declared in the derived fixture, so the scene is destroyed before the base class lets go of
    // its hold on SDL.
    Engine::Runtime runtime;
    std::vector<std::string> files;
};

// One object sits in each quarter of the screen: image top left, text top right, raw image bottom
// left, and the hidden pair bottom right, so that no check can pick up a neighbour's pixels.
TEST_F(SceneRenderingTest, DrawsImagesTextsAndRawImagesButNothingUnderAnInactiveParent) {
    auto& image = Box(nullptr, "image", 50.0f, 150.0f, 60.0f, 60.0f).AddComponent<UI::Image>();
    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});

    auto& text = Box(nullptr, "text", 150.0f, 150.0f, 90.0f, 50.0f).AddComponent<UI::Text>();
    text.SetText("Hello");
    text.SetFontSize(30.0f);
    text.SetColor(Engine::Color::White());

    auto texture = std::make_shared<UI::Texture>(UI::Texture{TwoColourPng(), 2, 1});
    auto& raw = Box(nullptr, "raw", 50.0f, 50.0f, 60.0f, 60.0f).AddComponent<UI::RawImage>();
    raw.SetTexture(texture);
    raw.SetUvRect({0.5f, 0.0f, 1.0f, 1.0f}); // scrolled by half a picture: blue, then green

    GameObject& hiddenParent = Box(nullptr, "hidden parent", 150.0f, 50.0f, 60.0f, 60.0f);
    auto& hidden = Box(&hiddenParent, "hidden child", 150.0f, 50.0f, 60.0f, 60.0f).AddComponent<UI::Image>();
    hidden.SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    // Only the parent is switched off; the child's own flag stays on, so the child can vanish only
    // through its parent's state.
    hiddenParent.SetActive(false);

    auto shot = Screenshot();
    ASSERT_TRUE(shot);
    // The corner pixel lies outside all the boxes and gives the clear colour, so the test does not
    // have to know it.
    const SDL_Color background = shot->PixelAt(2, 2);

    EXPECT_EQ(shot->PixelAt(50, 50), (SDL_Color{255, 0, 0, 255})) << "the image's colour at its centre";

    // Counts near-white pixels inside the text's box, x 105 to 195 and y 25 to 75. The limit of 50
    // is a low floor that shows text is there without depending on the exact shapes of the glyphs.
    int textPixels = 0;
    for (int y = 25; y < 75; ++y) {
        for (int x = 105; x < 195; ++x) {
            const SDL_Color c = shot->PixelAt(x, y);
            textPixels += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 50) << "text pixels present";

    // The box covers x 20 to 80. Pixel 35 is a quarter of the way across, so u = 0.5 + 0.25 =
    // 0.75, the blue half; pixel 65 gives 0.5 + 0.75 = 1.25, which wraps to 0.25, the green half.
    EXPECT_EQ(shot->PixelAt(35, 150), (SDL_Color{0, 0, 255, 255})) << "left half of the raw image";
    EXPECT_EQ(shot->PixelAt(65, 150), (SDL_Color{0, 255, 0, 255})) << "right half of the raw image";

    EXPECT_EQ(shot->PixelAt(150, 150), background) << "nothing where the hidden child would be";
}

// The rows of the text's box (x 40 to 160, y 80 to 120) that hold bright pixels.
int LitRows(const Bitmap& shot) {
    int rows = 0;
    for (int y = 80; y < 120; ++y) {
        bool lit = false;
        // The scan of a row stops at its first bright pixel, as one is enough to count the row.
        for (int x = 40; x < 160 && !lit; ++x) {
            const SDL_Color c = shot.PixelAt(x, y);
            lit = c.r > 200 && c.g > 200 && c.b > 200;
        }
        rows += lit ? 1 : 0;
    }
    return rows;
}

// Measures the height of one word first and judges the other two texts against it, so the test
// does not rest on the font's real height. The box is the same area that LitRows scans.
TEST_F(SceneRenderingTest, AWordWiderThanItsBoxStaysOnOneLineAndWordsStillBreakAtSpaces) {
    auto& text = Box(nullptr, "text", 100.0f, 100.0f, 120.0f, 40.0f).AddComponent<UI::Text>();
    text.SetFontSize(16.0f);
    text.SetColor(Engine::Color::White());

    text.SetText("131.08K");
    auto shot = Screenshot();
    ASSERT_TRUE(shot);
    const int oneLine = LitRows(*shot);
    ASSERT_GT(oneLine, 0);

    // The same word three times without a space leaves nowhere to break. The extra row in the
    // limit below allows for rounding when the text is squeezed; a second line would add far more.
    text.SetText("131.08K131.08K131.08K");
    shot = Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_LE(LitRows(*shot), oneLine + 1) << "a word too wide for its box is squeezed, not broken";

    text.SetText("131.08K 131.08K 131.08K");
    shot = Screenshot();
    ASSERT_TRUE(shot);
    // A second line must add more than four rows, well beyond the one row that squeezing may cost.
    EXPECT_GT(LitRows(*shot), oneLine + 4) << "words break onto lines at their spaces";
}

TEST_F(SceneRenderingTest, AMaskKeepsItsChildrenAndTheirChildrenInsideItsRectangle) {
    // A 100 x 40 window (x 50 to 150, y 80 to 120) over a red bar twice its height and wider
    // than the screen, with a blue child reaching above the window; a mask inside the window
    // narrows it further for its own child.
    GameObject& window = Box(nullptr, "window", 100.0f, 100.0f, 100.0f, 40.0f);
    window.AddComponent<UI::RectMask>();
    // The bar covers pixel rows 60 to 140 and the full width of the screen, so each of the four
    // background checks around the window would read red if the clip were missing on that side.
    Box(&window, "bar", 100.0f, 100.0f, 400.0f, 80.0f).AddComponent<UI::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // World y 110 to 140 is pixel rows 60 to 90, and the window starts at row 80: row 85 shows
    // blue and row 75 is cut off. Blue covers the bar because it is the later sibling.
    GameObject& top = Box(&window, "top", 100.0f, 125.0f, 20.0f, 30.0f);
    top.AddComponent<UI::Image>().SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    GameObject& inner = Box(&window, "inner", 60.0f, 100.0f, 10.0f, 10.0f);
    inner.AddComponent<UI::RectMask>();
    // The spot alone would cover x 40 to 80, but its mask leaves only x 55 to 65. Pixel 70
    // therefore shows the red bar, which belongs to the outer mask and is not narrowed by the
    // inner one.
    Box(&inner, "spot", 60.0f, 100.0f, 40.0f, 40.0f).AddComponent<UI::Image>().SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    // Drawn after the window: the clip is lifted again.
    Box(nullptr, "after", 100.0f, 20.0f, 20.0f, 20.0f).AddComponent<UI::Image>().SetColor({1.0f, 1.0f, 1.0f, 1.0f});

    auto shot = Screenshot();
    ASSERT_TRUE(shot);
    const SDL_Color background = shot->PixelAt(2, 2);
    const SDL_Color red{255, 0, 0, 255};
    EXPECT_EQ(shot->PixelAt(100, 95), red) << "inside the window";
    EXPECT_EQ(shot->PixelAt(140, 110), red);
    EXPECT_EQ(shot->PixelAt(100, 70), background) << "above the window";
    EXPECT_EQ(shot->PixelAt(100, 130), background) << "below it";
    EXPECT_EQ(shot->PixelAt(30, 100), background) << "left of it";
    EXPECT_EQ(shot->PixelAt(170, 100), background) << "right of it";
    EXPECT_EQ(shot->PixelAt(100, 85), (SDL_Color{0, 0, 255, 255})) << "the child's part inside";
    EXPECT_EQ(shot->PixelAt(100, 75), background) << "the child's part above";
    EXPECT_EQ(shot->PixelAt(60, 100), (SDL_Color{0, 255, 0, 255})) << "the nested mask's child";
    EXPECT_EQ(shot->PixelAt(70, 100), red) << "the nested mask cuts its child to its own rectangle";
    EXPECT_EQ(shot->PixelAt(100, 180), (SDL_Color{255, 255, 255, 255})) << "drawn after the window";
}

TEST_F(SceneRenderingTest, FillsAlphaRotationAndChildOrder) {
    auto& bar = Box(nullptr, "bar", 100.0f, 170.0f, 100.0f, 20.0f).AddComponent<UI::Image>();
    bar.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    bar.SetType(UI::ImageType::Filled);
    bar.SetFillMethod(UI::FillMethod::Horizontal);
    // The bar covers x 50 to 150, so a quarter of it ends at x 75: pixel 60 is filled and pixel
    // 120 is not.
    bar.SetFillAmount(0.25f);

    GameObject& back = Box(nullptr, "back", 100.0f, 100.0f, 40.0f, 40.0f);
    back.AddComponent<UI::Image>().SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto& front = Box(&back, "front", 100.0f, 100.0f, 20.0f, 20.0f).AddComponent<UI::Image>();
    front.SetColor({1.0f, 1.0f, 1.0f, 0.5f});

    GameObject& turned = Box(nullptr, "turned", 40.0f, 40.0f, 40.0f, 4.0f);
    turned.AddComponent<UI::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Unturned, the bar would cover x 20 to 60 around pixel row 160. Turned, it covers rows 140 to
    // 180 and only x 38 to 42, so (40, 175) is red and (55, 160) is empty; both would be the other
    // way round without the rotation.
    turned.Rect().SetRotation(90.0f);

    auto shot = Screenshot();
    ASSERT_TRUE(shot);
    const SDL_Color background = shot->PixelAt(2, 2);

    EXPECT_EQ(shot->PixelAt(60, 30), (SDL_Color{0, 255, 0, 255})) << "inside the filled quarter";
    EXPECT_EQ(shot->PixelAt(120, 30), background) << "beyond the fill";

    // White at half alpha over blue gives red 0.5 x 255 + 0.5 x 0, about 128, while blue stays at
    // 255. The tolerance of 2 takes up rounding in the blend.
    const SDL_Color mixed = shot->PixelAt(100, 100);
    EXPECT_NEAR(mixed.r, 128, 2) << "the child is drawn over its parent, half transparent";
    EXPECT_NEAR(mixed.b, 255, 2);
    // Pixel 85 belongs to the parent, x 80 to 120, but not to the child, x 90 to 110, so it keeps
    // the plain blue.
    EXPECT_EQ(shot->PixelAt(85, 100), (SDL_Color{0, 0, 255, 255}));

    EXPECT_EQ(shot->PixelAt(40, 175), (SDL_Color{255, 0, 0, 255})) << "a quarter turn stands the bar upright";
    EXPECT_EQ(shot->PixelAt(55, 160), background);
}

TEST_F(SceneRenderingTest, AMaskClipsItsChildrenToItsRectangleAndMasksInsideMasksToTheOverlap) {
    // A 100 x 40 window at (100, 100) whose strip of two 80-wide cells reaches far beyond it.
    GameObject& window = Box(nullptr, "window", 100.0f, 100.0f, 100.0f, 40.0f);
    // Kept by reference because the end of the test switches this mask off.
    auto& mask = window.AddComponent<UI::RectMask>();
    GameObject& strip = Box(&window, "strip", 100.0f, 100.0f, 160.0f, 40.0f);
    // The cells cover x 20 to 100 and x 100 to 180, so both are cut by the window's edges at x 50
    // and x 150. They are grandchildren of the mask: the clip has to reach through the strip,
    // which draws nothing itself.
    Box(&strip, "left", 60.0f, 100.0f, 80.0f, 40.0f).AddComponent<UI::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Box(&strip, "right", 140.0f, 100.0f, 80.0f, 40.0f).AddComponent<UI::Image>().SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    // A second mask inside, reaching beyond the first on the right: only the overlap shows.
    GameObject& inner = Box(&window, "inner", 160.0f, 100.0f, 60.0f, 10.0f);
    // The inner mask covers x 130 to 190 and the window ends at x 150, which leaves x 130 to 150
    // for the blue bar. The bar itself spans x 60 to 260 and would show at pixels 125 and 170 if
    // either mask were ignored.
    inner.AddComponent<UI::RectMask>();
    Box(&inner, "bar", 160.0f, 100.0f, 200.0f, 10.0f).AddComponent<UI::Image>().SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    // Drawn after the window: the clip is lifted again.
    Box(nullptr, "after", 20.0f, 20.0f, 20.0f, 20.0f).AddComponent<UI::Image>().SetColor({1.0f, 1.0f, 1.0f, 1.0f});

    auto shot = Screenshot();
    ASSERT_TRUE(shot);
    const SDL_Color background = shot->PixelAt(2, 2);
    // The checks on row 90 stay clear of the inner bar, which covers rows 95 to 105 only.
    EXPECT_EQ(shot->PixelAt(55, 90), (SDL_Color{255, 0, 0, 255})) << "inside the window";
    EXPECT_EQ(shot->PixelAt(45, 90), background) << "left of the window";
    EXPECT_EQ(shot->PixelAt(60, 125), background) << "below the window";
    EXPECT_EQ(shot->PixelAt(145, 90), (SDL_Color{0, 255, 0, 255}));
    EXPECT_EQ(shot->PixelAt(155, 90), background) << "right of the window";
    EXPECT_EQ(shot->PixelAt(145, 100), (SDL_Color{0, 0, 255, 255})) << "the inner mask's overlap";
    EXPECT_EQ(shot->PixelAt(125, 100), (SDL_Color{0, 255, 0, 255})) << "left of the inner mask";
    EXPECT_EQ(shot->PixelAt(170, 100), background) << "inside the inner mask but outside the outer one";
    EXPECT_EQ(shot->PixelAt(20, 180), (SDL_Color{255, 255, 255, 255})) << "after the masked subtree";

    // The same pixel (45, 90) was background a moment ago; it lies in the left cell but outside
    // the window, so only the mask decides what it shows.
    mask.SetEnabled(false);
    auto unmasked = Screenshot();
    ASSERT_TRUE(unmasked);
    EXPECT_EQ(unmasked->PixelAt(45, 90), (SDL_Color{255, 0, 0, 255})) << "a disabled mask clips nothing";
}

TEST_F(SceneRenderingTest, SpritesShowTheirPartOfThePictureTintedAndShapesComeFromCode) {
    // A 16 x 16 picture: the lower half green, the upper half blue.
    auto picture = Bitmap::Blank(16, 16);
    // Bitmap rows count from the top, so rows 8 to 15 are the lower half.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            picture->SetPixel(x, y, y >= 8 ? SDL_Color{0, 255, 0, 255} : SDL_Color{0, 0, 255, 255});
        }
    }
    const std::string path = TempFile("orvel_sprite.png");
    ASSERT_EQ(IMG_SavePNG(picture->Surface(), path.c_str()), 0);
    auto texture = std::make_shared<UI::Texture>(UI::Texture{path, 16, 16});
    // The sprite's rectangle counts from the picture's lower-left corner: the green half.
    auto lower = std::make_shared<UI::Sprite>(UI::Sprite{"lower", texture, {0.0f, 0.0f, 16.0f, 8.0f}});
    // The image keeps its default colour and so shows the sprite's own. The box covers rows 20 to
    // 80; with the whole picture stretched over it, row 40 would be blue, so green at both 40 and
    // 60 proves the crop.
    auto& sprite = Box(nullptr, "sprite", 50.0f, 150.0f, 60.0f, 60.0f).AddComponent<UI::Image>();
    sprite.SetSprite(lower);

    // A texture path that starts with "shape:" names no file; the library draws the shape. The
    // empty rectangle makes the sprite take the whole texture.
    auto circle = std::make_shared<UI::Sprite>(
        UI::Sprite{"dot", std::make_shared<UI::Texture>(UI::Texture{"shape:circle", 64, 64}), {}});
    auto& dot = Box(nullptr, "dot", 150.0f, 150.0f, 60.0f, 60.0f).AddComponent<UI::Image>();
    dot.SetSprite(circle);
    dot.SetColor({1.0f, 0.0f, 1.0f, 1.0f});

    auto pie = std::make_shared<UI::Sprite>(
        UI::Sprite{"pie", std::make_shared<UI::Texture>(UI::Texture{"shape:rect", 64, 64}), {}});
    auto& quarter = Box(nullptr, "quarter", 50.0f, 50.0f, 60.0f, 60.0f).AddComponent<UI::Image>();
    quarter.SetSprite(pie);
    quarter.SetType(UI::ImageType::Filled);
    quarter.SetFillMethod(UI::FillMethod::Radial360);
    // The box is centred on pixel (50, 150). A quarter fill leaves only the part to the right of
    // and above that point, which the three checks confirm: (65, 135) is white, while (35, 135)
    // and (65, 165) on either side of it are empty.
    quarter.SetFillAmount(0.25f);

    // The capture has to exist before the screenshot, since the message about the missing picture
    // is looked for in it afterwards.
    LogCapture log;
    auto missing = std::make_shared<UI::Sprite>(
        UI::Sprite{"missing", std::make_shared<UI::Texture>(UI::Texture{"/nonexistent/missing.png", 8, 8}), {}});
    auto& broken = Box(nullptr, "broken", 150.0f, 50.0f, 60.0f, 60.0f).AddComponent<UI::Image>();
    broken.SetSprite(missing);

    auto shot = Screenshot();
    ASSERT_TRUE(shot);
    const SDL_Color background = shot->PixelAt(2, 2);

    EXPECT_EQ(shot->PixelAt(50, 40), (SDL_Color{0, 255, 0, 255}));
    EXPECT_EQ(shot->PixelAt(50, 60), (SDL_Color{0, 255, 0, 255}));
    EXPECT_EQ(shot->PixelAt(150, 50), (SDL_Color{255, 0, 255, 255})) << "the circle's centre";
    // The circle has its centre at (150, 50) and a radius of 30. Pixel (122, 22) is 28 away on
    // both axes, almost 40 in a straight line, yet still inside the box that starts at (120, 20).
    EXPECT_EQ(shot->PixelAt(122, 22), background) << "outside the circle, inside its rectangle";
    EXPECT_EQ(shot->PixelAt(65, 135), (SDL_Color{255, 255, 255, 255})) << "the quarter from twelve to three";
    EXPECT_EQ(shot->PixelAt(35, 135), background);
    EXPECT_EQ(shot->PixelAt(65, 165), background);
    EXPECT_EQ(shot->PixelAt(150, 150), background) << "a picture that cannot load draws nothing";
    EXPECT_TRUE(log.Contains("missing.png"));
}

TEST_F(SceneRenderingTest, AParticleBurstDrawsFromItsObjectWhilePlaying) {
    GameObject& effect = Box(nullptr, "effect", 100.0f, 100.0f, 10.0f, 10.0f);
    auto& burst = effect.AddComponent<UI::ParticleBurst>();
    UI::ParticleBurst::Settings settings;
    settings.count = 8;
    // Without speed and gravity the particles stay at the object's position, so one pixel at its
    // centre is enough to tell whether they are drawn.
    settings.speed = 0.0f;
    settings.gravity = 0.0f;
    settings.size = 20.0f;
    settings.lifetime = 1.0f;
    settings.color = {1.0f, 1.0f, 0.0f, 1.0f};
    burst.SetSettings(settings);

    auto before = Screenshot();
    // No frame runs between Play and the next screenshot, so the particles are at age zero and
    // show their full colour.
    burst.Play();
    auto playing = Screenshot();
    // 70 frames of 1/60 second are about 1.17 seconds, safely past the lifetime of 1 second.
    runtime.RunFrames(70, 1.0f / 60.0f);
    auto after = Screenshot();
    ASSERT_TRUE(before && playing && after);

    EXPECT_EQ(playing->PixelAt(100, 100), (SDL_Color{255, 255, 0, 255}));
    EXPECT_EQ(before->PixelAt(100, 100), before->PixelAt(2, 2));
    EXPECT_EQ(after->PixelAt(100, 100), after->PixelAt(2, 2)) << "gone after its lifetime";
}

// Draws to a canvas directly, because Screenshot always uses 200 x 200 pixels and would never need
// bars. The scale is min(400 / 200, 100 / 200) = 0.5, and the corner box of 20 units becomes the
// 10 pixels from (150, 90) to (160, 100).
TEST_F(SceneRenderingTest, TheReferenceAreaScalesToFitAWiderCanvas) {
    auto& image = Box(nullptr, "corner", 10.0f, 10.0f, 20.0f, 20.0f).AddComponent<UI::Image>();
    image.SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    auto canvas = Canvas::Offscreen(400, 100);
    SpriteLibrary sprites;
    TextRasterizer texts;
    SceneRenderer renderer(*canvas, sprites, texts);
    renderer.Draw(runtime);
    auto shot = canvas->Capture();

    // 200 x 200 fits as 100 x 100 centred: x from 150 to 250.
    EXPECT_EQ(shot->PixelAt(155, 95), (SDL_Color{255, 0, 255, 255}));
    EXPECT_EQ(shot->PixelAt(100, 95), (SDL_Color{0, 0, 0, 255})) << "the bars stay black";
    // Counts graphics, not objects: the scene holds a single image.
    EXPECT_EQ(renderer.DrawnGraphics(), 1);
}


// A window's renderer keeps the calls of subtrees that did not change; after every kind of change,
// in order and then in a random run of them, its frame is the one a renderer walking the whole
// scene draws, and a still frame walks nothing it kept.
TEST_F(SceneRenderingTest, AKeptSceneDrawsAsAWholeWalkAfterEveryKindOfChange) {
    // The scene mixes what a kept subtree can hold: nested parents, a translucent shape, outlined
    // text, a mask with content reaching beyond it, a partial fill and a second root. The objects
    // that change later are kept by reference.
    GameObject& panel = Box(nullptr, "panel", 100.0f, 100.0f, 180.0f, 180.0f);
    panel.AddComponent<UI::Image>().SetColor({0.2f, 0.2f, 0.25f, 1.0f});
    GameObject& row = Box(&panel, "row", 100.0f, 150.0f, 160.0f, 40.0f);
    GameObject& a = Box(&row, "a", 40.0f, 150.0f, 30.0f, 30.0f);
    auto& aImage = a.AddComponent<UI::Image>();
    aImage.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    GameObject& b = Box(&row, "b", 90.0f, 150.0f, 30.0f, 30.0f);
    b.AddComponent<UI::Image>().SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    auto& label = Box(&b, "label", 90.0f, 150.0f, 40.0f, 20.0f).AddComponent<UI::Text>();
    label.SetText("12");
    label.SetFontSize(14.0f);
    label.SetColor(Engine::Color::White());
    label.SetOutline({0.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    GameObject& c = Box(&row, "c", 140.0f, 150.0f, 30.0f, 30.0f);
    auto& cImage = c.AddComponent<UI::Image>();
    // Translucent on purpose for the comparison: blended twice over the same background, it would
    // come out in another colour and count as differing pixels.
    cImage.SetColor({0.0f, 0.0f, 1.0f, 0.7f});
    // Makes a new sprite and a new texture object at each call, even for a path used before, so
    // the renderer meets fresh pointers to a picture it may already know.
    const auto shape = [](const std::string& path, int side) {
        return std::make_shared<UI::Sprite>(
            UI::Sprite{path, std::make_shared<UI::Texture>(UI::Texture{path, side, side}), {}, {}});
    };
    cImage.SetSprite(shape("shape:rounded:4", 16));
    GameObject& window = Box(&panel, "window", 100.0f, 80.0f, 100.0f, 50.0f);
    auto& mask = window.AddComponent<UI::RectMask>();
    Box(&window, "inside", 100.0f, 80.0f, 160.0f, 30.0f).AddComponent<UI::Image>().SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    // Has no graphic of its own. It puts the moving child two levels below the window, so a change
    // has to be noticed through parents that did not change themselves.
    GameObject& deep = Box(&window, "deep", 80.0f, 90.0f, 30.0f, 30.0f);
    GameObject& deeper = Box(&deep, "deeper", 80.0f, 90.0f, 20.0f, 20.0f);
    deeper.AddComponent<UI::Image>().SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    auto& timer = Box(&panel, "timer", 100.0f, 30.0f, 120.0f, 10.0f).AddComponent<UI::Image>();
    timer.SetColor({0.0f, 1.0f, 1.0f, 1.0f});
    timer.SetType(UI::ImageType::Filled);
    timer.SetFillAmount(0.5f);
    // The second root overlaps the panel, rows 3 to 27 against the panel's 10 to 190, so the order
    // of the roots shows in the pixels.
    GameObject& hud = Box(nullptr, "hud", 60.0f, 185.0f, 100.0f, 24.0f);
    auto& score = hud.AddComponent<UI::Text>();
    score.SetText("Score");
    score.SetFontSize(16.0f);
    score.SetColor(Engine::Color::White());
    Box(&hud, "badge", 100.0f, 185.0f, 12.0f, 12.0f).AddComponent<UI::Image>().SetColor({1.0f, 0.5f, 0.0f, 1.0f});

    auto canvas = Canvas::Offscreen(200, 200);
    canvas->SetRetained(true);
    // The same frames drawn with libraries that search for every picture asked for again.
    auto searchingCanvas = Canvas::Offscreen(200, 200);
    searchingCanvas->SetRetained(true);
    // The child made last by "add a child", or null. It hangs under b, which the test never
    // destroys, so the pointer stays good until the destroy entry uses it and clears it. Adding
    // twice in a row leaves the earlier child in the scene.
    GameObject* added = nullptr;
    // The entries capture this by reference and read the value of the moment, so the same entry
    // sets different values when it runs again: step 4 writes 4 x 37 = 148 into the label.
    int step = 0;
    // The entries work on one live scene and nothing is put back between them: step 5 hides the
    // row, so step 10 adds its child under a hidden parent. Each one therefore has to be able to
    // run at any time and any number of times, which is why they toggle a state, follow the step
    // or test for null.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"move a child deep in a still subtree",
         [&] { deeper.Rect().SetAnchoredPosition({static_cast<float>(step % 7), static_cast<float>(step % 3)}); }},
        {"recolour", [&] { aImage.SetColor({1.0f, static_cast<float>(step % 5) / 5.0f, 0.0f, 1.0f}); }},
        {"retext", [&] { label.SetText(std::to_string(step * 37 % 1000)); }},
        {"hide or show a subtree", [&] { row.SetActive(!row.ActiveSelf()); }},
        {"move to another parent", [&] { c.SetParent(c.Parent() == &row ? &window : &row); }},
        {"reorder", [&] { a.SetAsLastSibling(); }},
        {"move a clipping parent",
         [&] { window.Rect().SetAnchoredPosition({static_cast<float>(step % 9) - 4.0f, window.Rect().AnchoredPosition().y}); }},
        {"clip or not", [&] { mask.SetEnabled(!mask.Enabled()); }},
        {"add a child",
         [&] {
             added = &Box(&b, "added", 80.0f + static_cast<float>(step % 4), 140.0f, 8.0f, 8.0f);
             added->AddComponent<UI::Image>().SetColor(Engine::Color::White());
         }},
        {"destroy an object",
         [&] {
             // The random run can pick this entry with nothing added since the last removal.
             if (added != nullptr) {
                 runtime.DestroyImmediate(*added);
                 added = nullptr;
             }
         }},
        {"move a root", [&] { panel.Rect().SetAnchoredPosition({static_cast<float>(step % 5), 0.0f}); }},
        {"creep a fill", [&] { timer.SetFillAmount(timer.FillAmount() + 0.0001f); }},
        {"sort the roots", [&] { hud.SetSortOrder(hud.SortOrder() == 0 ? -1 : 0); }},
        {"change a sprite", [&] { cImage.SetSprite(shape(step % 2 == 0 ? "shape:circle" : "shape:rounded:4", 16)); }},
        {"let the kept frames go (a resize, a lost device)",
         [&] {
             // Asking for retention again drops what was kept. Both canvases need it, since check
             // compares their kept subtrees and repainted pixels with each other.
             canvas->SetRetained(true);
             searchingCanvas->SetRetained(true);
         }},
        {"change the reference size",
         [&] { runtime.SetScreenSize(runtime.ScreenSize().x == 200.0f ? Engine::Vec2{220.0f, 200.0f} : Engine::Vec2{200.0f, 200.0f}); }},
    };

    SpriteLibrary sprites;
    TextRasterizer texts;
    SceneRenderer renderer(*canvas, sprites, texts);
    // This first draw fills the kept state. Without it the first entry, which changes nothing,
    // would find no kept subtrees and fail its own expectations.
    renderer.Draw(runtime);
    SpriteLibrary searchingSprites;
    searchingSprites.SetRecalling(false);
    TextRasterizer searchingTexts;
    searchingTexts.SetRecalling(false);
    SceneRenderer searcher(*searchingCanvas, searchingSprites, searchingTexts);
    searcher.Draw(runtime);
    // Compares three renderings of the present scene: the keeping renderer, its twin whose
    // libraries search each time, and a full walk. Both lasting renderers have to draw once per
    // step, or their counts would no longer describe the same change.
    auto check = [&](const std::string& name) {
        renderer.Draw(runtime);
        searcher.Draw(runtime);
        EXPECT_EQ(renderer.KeptSubtrees(), searcher.KeptSubtrees()) << "after step " << step << ": " << name;
        EXPECT_EQ(canvas->RepaintedPixels(), searchingCanvas->RepaintedPixels()) << "after step " << step << ": " << name;
        // Recalling a text may save the search but must not change what the cache holds.
        EXPECT_EQ(texts.CachedCount(), searchingTexts.CachedCount()) << "after step " << step << ": " << name;
        // Canvas, libraries and renderer are new for each step and the canvas is not retained, so
        // nothing from earlier frames can leak into the picture that the others are measured
        // against.
        auto whole = Canvas::Offscreen(200, 200);
        SpriteLibrary wholeSprites;
        TextRasterizer wholeTexts;
        SceneRenderer walker(*whole, wholeSprites, wholeTexts);
        walker.Draw(runtime);
        const auto want = whole->Capture();
        const auto got = canvas->Capture();
        // Differences are summed and checked once, so a bad frame gives one message with a count,
        // not up to 40,000 messages.
        int differing = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                differing += want->PixelAt(x, y) == got->PixelAt(x, y) ? 0 : 1;
            }
        }
        const auto searched = searchingCanvas->Capture();
        int differingFromSearched = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                differingFromSearched += searched->PixelAt(x, y) == got->PixelAt(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << "after step " << step << ": " << name;
        EXPECT_EQ(differingFromSearched, 0) << "after step " << step << ": " << name;
        // Kept graphics have to count as drawn too, or the keeping renderer would report fewer
        // than the full walk.
        EXPECT_EQ(renderer.DrawnGraphics(), walker.DrawnGraphics()) << "after step " << step << ": " << name;
    };
    for (const auto& [name, change] : changes) {
        ++step;
        change();
        check(name);
        // Relies on this entry being the first: right after the initial draw the frame really is a
        // still one.
        if (name == "nothing") {
            EXPECT_GT(renderer.KeptSubtrees(), 0);
            EXPECT_FALSE(renderer.Changed()) << "a still frame paints nothing";
        }
        if (name.starts_with("let the kept frames go")) {
            EXPECT_EQ(renderer.KeptSubtrees(), 0) << "everything is walked";
        }
    }
    // A fixed seed makes a failing step come back on the next run. The standard fixes the numbers
    // mt19937 yields, and taking the remainder keeps the choice the same across standard
    // libraries, which a distribution class would not promise.
    std::mt19937 random(7);
    for (int i = 0; i < 80; ++i) {
        // Counting goes on from the first pass, so the step in a failure message names one point
        // in the whole run.
        ++step;
        const auto& [name, change] = changes[random() % changes.size()];
        change();
        check(name);
    }
}

} // namespace
} // namespace Platform::Sdl
