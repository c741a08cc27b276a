#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/Log/LogCapture.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SceneRenderer.h"
#include "Platform/Sdl/Shapes.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Tests/Platform/Sdl/CountedMallocs.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

using Engine::GameObject;

// A white picture of 20 x 10 units whose right half is black: its edge shows how sharp a raster is.
constexpr const char* HalfBlackSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect width="20" height="10" fill="#ffffff"/><rect x="10" width="10" height="10" fill="#000000"/></svg>)";

// Scenes of 200 x 200 reference pixels drawn on a canvas of `scale` times that.
class ArtDrawingTest : public HeadlessSdlTest {
protected:
    ArtDrawingTest() {
        Log::SetConsoleEnabled(false);
        runtime.SetScreenSize({200.0f, 200.0f});
    }
    ~ArtDrawingTest() override {
        for (const auto& file : files) {
            std::remove(file.c_str());
        }
        Log::SetConsoleEnabled(true);
    }

    std::string WriteSvg(const std::string& name, const std::string& text) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        files.push_back((std::filesystem::temp_directory_path() /
                         (std::string(test->name()) + "_" + std::to_string(getpid()) + "_" + name))
                            .string());
        std::ofstream(files.back()) << text;
        return files.back();
    }

    UI::Image& ImageAt(float x, float y, float w, float h, UI::SpritePtr sprite) {
        GameObject& box = runtime.ActiveScene().CreateRoot("image");
        box.Rect().SetSizeDelta({w, h});
        box.Rect().SetPosition({x, y, 0.0f});
        auto& image = box.AddComponent<UI::Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }

    static UI::SpritePtr SpriteOf(const std::string& path, int w, int h, UI::SpriteBorder border = {}) {
        return std::make_shared<UI::Sprite>(
            UI::Sprite{path, std::make_shared<UI::Texture>(UI::Texture{path, w, h}), {}, border});
    }

    std::shared_ptr<Bitmap> Draw(int scale) {
        canvas = Canvas::Offscreen(200 * scale, 200 * scale);
        renderer = std::make_unique<SceneRenderer>(*canvas, sprites, texts);
        renderer->Draw(runtime);
        return canvas->Capture();
    }

    Engine::Runtime runtime;
    SpriteLibrary sprites;
    TextRasterizer texts;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<SceneRenderer> renderer;
    std::vector<std::string> files;
};

int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            differing += a.PixelAt(x, y) == b.PixelAt(x, y) ? 0 : 1;
        }
    }
    return differing;
}

// Counts the pixels of one row between fully white and fully black: the blur of an edge.
int GreyPixels(const Bitmap& shot, int row, int from, int to) {
    int grey = 0;
    for (int x = from; x < to; ++x) {
        const SDL_Color c = shot.PixelAt(x, row);
        grey += (c.r > 16 && c.r < 240) ? 1 : 0;
    }
    return grey;
}

TEST_F(ArtDrawingTest, SvgArtIsRasterizedAtTheSizeItIsDrawnAndStaysSharpAtAnyScale) {
    const std::string path = WriteSvg("half.svg", HalfBlackSvg);
    // Authored at 20 x 10 but drawn 160 x 80 reference pixels: from a 20-pixel picture the edge
    // would blur over several pixels.
    auto& image = ImageAt(100.0f, 100.0f, 160.0f, 80.0f, SpriteOf(path, 20, 10));
    for (const int scale : {1, 3}) {
        auto shot = Draw(scale);
        const int row = 100 * scale;
        EXPECT_EQ(shot->PixelAt(40 * scale, row), (SDL_Color{255, 255, 255, 255})) << "scale " << scale;
        EXPECT_EQ(shot->PixelAt(160 * scale, row), (SDL_Color{0, 0, 0, 255})) << "scale " << scale;
        EXPECT_LE(GreyPixels(*shot, row, 20 * scale, 180 * scale), 2) << "scale " << scale;
    }
    EXPECT_EQ(sprites.RasterCount(), 2u) << "one raster per drawn size";

    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    auto tinted = Draw(1);
    EXPECT_EQ(tinted->PixelAt(40, 100), (SDL_Color{255, 0, 0, 255})) << "the tint multiplies the art";

    // Sizes that are no longer drawn are let go after a while; the drawn one stays.
    for (std::uint64_t frame = 0; frame <= SpriteLibrary::FramesKept; ++frame) {
        renderer->Draw(runtime);
    }
    EXPECT_EQ(sprites.RasterCount(), 1u);
}

TEST_F(ArtDrawingTest, ArtShakenBySubPixelStepsKeepsOneRasterOfItsSize) {
    const std::string path = WriteSvg("half.svg", HalfBlackSvg);
    const UI::SpritePtr sprite = SpriteOf(path, 20, 10);
    // 40 x 20 reference pixels are 120 x 60 pixels at three times the size, wherever the corners
    // fall between pixels.
    auto& image = ImageAt(100.0f, 100.0f, 40.0f, 20.0f, sprite);
    for (int step = 0; step < 40; ++step) {
        const auto offset = static_cast<float>(step);
        image.Rect().SetPosition({100.0f + 0.37f * offset, 100.0f - 0.23f * offset, 0.0f});
        Draw(3);
    }
    EXPECT_EQ(sprites.RasterCount(), 1u);
    sprites.Get(*sprite->texture, 120, 60);
    EXPECT_EQ(sprites.RasterCount(), 1u) << "the one raster is of the drawn size";
}

// The hint's hand pulses between a scale of 1 and 1.25: drawn at each size it passes, it made a
// raster and textures of each, some 25 of them.
TEST_F(ArtDrawingTest, ArtWithARasterScaleStepPulsesThroughAFewSizesAndRestsAtItsOwn) {
    const auto pulse = [&](UI::Image& image) {
        const std::size_t before = sprites.RasterCount();
        for (int step = 0; step <= 50; ++step) {
            const float scale = 1.0f + 0.25f * static_cast<float>(step) / 50.0f;
            image.Rect().SetLocalScale({scale, scale, 1.0f});
            Draw(1);
        }
        return sprites.RasterCount() - before;
    };
    auto& plain = ImageAt(100.0f, 100.0f, 80.0f, 40.0f, SpriteOf(WriteSvg("plain.svg", HalfBlackSvg), 20, 10));
    EXPECT_GE(pulse(plain), 10u) << "without a step, a raster for each pixel or two it grows";
    const auto restingPlain = Draw(1);
    plain.GetGameObject().SetActive(false);

    auto& stepped = ImageAt(100.0f, 100.0f, 80.0f, 40.0f, SpriteOf(WriteSvg("stepped.svg", HalfBlackSvg), 20, 10));
    stepped.SetRasterScaleStep(1.0f / 16.0f);
    EXPECT_LE(pulse(stepped), 5u) << "1, 1 1/16, 1 1/8, 1 3/16 and 1 1/4";
    EXPECT_EQ(DifferingPixels(*Draw(1), *restingPlain), 0) << "at a multiple of its step it is drawn at its size";
    // Between two multiples it is drawn from the larger raster, a little smaller.
    stepped.Rect().SetLocalScale({1.1f, 1.1f, 1.0f});
    const std::size_t rasters = sprites.RasterCount();
    const auto between = Draw(1);
    EXPECT_EQ(sprites.RasterCount(), rasters);
    EXPECT_EQ(between->PixelAt(100 - 43, 100), (SDL_Color{255, 255, 255, 255}));
    EXPECT_EQ(between->PixelAt(100 + 43, 100), (SDL_Color{0, 0, 0, 255}));
    EXPECT_EQ(between->PixelAt(100 - 45, 100), between->PixelAt(5, 5)) << "no larger than drawn";
    EXPECT_EQ(between->PixelAt(100 + 45, 100), between->PixelAt(5, 5));
}

// A window's art, whose pixels live only in the canvas's textures once drawn: art that is away
// for a while (a flying bonus between its flights) comes back as it was, from the same raster and
// textures.
TEST_F(ArtDrawingTest, ArtUndrawnForLongerThanTheKeepTimeAndDrawnAgainMakesNoRasterNorTexture) {
    const std::string path = WriteSvg("half.svg", HalfBlackSvg);
    const UI::SpritePtr sprite = SpriteOf(path, 20, 10);
    auto& image = ImageAt(100.0f, 100.0f, 60.0f, 30.0f, sprite);
    sprites.SetReleasable(true);
    canvas = Canvas::Offscreen(200, 200);
    renderer = std::make_unique<SceneRenderer>(*canvas, sprites, texts);
    const auto frame = [&] {
        renderer->Draw(runtime);
        canvas->Present();
    };
    frame();
    ASSERT_EQ(sprites.RasterCount(), 1u);
    const std::size_t textures = canvas->TextureCount();
    ASSERT_GE(textures, 1u);
    const std::weak_ptr<Bitmap> raster = sprites.Get(*sprite->texture, 60, 30);
    ASSERT_FALSE(raster.expired());
    ASSERT_EQ(raster.lock()->Surface(), nullptr) << "its pixels are in its texture alone";

    image.GetGameObject().SetActive(false);
    for (std::uint64_t away = 0; away < 3 * SpriteLibrary::FramesKept; ++away) {
        frame();
    }
    EXPECT_FALSE(raster.expired());
    EXPECT_EQ(canvas->TextureCount(), textures);

    image.GetGameObject().SetActive(true);
    frame();
    EXPECT_EQ(sprites.Get(*sprite->texture, 60, 30), raster.lock()) << "not rasterized again";
    EXPECT_EQ(canvas->TextureCount(), textures) << "no texture made again";
    const auto shot = canvas->Capture();
    EXPECT_EQ(shot->PixelAt(85, 100), (SDL_Color{255, 255, 255, 255}));
    EXPECT_EQ(shot->PixelAt(115, 100), (SDL_Color{0, 0, 0, 255}));
}

// A flying bonus of another kind takes the place of the one that flew: made ready as the image
// was drawn, at the size its own aspect gives it and in each way the image was drawn (upright,
// turned, turned over), it shows without a raster, a texture or an allocation made, and looks as
// it does drawn from the start.
TEST_F(ArtDrawingTest, ASpriteMadeReadyTakesAnImagesPlaceInEveryWayItWasDrawnWithoutMakingAnything) {
    const UI::SpritePtr shown = SpriteOf(WriteSvg("half.svg", HalfBlackSvg), 20, 10);
    const UI::SpritePtr ready = SpriteOf(
        WriteSvg("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                            R"(<circle cx="5" cy="5" r="4" fill="#30c060"/><rect x="1" y="1" width="3" height="2" )"
                            R"(fill="#ff2020"/></svg>)"),
        10, 10);
    auto& image = ImageAt(100.0f, 100.0f, 70.0f, 70.0f, shown);
    image.SetPreserveAspect(true);
    const float turns[] = {0.0f, 33.0f, 90.0f, 180.0f, 247.0f};
    const auto frame = [&](float turn) {
        image.Rect().SetRotation(turn);
        renderer->Draw(runtime);
        canvas->Present();
    };
    // As a window draws: its art lets its pixels go, its canvas keeps what it showed.
    const auto start = [&] {
        sprites = SpriteLibrary();
        sprites.SetReleasable(true);
        canvas = Canvas::Offscreen(200, 200);
        canvas->SetRetained(true);
        renderer = std::make_unique<SceneRenderer>(*canvas, sprites, texts);
    };
    // The ready art drawn in the same turns from the start.
    start();
    image.SetSprite(ready);
    std::vector<std::shared_ptr<Bitmap>> expected;
    for (const float turn : turns) {
        frame(turn);
        expected.push_back(canvas->Capture());
    }

    start();
    // Without a sprite of its own the image is a plain rectangle, and makes nothing ready.
    image.SetSprite(nullptr);
    image.SetPreparedSprites({ready, shown});
    frame(0.0f);
    EXPECT_EQ(sprites.RasterCount(), 0u);
    image.SetSprite(shown);
    for (int round = 0; round < 2; ++round) {
        for (const float turn : turns) {
            frame(turn);
        }
    }
    const std::size_t rasters = sprites.RasterCount();
    const std::size_t textures = canvas->TextureCount();
    EXPECT_EQ(rasters, 2u);

    image.SetSprite(ready);
    for (std::size_t i = 0; i < std::size(turns); ++i) {
        Testing::StartCountingMallocs();
        frame(turns[i]);
        EXPECT_EQ(Testing::StopCountingMallocs(), 0) << "turned " << turns[i];
        EXPECT_EQ(sprites.RasterCount(), rasters) << "turned " << turns[i];
        EXPECT_EQ(canvas->TextureCount(), textures) << "turned " << turns[i];
        EXPECT_EQ(DifferingPixels(*canvas->Capture(), *expected[i]), 0) << "turned " << turns[i];
    }
}

// What is undrawn for longer than the keep time stays only while it fits the kept bytes, so that
// art gone for good (the sizes of a window before it was resized, a screen left) is still let go.
TEST_F(ArtDrawingTest, UndrawnArtIsKeptOnlyWhileItFitsTheKeptBytesTheMostLatelyDrawnFirst) {
    const std::string path = WriteSvg("half.svg", HalfBlackSvg);
    const UI::Texture texture{path, 20, 10};
    struct Size {
        int width;
        bool kept;
    };
    struct Case {
        const char* what;
        std::vector<Size> drawnInOrder; // each twice as wide as high
    };
    static_assert(SpriteLibrary::UndrawnBytesKept == 256 * 1024, "the sizes below are chosen around it");
    const Case cases[] = {
        {"small art", {{40, true}, {80, true}}},
        {"art larger than the kept bytes alone", {{400, false}}},
        // 80 + 115 + 51 + 65 KB: 311 KB, 231 KB without the first drawn.
        {"art that passes them together", {{200, false}, {240, true}, {160, true}, {180, true}}},
        {"art larger than the kept bytes behind small art", {{40, true}, {400, false}}},
    };
    for (const Case& c : cases) {
        SpriteLibrary library;
        std::vector<std::weak_ptr<Bitmap>> rasters;
        for (const Size& size : c.drawnInOrder) {
            rasters.push_back(library.Get(texture, size.width, size.width / 2));
            ASSERT_FALSE(rasters.back().expired()) << c.what;
            library.EndFrame();
        }
        for (std::uint64_t frame = 0; frame <= SpriteLibrary::FramesKept + 1; ++frame) {
            library.EndFrame();
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < rasters.size(); ++i) {
            EXPECT_EQ(!rasters[i].expired(), c.drawnInOrder[i].kept) << c.what << ", width " << c.drawnInOrder[i].width;
            kept += c.drawnInOrder[i].kept ? 1 : 0;
        }
        EXPECT_EQ(library.RasterCount(), kept) << c.what;
    }
}

TEST_F(ArtDrawingTest, APicturePutInForDrawnArtTakesItsPlaceAtEverySize) {
    const std::string path = WriteSvg("half.svg", HalfBlackSvg);
    ImageAt(100.0f, 100.0f, 40.0f, 20.0f, SpriteOf(path, 20, 10));
    ASSERT_EQ(Draw(1)->PixelAt(90, 100), (SDL_Color{255, 255, 255, 255})) << "the art's white half";
    auto red = Bitmap::Blank(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            red->SetPixel(x, y, SDL_Color{255, 0, 0, 255});
        }
    }
    sprites.Put(path, red);
    for (const int scale : {1, 2}) {
        auto shot = Draw(scale);
        EXPECT_EQ(shot->PixelAt(90 * scale, 100 * scale), (SDL_Color{255, 0, 0, 255})) << "scale " << scale;
        EXPECT_EQ(shot->PixelAt(110 * scale, 100 * scale), (SDL_Color{255, 0, 0, 255})) << "scale " << scale;
    }
    EXPECT_EQ(sprites.RasterCount(), 0u) << "the art's rasters went with it";
}

TEST_F(ArtDrawingTest, ABrokenOrMissingSvgIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    const std::string broken = WriteSvg("broken.svg", "<svg this is not");
    ImageAt(50.0f, 100.0f, 60.0f, 60.0f, SpriteOf(broken, 10, 10)).SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    ImageAt(150.0f, 100.0f, 60.0f, 60.0f, SpriteOf("/nonexistent/art.svg", 10, 10));
    auto shot = Draw(1);
    Draw(1);
    const SDL_Color background = shot->PixelAt(2, 2);
    EXPECT_EQ(shot->PixelAt(50, 100), background);
    EXPECT_EQ(shot->PixelAt(150, 100), background);
    auto mentions = [&](const std::string& name) {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(name) != std::string::npos; });
    };
    EXPECT_EQ(mentions("broken.svg"), 1);
    EXPECT_EQ(mentions("/nonexistent/art.svg"), 1);
}

TEST_F(ArtDrawingTest, ASlicedImageKeepsItsBordersAndStretchesItsMiddle) {
    // 30 x 30 units: a red frame 10 wide around a green middle.
    const std::string path = WriteSvg(
        "frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">)"
                     R"(<rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10" )"
                     R"(fill="#00ff00"/></svg>)");
    const UI::SpriteBorder border{10.0f, 10.0f, 10.0f, 10.0f};
    auto& wide = ImageAt(100.0f, 140.0f, 180.0f, 80.0f, SpriteOf(path, 30, 30, border));
    wide.SetType(UI::ImageType::Sliced);
    // Smaller than its two borders: they share what there is, the middle is gone.
    auto& small = ImageAt(100.0f, 40.0f, 12.0f, 12.0f, SpriteOf(path, 30, 30, border));
    small.SetType(UI::ImageType::Sliced);

    for (const int scale : {1, 2}) {
        auto shot = Draw(scale);
        auto at = [&](int x, int y) { return shot->PixelAt(x * scale, y * scale); };
        const SDL_Color red{255, 0, 0, 255};
        const SDL_Color green{0, 255, 0, 255};
        // The image spans x 10..190 and y 20..100 on screen (y down).
        EXPECT_EQ(at(15, 25), red) << "corner, scale " << scale;
        EXPECT_EQ(at(100, 25), red) << "top edge";
        EXPECT_EQ(at(15, 60), red) << "left edge";
        EXPECT_EQ(at(185, 95), red) << "corner";
        EXPECT_EQ(at(22, 60), green) << "just inside the 10-unit border";
        EXPECT_EQ(at(178, 32), green);
        EXPECT_EQ(at(100, 60), green) << "the stretched middle";
        EXPECT_EQ(at(100, 160), red) << "the small one is all border";
    }
}

TEST_F(ArtDrawingTest, ATextCanHaveAnOutlineAndAShadowOfItsOwnColours) {
    GameObject& box = runtime.ActiveScene().CreateRoot("text");
    box.Rect().SetSizeDelta({180.0f, 100.0f});
    box.Rect().SetPosition({100.0f, 100.0f, 0.0f});
    auto& text = box.AddComponent<UI::Text>();
    text.SetText("88");
    text.SetFontSize(60.0f);
    text.SetBold(true);

    auto count = [](const Bitmap& shot, SDL_Color colour, int fromRow, int toRow) {
        int found = 0;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                const SDL_Color c = shot.PixelAt(x, y);
                found += (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 30) ? 1 : 0;
            }
        }
        return found;
    };
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color red{255, 0, 0, 255};
    const SDL_Color blue{0, 0, 255, 255};

    auto plain = Draw(1);
    const int fill = count(*plain, white, 0, 200);
    EXPECT_GT(fill, 200);
    EXPECT_EQ(count(*plain, red, 0, 200), 0);

    text.SetOutline({1.0f, 0.0f, 0.0f, 1.0f}, 4.0f);
    text.SetShadow({0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, -12.0f});
    auto styled = Draw(1);
    EXPECT_NEAR(count(*styled, white, 0, 200), fill, fill / 10) << "the fill keeps its shape over the outline";
    EXPECT_GT(count(*styled, red, 0, 200), fill / 3) << "a ring around the glyphs";
    // The glyphs span about rows 78..122; the shadow lies 12 pixels lower (y down on screen).
    EXPECT_GT(count(*styled, blue, 122, 200), 50) << "the shadow below";
    EXPECT_EQ(count(*styled, blue, 0, 80), 0) << "nothing of it above";

    text.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto faded = Draw(1);
    EXPECT_EQ(count(*faded, red, 0, 200) + count(*faded, blue, 0, 200), 0) << "outline and shadow fade with the text";
}

// A picture asked for again is found through the libraries' note of recent answers; the answers,
// what is kept, what is let go and which pictures are drawn into again under new ids must be those
// of a search each time. Frames ask mostly what the frame before asked, texts change in place
// between and during frames (a label's digits keep their buffer), art is asked at sizes that come
// and go, and pictures are put in by hand.
TEST_F(ArtDrawingTest, PicturesAskedForAgainAreTheOnesASearchFindsAndAreKeptAndLetGoAlike) {
    const std::array<std::string, 2> svgs{WriteSvg("half.svg", HalfBlackSvg), WriteSvg("other.svg", HalfBlackSvg)};
    struct Side {
        TextRasterizer texts;
        SpriteLibrary sprites;
    };
    Side noting;
    Side searching;
    searching.texts.SetRecalling(false);
    searching.sprites.SetRecalling(false);
    struct Label {
        std::string text;
        int size = 12;
        int wrap = 0;
        TextAlign align = TextAlign::Left;
        bool bold = false;
        int outline = 0;
    };
    std::array<Label, 6> labels{Label{"12"}, Label{"345", 16}, Label{"Level 3", 12, 0, TextAlign::Center, true},
                                Label{"ab cd ef", 12, 30}, Label{"x", 20, 0, TextAlign::Right, false, 1}, Label{"99"}};
    struct Art {
        UI::Texture texture;
        int width = 0; // 0: at its own size
        int height = 0;
    };
    std::array<Art, 6> arts{Art{{"shape:rect", 8, 8}}, Art{{"shape:circle", 16, 16}, 20, 20},
                            Art{{svgs[0], 20, 10}, 40, 20}, Art{{svgs[0], 0, 0}}, Art{{svgs[1], 20, 10}, 30, 12},
                            Art{{"/nonexistent/art.svg", 10, 10}, 10, 10}};
    // The pictures of one side and of the other, one to one by id.
    std::map<std::uint64_t, std::uint64_t> ids;
    std::map<std::uint64_t, std::uint64_t> back;
    int frame = 0;
    const auto same = [&](const Bitmap* a, const Bitmap* b) {
        ASSERT_EQ(a == nullptr, b == nullptr) << "frame " << frame;
        if (a == nullptr) {
            return;
        }
        EXPECT_EQ(a->Width(), b->Width()) << "frame " << frame;
        EXPECT_EQ(a->Height(), b->Height()) << "frame " << frame;
        EXPECT_EQ(ids.emplace(a->Id(), b->Id()).first->second, b->Id()) << "frame " << frame;
        EXPECT_EQ(back.emplace(b->Id(), a->Id()).first->second, a->Id()) << "frame " << frame;
    };
    const auto ask = [&](const Label& label) {
        same(noting.texts.Picture(label.text, label.size, label.wrap, label.align, label.bold, label.outline),
             searching.texts.Picture(label.text, label.size, label.wrap, label.align, label.bold, label.outline));
    };
    const auto askArt = [&](const Art& art) {
        if (art.width == 0) {
            same(noting.sprites.Picture(art.texture), searching.sprites.Picture(art.texture));
        } else {
            same(noting.sprites.Picture(art.texture, art.width, art.height),
                 searching.sprites.Picture(art.texture, art.width, art.height));
        }
    };
    std::mt19937 random(11);
    for (; frame < 1500; ++frame) {
        for (int round = 0; round < 2; ++round) {
            for (const Label& label : labels) {
                if (random() % 8 != 0) {
                    ask(label);
                }
            }
            for (const Art& art : arts) {
                if (random() % 8 != 0) {
                    askArt(art);
                }
            }
            // A text changed in place, to one of the same length or not, or asked at another size.
            if (random() % 3 == 0) {
                Label& label = labels[random() % labels.size()];
                if (random() % 4 == 0) {
                    label.size = 10 + static_cast<int>(random() % 3) * 4;
                } else {
                    const std::string digits = std::to_string(random() % (random() % 2 == 0 ? 100 : 1000));
                    label.text.assign(digits);
                }
            }
            if (random() % 4 == 0) {
                Art& art = arts[2 + random() % 3];
                art.width = art.width == 0 ? 0 : 10 + static_cast<int>(random() % 6) * 10;
            }
        }
        if (random() % 60 == 0) {
            const std::string& path = random() % 3 == 0 ? arts[0].texture.path : svgs[random() % 2];
            const int side = 3 + static_cast<int>(random() % 5);
            noting.sprites.Put(path, Shapes::Rectangle(side, side));
            searching.sprites.Put(path, Shapes::Rectangle(side, side));
        }
        if (random() % 200 == 0) {
            // Art made again from its file (after a put, the file's own rasters).
            for (Side* side : {&noting, &searching}) {
                side->sprites.Put(svgs[0], nullptr);
            }
        }
        for (Side* side : {&noting, &searching}) {
            side->texts.EndFrame();
            side->sprites.EndFrame();
        }
        ASSERT_EQ(noting.texts.CachedCount(), searching.texts.CachedCount()) << "frame " << frame;
        ASSERT_EQ(noting.texts.SpareCount(), searching.texts.SpareCount()) << "frame " << frame;
        ASSERT_EQ(noting.sprites.RasterCount(), searching.sprites.RasterCount()) << "frame " << frame;
    }
    EXPECT_GT(ids.size(), 200u) << "pictures came and went";
}

} // namespace
} // namespace Platform::Sdl
