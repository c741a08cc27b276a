/*
 * Checks the look of the gameplay scene in two ways: by comparing the world rectangles of its
 * objects, and by drawing it on offscreen canvases and reading the pixels back. Each test brings
 * up its own GameplayRun and pumps frames until the cells or shop items it needs have been
 * created. WorldBox works in units of the 1080 by 1920 reference screen, while DrawnColumns works
 * in canvas pixels. A renderer has to draw the whole runtime once before it draws single objects,
 * because that first pass sets the scale between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Art/ArtGeometry.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/SpriteLibrary.h"
#include "Platform/Sdl/TextRasterizer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Tests/Assets/Scenes/GameplayRun.h"

namespace GameplaySceneTests {
namespace {

constexpr SDL_Color Black{0, 0, 0, 255};

// The world rectangle of an object, as [left, bottom, right, top].
struct Box {
    // The vertical axis grows upwards, so top is the larger number, unlike the rows of a bitmap.
    float left, bottom, right, top;
};
// Takes two opposite corners, given as fractions of the rectangle. The result is a true box only
// for an object that is neither rotated nor mirrored.
Box WorldBox(const Platform::Engine::GameObject& object) {
    const auto& rect = object.Rect();
    const auto low = rect.WorldPointOf({0.0f, 0.0f});
    const auto high = rect.WorldPointOf({1.0f, 1.0f});
    return {low.x, low.y, high.x, high.y};
}

// The first and last screen columns where a picture differs visibly from its backdrop (-1 if none).
struct Columns {
    int first = -1;
    int last = -1;
    // Both ends count, so columns 10 to 14 are 5 wide. The check for -1 keeps an empty picture at
    // 0, where the formula alone would give 1.
    int Width() const { return first < 0 ? 0 : last - first + 1; }
};
// Goes through each column until its first differing pixel, which is enough to count it. Gaps
// between drawn parts do not matter, as just the outermost columns are kept.
Columns DrawnColumns(const Platform::Sdl::Bitmap& picture, SDL_Color backdrop) {
    Columns found;
    for (int x = 0; x < picture.Width(); ++x) {
        for (int y = 0; y < picture.Height(); ++y) {
            const SDL_Color p = picture.PixelAt(x, y);
            // The three colour differences are summed and have to exceed 24, so very faint edge
            // pixels are ignored: on black, (8, 8, 8) does not count and (9, 8, 8) does. Alpha is
            // not compared.
            if (std::abs(p.r - backdrop.r) + std::abs(p.g - backdrop.g) + std::abs(p.b - backdrop.b) > 24) {
                found.first = found.first < 0 ? x : found.first;
                found.last = x;
                break;
            }
        }
    }
    return found;
}

// The screen columns that the field's cells cover when only they are drawn on black.
Columns FieldColumns(GameplayRun& run, int width, int height) {
    auto canvas = Platform::Sdl::Canvas::Offscreen(width, height);
    Platform::Sdl::SpriteLibrary sprites(ORVEL_SOURCE_DIR "/Assets");
    Platform::Sdl::TextRasterizer texts;
    Platform::Sdl::SceneRenderer renderer(*canvas, sprites, texts);
    renderer.Draw(*run.runtime); // fits the reference screen to this canvas
    // Wipes the full scene that the first pass left on the canvas; otherwise its pixels would be
    // measured along with the field.
    canvas->Clear(Black);
    renderer.DrawObject(run.At("Canvas/Main/MergePanel/Grid"));
    return DrawnColumns(*canvas->Capture(), Black);
}

TEST(GameplayLayoutTest, TheFieldIsCentredInWindowsOfEveryShape) {
    GameplayRun run;
    ASSERT_TRUE(run.PumpUntil([&run] { return !run.At("Canvas/Main/MergePanel/Grid").Children().empty(); }));
    run.Pump(2);
    // Plain squares where the cells are: the art's own drop shadow falls to one side.
    for (const auto& cell : run.At("Canvas/Main/MergePanel/Grid").Children()) {
        cell->GetComponent<Platform::UI::Image>()->SetSprite(nullptr);
        // Whatever a cell carries could stick out over its square and shift the outermost columns,
        // so the children are switched off.
        for (const auto& part : cell->Children()) {
            part->SetActive(false);
        }
    }
    struct Window {
        int width;
        int height;
    };
    // The first window has the 9 to 16 shape of the reference screen, the other two are wider for
    // their height.
    for (const Window window : {Window{540, 960}, Window{800, 1000}, Window{1080, 1500}}) {
        const Columns columns = FieldColumns(run, window.width, window.height);
        ASSERT_GE(columns.first, 0) << window.width << " x " << window.height << ": the field is drawn";
        const int left = columns.first;
        // Counts the empty columns on the right as columns.first does on the left: in a 540 pixel
        // window with the field on columns 20 to 519, both margins are 20.
        const int right = window.width - 1 - columns.last;
        // One pixel of difference is allowed, since an odd number of free columns cannot be split
        // evenly.
        EXPECT_LE(std::abs(left - right), 1) << window.width << " x " << window.height << ": margins " << left
                                             << " and " << right;
        EXPECT_GT(left, 0) << window.width << " x " << window.height << ": the field keeps a margin";
    }
}

TEST(GameplayLayoutTest, TheCountersFieldShopStripAndTabBarStackWithoutOverlapping) {
    GameplayRun run;
    ASSERT_TRUE(run.PumpUntil([&run] { return !run.At("Canvas/Main/MergePanel/Grid").Children().empty(); }));
    run.Pump(2);
    // The start values lie far outside the screen, so the first cell replaces both and the pair
    // ends as the vertical extent of all cells.
    float cellsBottom = 1e9f;
    float cellsTop = -1e9f;
    for (const auto& cell : run.At("Canvas/Main/MergePanel/Grid").Children()) {
        const Box box = WorldBox(*cell);
        cellsBottom = std::min(cellsBottom, box.bottom);
        cellsTop = std::max(cellsTop, box.top);
        EXPECT_GE(box.left, 0.0f);
        EXPECT_LE(box.right, 1080.0f);
    }
    const Box top = WorldBox(run.At("Canvas/TopPanel"));
    const Box strip = WorldBox(run.At("Canvas/Main/MinerShop"));
    const Box bar = WorldBox(run.At("Canvas/BottomPanel"));
    // From here the checks go down the screen, each comparing the lower edge of one part with the
    // upper edge of the next. Parts that just touch are accepted.
    EXPECT_LE(top.top, 1920.0f);
    EXPECT_LE(cellsTop, top.bottom) << "the field reaches under the counters";
    EXPECT_GE(cellsBottom, strip.top) << "the field reaches under the shop strip";
    EXPECT_GE(strip.bottom, bar.top) << "the shop strip reaches under the tab bar";
    EXPECT_GE(bar.bottom, 0.0f);
}


// A window's renderer keeps what did not change from frame to frame: on the field as it plays (the
// offline income popup, then the field with its moving parts), each frame it paints is the one a
// fresh renderer walking the whole scene draws, in two window shapes.
TEST(GameplayLayoutTest, TheFieldOnAWindowsKeptCanvasLooksFrameAfterFrameAsAWholeWalkDrawsIt) {
    GameplayRun run;
    ASSERT_TRUE(run.PumpUntil([&run] { return !run.At("Canvas/Main/MergePanel/Grid").Children().empty(); }));
    struct Window {
        int width;
        int height;
    };
    for (const Window window : {Window{540, 960}, Window{800, 900}}) {
        auto canvas = Platform::Sdl::Canvas::Offscreen(window.width, window.height);
        // This canvas keeps its picture between frames, so the renderer can leave unchanged parts
        // alone; the second canvas is left without the setting and serves as the reference.
        canvas->SetRetained(true);
        Platform::Sdl::SpriteLibrary sprites(ORVEL_SOURCE_DIR "/Assets");
        Platform::Sdl::TextRasterizer texts;
        Platform::Sdl::SceneRenderer renderer(*canvas, sprites, texts);
        // Drawn whole every frame, so that its libraries hold the same rasters.
        auto whole = Platform::Sdl::Canvas::Offscreen(window.width, window.height);
        Platform::Sdl::SpriteLibrary wholeSprites(ORVEL_SOURCE_DIR "/Assets");
        Platform::Sdl::TextRasterizer wholeTexts;
        Platform::Sdl::SceneRenderer walker(*whole, wholeSprites, wholeTexts);
        int kept = 0;
        for (int frame = 0; frame < 90; ++frame) {
            // Frames 0 to 39 can thus show the popup and the later ones the bare field. Both
            // windows share one run, so a popup closed in the first round does not come back in
            // the second.
            if (frame == 40 && run.Shown("Canvas/Popups/OfflineIncomePopup")) {
                run.Click("Canvas/Popups/OfflineIncomePopup/Panel/SkipButton");
            }
            run.Pump(1);
            renderer.Draw(*run.runtime);
            walker.Draw(*run.runtime);
            kept += renderer.KeptSubtrees();
            // Both renderers draw all 90 frames, so that kept content builds up as in play, but
            // the costly comparison is made for every third one, 30 in each window.
            if (frame % 3 != 0) {
                continue;
            }
            const auto want = whole->Capture();
            const auto got = canvas->Capture();
            int differing = 0;
            for (int y = 0; y < window.height; ++y) {
                for (int x = 0; x < window.width; ++x) {
                    const SDL_Color w = want->PixelAt(x, y);
                    const SDL_Color g = got->PixelAt(x, y);
                    // The condition covers all four channels, so a pixel adds 1 as soon as one of
                    // them differs by the smallest step.
                    differing += w.r == g.r && w.g == g.g && w.b == g.b && w.a == g.a ? 0 : 1;
                }
            }
            ASSERT_EQ(differing, 0) << window.width << " x " << window.height << ", frame " << frame;
        }
        // Equal pictures would prove little if the renderer had redrawn everything each time, so
        // at least one subtree must have been kept.
        EXPECT_GT(kept, 0) << window.width << " x " << window.height << ": still parts were kept, not walked";
    }
}
// A miner's level number sits in the badge its picture leaves free for it: on the field and in
// the shop strip, every number shown, two digits too, is no wider than the badge's disk.
TEST(GameplayLayoutTest, TheLevelNumbersOfTheFieldAndTheShopStripFitTheirMinersBadges) {
    GameplayRun run;
    ASSERT_TRUE(run.PumpUntil([&run] { return !run.At("Canvas/Main/MinerShop/Items").Children().empty(); }));
    run.Pump(2);
    constexpr int Width = 540;
    // On magenta both black and white parts of a number stand out far beyond the threshold of
    // DrawnColumns, while dark parts would be lost on a black backdrop.
    constexpr SDL_Color Backdrop{255, 0, 255, 255};
    auto canvas = Platform::Sdl::Canvas::Offscreen(Width, 960);
    Platform::Sdl::SpriteLibrary sprites(ORVEL_SOURCE_DIR "/Assets");
    Platform::Sdl::TextRasterizer texts;
    Platform::Sdl::SceneRenderer renderer(*canvas, sprites, texts);
    renderer.Draw(*run.runtime);
    // Half a pixel per unit here. One factor serves both directions, because 540 by 960 has the
    // shape of the reference screen.
    const float pixelsPerUnit = static_cast<float>(Width) / 1080.0f;
    // The number's width in screen pixels, drawn alone.
    const auto drawnWidth = [&](const Platform::Engine::GameObject& level) {
        canvas->Clear(Backdrop);
        renderer.DrawObject(level);
        return DrawnColumns(*canvas->Capture(), Backdrop).Width();
    };
    int twoDigits = 0;
    const auto check = [&](const Platform::Engine::GameObject& level, const Platform::Engine::GameObject& icon) {
        const std::string number = level.GetComponent<Platform::UI::Text>()->GetText();
        // A hidden or empty number is not on screen, so it is neither measured nor counted.
        if (!level.ActiveInHierarchy() || number.empty()) {
            return;
        }
        const Box box = WorldBox(icon);
        // The diameter is a share of the picture's side, so it is applied to the shorter side of
        // the icon's box: an icon of 200 by 160 units counts as 160.
        const float disk = std::min(box.right - box.left, box.top - box.bottom) * Assets::Art::MinerBadge::diameter;
        twoDigits += number.size() >= 2 ? 1 : 0;
        // The cast rounds down, so a disk of 17.9 pixels allows a number 17 pixels wide.
        EXPECT_LE(drawnWidth(level), static_cast<int>(disk * pixelsPerUnit)) << level.Name() << " " << number;
    };
    for (const auto& item : run.At("Canvas/Main/MinerShop/Items").Children()) {
        SCOPED_TRACE("shop");
        const Platform::Engine::GameObject* level = nullptr;
        const Platform::Engine::GameObject* icon = nullptr;
        // In the shop the number and the icon are siblings below the item, so both are picked by
        // name, whatever their order.
        for (const auto& part : item->Children()) {
            level = part->Name() == "Level" ? part.get() : level;
            icon = part->Name() == "Icon" ? part.get() : icon;
        }
        ASSERT_TRUE(level != nullptr && icon != nullptr);
        check(*level, *icon);
    }
    // On the field the number is a child of the miner's icon.
    const std::function<void(const Platform::Engine::GameObject&)> checkField = [&](const auto& object) {
        // Walks the whole tree below the grid, so it does not depend on how deep the icons lie,
        // and cells without a miner add no check.
        for (const auto& child : object.Children()) {
            if (child->Name() == "Level" && object.Name() == "Icon") {
                check(*child, object);
            }
            checkField(*child);
        }
    };
    SCOPED_TRACE("field");
    checkField(run.At("Canvas/Main/MergePanel/Grid"));
    // Guards the test against passing on short numbers alone: at least three with two digits or
    // more must have been measured.
    EXPECT_GT(twoDigits, 2) << "the fixture player's field and strip show two-digit levels";
}


} // namespace
} // namespace GameplaySceneTests

namespace GameplaySceneTests {
namespace {

// All comparisons are strict, so boxes that merely share an edge do not overlap: one ending at 100
// and one starting at 100 are clear of each other.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST(GameplayLayoutTest, TheTopFillButtonsCarryTheirNamesAndStayClearOfTheCounterPlatesAndEachOther) {
    GameplayRun run;
    ASSERT_TRUE(run.PumpUntil([&run] { return !run.At("Canvas/Main/MergePanel/Grid").Children().empty(); }));
    const std::vector<std::string> buttons{"FreeGem", "Relocate", "Balance"};
    const std::vector<std::string> plates{"MoneyPlate", "GemsPlate", "ShopButton"};
    const Box panel = WorldBox(run.At("Canvas/TopPanel"));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]);
        auto& button = run.At("Canvas/TopPanel/" + buttons[i]);
        EXPECT_FALSE(run.TextAt("Canvas/TopPanel/" + buttons[i] + "/Label").empty());
        // The lit frame is the widest part of a button.
        const Box lit = WorldBox(run.At("Canvas/TopPanel/" + buttons[i] + "/Highlight"));
        for (const auto& plate : plates) {
            EXPECT_FALSE(Overlap(lit, WorldBox(run.At("Canvas/TopPanel/Resources/" + plate)))) << plate;
        }
        EXPECT_FALSE(Overlap(lit, WorldBox(run.At("Canvas/TopPanel/Settings"))));
        // Starts after the current button, so each of the three pairs is compared once and no
        // button with itself. The buttons' own boxes are used here, not their lit frames.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(Overlap(WorldBox(button), WorldBox(run.At("Canvas/TopPanel/" + buttons[j])))) << buttons[j];
        }
        EXPECT_GE(lit.bottom, panel.bottom);
        EXPECT_GE(lit.left, panel.left);
    }
}


} // namespace
} // namespace GameplaySceneTests
