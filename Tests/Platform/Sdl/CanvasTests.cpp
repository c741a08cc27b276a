#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/Shapes.h"
#include "Platform/Sdl/TextRasterizer.h"
#include "Platform/Sdl/TiledSurface.h"
#include "Tests/Platform/Sdl/CountedMallocs.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"

namespace Platform::Sdl {
namespace {

std::array<SDL_FPoint, 4> Box(float x, float y, float w, float h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

// A part of a picture as the coordinates (0 to 1) of a quad's corners.
std::array<SDL_FPoint, 4> UvsOf(const Bitmap& picture, const SDL_Rect& part) {
    const auto width = static_cast<float>(picture.Width());
    const auto height = static_cast<float>(picture.Height());
    const float u0 = static_cast<float>(part.x) / width;
    const float u1 = static_cast<float>(part.x + part.w) / width;
    const float v0 = static_cast<float>(part.y) / height;
    const float v1 = static_cast<float>(part.y + part.h) / height;
    return {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
}

// SDL's software renderer copying a picture onto pixels of its own, as a canvas asks it to: what
// the canvas should show.
struct PlainSdl {
    PlainSdl(int width, int height, const Bitmap& picture, SDL_Color background)
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(pixels.get())) {
        // In the screen's channel order, as the canvas holds its textures.
        SurfaceHandle ordered(SDL_ConvertSurfaceFormat(picture.Surface(), SDL_PIXELFORMAT_ARGB8888, 0));
        texture.reset(SDL_CreateTextureFromSurface(renderer.get(), ordered.get()));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer.get());
    }
    void Copy(const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint) {
        SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture.get(), tint.a);
        SDL_RenderCopyF(renderer.get(), texture.get(), &source, &target);
        SDL_RenderPresent(renderer.get());
    }
    // The pixels whose colour differs from the captured ones.
    int Differing(const Bitmap& captured) const {
        int differing = 0;
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                Uint8 r = 0;
                Uint8 g = 0;
                Uint8 b = 0;
                SDL_GetRGB(static_cast<const Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x], pixels->format, &r,
                           &g, &b);
                const SDL_Color drawn = captured.PixelAt(x, y);
                differing += drawn.r == r && drawn.g == g && drawn.b == b ? 0 : 1;
            }
        }
        return differing;
    }

    SurfaceHandle pixels;
    RendererHandle renderer;
    TextureHandle texture;
};

// The C allocations of a frame drawn a third time; 0 where they cannot be counted.
template <typename Frame>
long MallocsOfAThirdFrame(Frame&& frame) {
    frame();
    frame();
    Testing::StartCountingMallocs();
    frame();
    return Testing::StopCountingMallocs();
}

// Whether two pictures have the same size and pixels, and if not where they first differ.
testing::AssertionResult SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return testing::AssertionFailure() << a.Width() << " x " << a.Height() << " against " << b.Width() << " x "
                                           << b.Height();
    }
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const SDL_Color p = a.PixelAt(x, y);
            const SDL_Color q = b.PixelAt(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) {
                return testing::AssertionFailure() << "the pixel at (" << x << ", " << y << ") differs";
            }
        }
    }
    return testing::AssertionSuccess();
}

using CanvasTest = HeadlessSdlTest;

// The two faces the game's texts are drawn in.
struct Face {
    const char* path;
    bool bold;
};
const Face Faces[] = {{TextRasterizer::DefaultFontPath, false}, {TextRasterizer::DefaultBoldFontPath, true}};

TEST_F(CanvasTest, DrawsSolidAndTintedQuadsAndWritesThemToAPng) {
    auto canvas = Canvas::Offscreen(64, 48);
    canvas->Clear({0, 0, 0, 255});
    canvas->DrawQuad(nullptr, Box(4, 4, 20, 20), {255, 0, 0, 255});
    auto white = Shapes::Rectangle(8, 8);
    canvas->DrawQuad(white.get(), Box(32, 4, 20, 20), {0, 0, 255, 255});
    canvas->DrawQuad(white.get(), Box(4, 30, 20, 10), {0, 255, 0, 128});

    const auto path =
        (std::filesystem::temp_directory_path() / ("orvel_canvas_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(canvas->SavePng(path));
    auto reread = Bitmap::LoadPng(path);
    std::remove(path.c_str());
    ASSERT_TRUE(reread);

    EXPECT_EQ(reread->Width(), 64);
    EXPECT_EQ(reread->PixelAt(14, 14), (SDL_Color{255, 0, 0, 255}));
    EXPECT_EQ(reread->PixelAt(42, 14), (SDL_Color{0, 0, 255, 255}));
    const SDL_Color blended = reread->PixelAt(14, 35);
    EXPECT_EQ(blended.r, 0);
    EXPECT_NEAR(blended.g, 128, 2) << "half-transparent green over black";
    EXPECT_EQ(reread->PixelAt(60, 44), (SDL_Color{0, 0, 0, 255}));
}

TEST_F(CanvasTest, MirroredAndTurnedQuadsKeepTheirPictureAndTint) {
    // Green on the left half, blue on the right (SDL's software triangles cannot sample a
    // picture only two pixels wide).
    auto picture = Bitmap::Blank(8, 1);
    for (int x = 0; x < 8; ++x) {
        picture->SetPixel(x, 0, x < 4 ? SDL_Color{0, 255, 0, 255} : SDL_Color{0, 0, 255, 255});
    }
    auto canvas = Canvas::Offscreen(40, 40);
    canvas->Clear({0, 0, 0, 255});
    // Right and left corners swapped: the picture shows mirrored.
    canvas->DrawQuad(picture.get(), {{{20, 0}, {0, 0}, {0, 10}, {20, 10}}}, {255, 255, 255, 255});
    // A blit tinted red, then the same picture turned (drawn as triangles) tinted white.
    canvas->DrawQuad(picture.get(), Box(0, 12, 20, 10), {255, 0, 0, 255});
    canvas->DrawQuad(picture.get(), {{{30, 20}, {30, 40}, {20, 40}, {20, 20}}}, {255, 255, 255, 255});
    auto shot = canvas->Capture();

    EXPECT_EQ(shot->PixelAt(5, 5), (SDL_Color{0, 0, 255, 255}));
    EXPECT_EQ(shot->PixelAt(15, 5), (SDL_Color{0, 255, 0, 255}));
    EXPECT_EQ(shot->PixelAt(5, 17), (SDL_Color{0, 0, 0, 255})) << "red times green is black";
    EXPECT_EQ(shot->PixelAt(25, 25), (SDL_Color{0, 255, 0, 255})) << "the red tint of the blit is gone";
    EXPECT_EQ(shot->PixelAt(25, 35), (SDL_Color{0, 0, 255, 255}));
}

TEST_F(CanvasTest, TexturesOfBitmapsThatAreGoneAreLetGo) {
    auto canvas = Canvas::Offscreen(16, 16);
    {
        auto dot = Shapes::Circle(8);
        canvas->DrawQuad(dot.get(), Box(0, 0, 8, 8), {255, 255, 255, 255});
    }
    canvas->Present();
    auto again = Shapes::Circle(8);
    canvas->DrawQuad(again.get(), Box(0, 0, 16, 16), {255, 255, 0, 255});
    EXPECT_EQ(canvas->Capture()->PixelAt(8, 8), (SDL_Color{255, 255, 0, 255}));
}

// Each way of drawing a picture (plain, scaled, tinted, faded, copied whole, turned) has a texture
// of its own; those made after the picture let its pixels go copy the first one.
TEST_F(CanvasTest, APictureDrawnInEveryWayAfterItsPixelsWentKeepsItsLooks) {
    auto picture = Bitmap::Blank(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            picture->SetPixel(x, y, x < 4 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 255, 0, 255});
        }
    }
    picture->SetReleasable(true);
    auto canvas = Canvas::Offscreen(64, 64);
    canvas->Clear({0, 0, 0, 255});
    canvas->DrawQuad(picture.get(), Box(0, 0, 8, 8), {255, 255, 255, 255});
    ASSERT_EQ(picture->Surface(), nullptr) << "the texture holds the pixels now";
    struct Case {
        const char* way;
        std::array<SDL_FPoint, 4> corners;
        SDL_Color tint;
        SDL_Point left;
        SDL_Color want;
    };
    const Case cases[] = {
        {"scaled", Box(16, 0, 16, 16), {255, 255, 255, 255}, {18, 8}, {255, 255, 255, 255}},
        {"tinted", Box(40, 0, 8, 8), {255, 0, 0, 255}, {41, 4}, {255, 0, 0, 255}},
        {"faded", Box(0, 20, 8, 8), {255, 255, 255, 128}, {1, 24}, {128, 128, 128, 255}},
        {"scaled and tinted", Box(16, 20, 16, 16), {0, 0, 255, 255}, {18, 28}, {0, 0, 255, 255}},
        {"turned", {{{48, 20}, {48, 36}, {40, 36}, {40, 20}}}, {255, 255, 255, 255}, {44, 22}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        canvas->DrawQuad(picture.get(), c.corners, c.tint);
    }
    auto shot = canvas->Capture();
    EXPECT_EQ(shot->PixelAt(1, 1), (SDL_Color{255, 255, 255, 255}));
    EXPECT_EQ(shot->PixelAt(6, 1), (SDL_Color{0, 255, 0, 255}));
    for (const Case& c : cases) {
        const SDL_Color got = shot->PixelAt(c.left.x, c.left.y);
        EXPECT_NEAR(got.r, c.want.r, 2) << c.way;
        EXPECT_NEAR(got.g, c.want.g, 2) << c.way;
        EXPECT_NEAR(got.b, c.want.b, 2) << c.way;
    }
}

// In the software renderer a tint that stays (half a second of frames shown) and a mirroring
// are baked into a texture of their own, made once: drawn from it, the picture looks as its
// tinted blit did, or as a plain blit of its pixels mirrored by hand, within SDL's rounding. A
// fade's tint changes every frame and bakes nothing.
TEST_F(CanvasTest, SteadyTintsAndMirroringsAreBakedOnceAndLookAsTheirBlitsDid) {
    // Its pixels go into the first texture a canvas makes of it: each canvas has its own.
    const auto makePicture = [](bool mirrored, bool upsideDown) {
        auto picture = Bitmap::Blank(12, 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                picture->SetPixel(mirrored ? 11 - x : x, upsideDown ? 9 - y : y,
                                  {static_cast<Uint8>(x * 20), static_cast<Uint8>(200 - y * 15), 90,
                                   static_cast<Uint8>(x < 2 ? 0 : 60 + x * 15)});
            }
        }
        picture->SetReleasable(true);
        return picture;
    };
    struct Case {
        const char* way;
        std::array<SDL_FPoint, 4> corners;
        SDL_Color tint;
        bool fading;
        bool mirrored;
        bool upsideDown;
    };
    const Case cases[] = {
        {"tinted", Box(3, 2, 12, 10), {200, 120, 255, 255}, false, false, false},
        {"faded", Box(3, 2, 12, 10), {255, 255, 255, 115}, false, false, false},
        {"mirrored", {{{15, 2}, {3, 2}, {3, 12}, {15, 12}}}, {255, 255, 255, 255}, false, true, false},
        {"upside down", {{{3, 12}, {15, 12}, {15, 2}, {3, 2}}}, {255, 255, 255, 255}, false, false, true},
        {"mirrored, scaled and tinted", {{{27, 2}, {3, 2}, {3, 22}, {27, 22}}}, {20, 26, 58, 180}, false, true, false},
        {"fading", Box(3, 2, 12, 10), {255, 255, 255, 255}, true, false, false},
    };
    const auto frame = [](Canvas& canvas, const Bitmap& picture, const std::array<SDL_FPoint, 4>& corners,
                          const Case& c, int index) {
        canvas.Clear({30, 40, 60, 255});
        SDL_Color tint = c.tint;
        if (c.fading) {
            tint.a = static_cast<Uint8>(250 - index * 3);
        }
        canvas.DrawQuad(&picture, corners, tint);
        canvas.Present();
    };
    for (const Case& c : cases) {
        auto canvas = Canvas::Offscreen(32, 24);
        const auto picture = makePicture(false, false);
        std::size_t textures = 0;
        for (int index = 0; index < 40; ++index) {
            frame(*canvas, *picture, c.corners, c, index);
            if (index == 35) {
                textures = canvas->TextureCount();
            }
        }
        EXPECT_EQ(canvas->TextureCount(), textures) << c.way << ": made once";
        // Drawn once upright from pixels mirrored by hand, as a plain or tinted blit draws them.
        auto fresh = Canvas::Offscreen(32, 24);
        const float left = std::min(c.corners[0].x, c.corners[1].x);
        const float top = std::min(c.corners[0].y, c.corners[3].y);
        const float width = std::abs(c.corners[1].x - c.corners[0].x);
        const float height = std::abs(c.corners[3].y - c.corners[0].y);
        frame(*fresh, *makePicture(c.mirrored, c.upsideDown), Box(left, top, width, height), c, 39);
        EXPECT_EQ(fresh->TextureCount() + (c.fading ? 0 : 1), textures) << c.way;
        const auto want = fresh->Capture();
        const auto got = canvas->Capture();
        int differing = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 32; ++x) {
                const SDL_Color a = want->PixelAt(x, y);
                const SDL_Color b = got->PixelAt(x, y);
                const auto near = [](Uint8 p, Uint8 q) { return std::abs(p - q) <= 2; };
                differing += near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << c.way;
    }
}

// A picture that takes new pixels of its size (a text that changes) bakes its tint again into the
// texture it had, when next drawn so: no texture more, and it shows the new pixels tinted.
TEST_F(CanvasTest, ABakedTintOfAPictureThatTookNewPixelsIsBakedAgainInPlace) {
    const auto paint = [](Bitmap& picture, Uint8 green) {
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                picture.SetPixel(x, y, {200, green, static_cast<Uint8>(x * 25), static_cast<Uint8>(100 + y * 30)});
            }
        }
    };
    const SDL_Color tint{90, 200, 255, 160};
    auto picture = Bitmap::Blank(10, 6);
    paint(*picture, 40);
    auto canvas = Canvas::Offscreen(16, 12);
    const auto frame = [&](Canvas& on, const Bitmap& drawn) {
        on.Clear({30, 40, 60, 255});
        on.DrawQuad(&drawn, Box(3, 3, 10, 6), tint);
        on.Present();
    };
    for (int index = 0; index < 40; ++index) {
        frame(*canvas, *picture);
    }
    const std::size_t baked = canvas->TextureCount();
    paint(*picture, 230);
    picture->Renew();
    for (int index = 0; index < 3; ++index) {
        frame(*canvas, *picture);
    }
    EXPECT_EQ(canvas->TextureCount(), baked);
    auto fresh = Canvas::Offscreen(16, 12);
    auto same = Bitmap::Blank(10, 6);
    paint(*same, 230);
    frame(*fresh, *same);
    const auto want = fresh->Capture();
    const auto got = canvas->Capture();
    for (int y = 3; y < 9; ++y) {
        for (int x = 3; x < 13; ++x) {
            EXPECT_NEAR(got->PixelAt(x, y).g, want->PixelAt(x, y).g, 2) << x << "," << y;
            EXPECT_NEAR(got->PixelAt(x, y).b, want->PixelAt(x, y).b, 2) << x << "," << y;
        }
    }
}

// A window's picture keeps only where it shows in the textures of the ways drawn a pixel to a
// pixel; every way, in either order and drawn at once or kept and made later, looks as it does
// from a picture that keeps its pixels.
TEST_F(CanvasTest, APictureWithClearMarginsLooksTheSameInEveryWayWhenItsPixelsGo) {
    const auto makePicture = [](bool releasable) {
        auto picture = Bitmap::Blank(12, 10);
        for (int y = 2; y < 7; ++y) {
            for (int x = 3; x < 9; ++x) {
                picture->SetPixel(x, y, {static_cast<Uint8>(40 * x), static_cast<Uint8>(50 * y), 200,
                                         static_cast<Uint8>(x == 3 || y == 6 ? 120 : 255)});
            }
        }
        picture->SetReleasable(releasable);
        return picture;
    };
    const std::array<SDL_FPoint, 4> whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const std::array<SDL_FPoint, 4> rightHalf{{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}};
    const std::array<SDL_FPoint, 4> corner{{{0, 0}, {0.25f, 0}, {0.25f, 0.3f}, {0, 0.3f}}};
    const SDL_Rect cut{40, 20, 7, 6};
    struct Way {
        const char* name;
        std::array<SDL_FPoint, 4> corners;
        std::array<SDL_FPoint, 4> uvs;
        SDL_Color tint;
        const SDL_Rect* clip;
    };
    const Way ways[] = {
        {"plain", Box(1, 1, 12, 10), whole, {255, 255, 255, 255}, nullptr},
        {"scaled", Box(16, 1, 24, 20), whole, {255, 255, 255, 255}, nullptr},
        {"right half", Box(44, 1, 6, 10), rightHalf, {255, 255, 255, 255}, nullptr},
        {"clear corner", Box(54, 1, 3, 3), corner, {255, 255, 255, 255}, nullptr},
        {"tinted", Box(60, 1, 12, 10), whole, {255, 90, 0, 255}, nullptr},
        {"faded", Box(76, 1, 12, 10), whole, {255, 255, 255, 100}, nullptr},
        {"tinted and faded", Box(1, 24, 12, 10), whole, {0, 255, 255, 160}, nullptr},
        {"mirrored", {{{28, 24}, {16, 24}, {16, 34}, {28, 34}}}, whole, {255, 255, 255, 255}, nullptr},
        {"clipped", Box(38, 18, 12, 10), whole, {255, 255, 255, 255}, &cut},
        {"turned", {{{64, 24}, {64, 36}, {54, 36}, {54, 24}}}, whole, {255, 255, 255, 255}, nullptr},
    };
    const auto draw = [&](bool releasable, bool retained, bool scaledFirst) {
        auto picture = makePicture(releasable);
        auto canvas = Canvas::Offscreen(96, 48);
        canvas->SetRetained(retained);
        canvas->BeginFrame();
        canvas->Clear({20, 30, 40, 255});
        if (scaledFirst) {
            canvas->DrawQuad(picture.get(), Box(70, 30, 18, 15), whole, {255, 255, 255, 255});
        }
        for (const Way& way : ways) {
            canvas->SetClip(way.clip);
            canvas->DrawQuad(picture.get(), way.corners, way.uvs, way.tint);
        }
        canvas->SetClip(nullptr);
        canvas->EndFrame();
        EXPECT_EQ(picture->Surface() == nullptr, releasable);
        return canvas->Capture();
    };
    for (const bool retained : {false, true}) {
        for (const bool scaledFirst : {false, true}) {
            const auto want = draw(false, retained, scaledFirst);
            const auto got = draw(true, retained, scaledFirst);
            int differing = 0;
            for (int y = 0; y < want->Height(); ++y) {
                for (int x = 0; x < want->Width(); ++x) {
                    if (!(got->PixelAt(x, y) == want->PixelAt(x, y)) && differing++ < 3) {
                        ADD_FAILURE() << "retained " << retained << ", scaled first " << scaledFirst << ": (" << x
                                      << ", " << y << ") is " << got->PixelAt(x, y) << ", not " << want->PixelAt(x, y);
                    }
                }
            }
            EXPECT_EQ(differing, 0) << "retained " << retained << ", scaled first " << scaledFirst;
        }
    }
}

// A picture drawn whole one pixel narrower or lower than its size (art moved by a fraction of a
// pixel rounds so) is drawn at its own size from the same corner, kept or drawn at once, tinted
// or not; two pixels short, or a part of a picture a pixel short, is scaled as asked.
TEST_F(CanvasTest, APictureDrawnWholeAPixelShortIsDrawnAtItsOwnSize) {
    auto picture = Bitmap::Blank(12, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            picture->SetPixel(x, y, SDL_Color{static_cast<Uint8>(20 * x), static_cast<Uint8>(25 * y), 90,
                                              static_cast<Uint8>(x == 0 && y == 0 ? 0 : 255)});
        }
    }
    struct Case {
        const char* way;
        SDL_FRect asked;
        SDL_Rect source; // of the picture
        SDL_Rect drawn;  // where its pixels land
        SDL_Color tint;
    };
    const Case cases[] = {
        {"narrower", {2.3f, 2.0f, 11.2f, 10.0f}, {0, 0, 12, 10}, {2, 2, 12, 10}, {255, 255, 255, 255}},
        {"lower", {20.0f, 2.0f, 12.0f, 9.0f}, {0, 0, 12, 10}, {20, 2, 12, 10}, {255, 255, 255, 255}},
        {"both, tinted", {40.0f, 2.0f, 11.0f, 9.0f}, {0, 0, 12, 10}, {40, 2, 12, 10}, {255, 128, 0, 255}},
        {"two short", {2.0f, 20.0f, 10.0f, 10.0f}, {0, 0, 12, 10}, {2, 20, 10, 10}, {255, 255, 255, 255}},
        {"a part a pixel short", {20.0f, 20.0f, 5.0f, 10.0f}, {0, 0, 6, 10}, {20, 20, 5, 10}, {255, 255, 255, 255}},
    };
    constexpr SDL_Color Background{30, 40, 50, 255};
    const auto uvsOf = [&](const SDL_Rect& part) {
        const float u0 = static_cast<float>(part.x) / 12.0f;
        const float u1 = static_cast<float>(part.x + part.w) / 12.0f;
        const float v0 = static_cast<float>(part.y) / 10.0f;
        const float v1 = static_cast<float>(part.y + part.h) / 10.0f;
        return std::array<SDL_FPoint, 4>{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    };
    // What each case should show: its source drawn at the rectangle where it lands.
    auto expected = Canvas::Offscreen(60, 40);
    expected->Clear(Background);
    for (const Case& c : cases) {
        const SDL_Rect& at = c.drawn;
        expected->DrawQuad(picture.get(),
                           Box(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                               static_cast<float>(at.h)),
                           uvsOf(c.source), c.tint);
    }
    const auto want = expected->Capture();
    for (const bool retained : {false, true}) {
        auto canvas = Canvas::Offscreen(60, 40);
        canvas->SetRetained(retained);
        canvas->BeginFrame();
        canvas->Clear(Background);
        for (const Case& c : cases) {
            canvas->DrawQuad(picture.get(), Box(c.asked.x, c.asked.y, c.asked.w, c.asked.h), uvsOf(c.source), c.tint);
        }
        canvas->EndFrame();
        const auto got = canvas->Capture();
        for (const Case& c : cases) {
            int differing = 0;
            for (int y = c.drawn.y - 1; y <= c.drawn.y + c.drawn.h; ++y) {
                for (int x = c.drawn.x - 1; x <= c.drawn.x + c.drawn.w; ++x) {
                    differing += got->PixelAt(x, y) == want->PixelAt(x, y) ? 0 : 1;
                }
            }
            EXPECT_EQ(differing, 0) << c.way << (retained ? ", kept" : ", at once");
        }
    }
}

// SDL's software renderer draws a picture stretched past its target's edges through a surface it
// makes at each draw: the canvas draws such a picture the same, and from the second draw on
// allocates nothing for it.
TEST_F(CanvasTest, APictureStretchedPastTheEdgesLooksAsSdlDrawsItAndAllocatesNothingOnceDrawn) {
    auto picture = Bitmap::Blank(16, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            picture->SetPixel(x, y, SDL_Color{static_cast<Uint8>(15 * x), static_cast<Uint8>(20 * y), 90,
                                              static_cast<Uint8>(y % 3 == 0 ? 120 : 255)});
        }
    }
    struct Case {
        SDL_FRect at; // in whole pixels, as the canvas draws a picture
        SDL_Rect source;
        SDL_Color tint;
    };
    const Case cases[] = {
        {{-7.0f, 10.0f, 20.0f, 41.0f}, {8, 0, 8, 12}, {255, 255, 255, 255}},  // past the left edge
        {{30.0f, -9.0f, 33.0f, 20.0f}, {0, 0, 16, 12}, {255, 160, 40, 255}},  // the top, tinted
        {{70.0f, 20.0f, 14.0f, 37.0f}, {0, 4, 16, 8}, {255, 255, 255, 150}},   // the right, faded
        {{20.0f, 50.0f, 50.0f, 13.0f}, {0, 0, 16, 12}, {255, 255, 255, 255}},  // the bottom
        {{-5.0f, -5.0f, 12.0f, 12.0f}, {0, 0, 16, 12}, {90, 255, 255, 255}},   // a corner, shrunk
    };
    constexpr SDL_Color Background{30, 40, 50, 255};
    PlainSdl plain(80, 60, *picture, Background);
    ASSERT_TRUE(plain.renderer && plain.texture);
    for (const Case& c : cases) {
        plain.Copy(c.source, c.at, c.tint);
    }
    auto canvas = Canvas::Offscreen(80, 60);
    const auto frame = [&] {
        canvas->Clear(Background);
        for (const Case& c : cases) {
            canvas->DrawQuad(picture.get(), Box(c.at.x, c.at.y, c.at.w, c.at.h), UvsOf(*picture, c.source), c.tint);
        }
        canvas->Present();
    };
    frame();
    EXPECT_EQ(plain.Differing(*canvas->Capture()), 0);
    EXPECT_EQ(MallocsOfAThirdFrame(frame), 0);
}

// A slice rounded to whole pixels may reach a pixel past its picture: SDL stretches the part
// inside over the target. Drawn so beside a part at its own size, it looks as SDL draws it and,
// drawn in its own way, does not make SDL map the picture anew at every frame.
TEST_F(CanvasTest, APartAskedForPastThePicturesEdgeLooksAsSdlDrawsItAndAllocatesNothingOnceDrawn) {
    auto picture = Bitmap::Blank(16, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            picture->SetPixel(x, y, SDL_Color{static_cast<Uint8>(15 * x), static_cast<Uint8>(20 * y), 90,
                                              static_cast<Uint8>(x % 4 == 0 ? 130 : 255)});
        }
    }
    const SDL_Rect atOwnSize{0, 0, 8, 12};
    const SDL_Rect pastTheEdge{9, 0, 8, 12};
    const SDL_FRect first{2.0f, 2.0f, 8.0f, 12.0f};
    const SDL_FRect second{20.0f, 2.0f, 8.0f, 12.0f};
    constexpr SDL_Color White{255, 255, 255, 255};
    constexpr SDL_Color Background{30, 40, 50, 255};
    PlainSdl plain(40, 20, *picture, Background);
    ASSERT_TRUE(plain.renderer && plain.texture);
    plain.Copy(atOwnSize, first, White);
    plain.Copy(pastTheEdge, second, White);
    auto canvas = Canvas::Offscreen(40, 20);
    const auto frame = [&] {
        canvas->Clear(Background);
        canvas->DrawQuad(picture.get(), Box(first.x, first.y, first.w, first.h), UvsOf(*picture, atOwnSize), White);
        canvas->DrawQuad(picture.get(), Box(second.x, second.y, second.w, second.h), UvsOf(*picture, pastTheEdge),
                         White);
        canvas->Present();
    };
    frame();
    EXPECT_EQ(plain.Differing(*canvas->Capture()), 0);
    EXPECT_EQ(MallocsOfAThirdFrame(frame), 0);
}

// SDL's software renderer maps a picture anew, allocating, whenever it draws it onto another
// surface than the last: a kept canvas whose still parts change now and then, leaving the
// underlay and joining it again, draws them onto its own pixels alone.
TEST_F(CanvasTest, StillPartsThatChangeNowAndThenAllocateNothingOnceWarm) {
    if (!Testing::MallocsCountable()) {
        GTEST_SKIP() << "the sanitizer's allocation functions cannot be counted";
    }
    auto backdrop = Bitmap::Blank(60, 50);
    auto badge = Bitmap::Blank(12, 12);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 60; ++x) {
            backdrop->SetPixel(x, y, SDL_Color{static_cast<Uint8>(4 * x), static_cast<Uint8>(5 * y), 90, 255});
            if (x < 12 && y < 12) {
                badge->SetPixel(x, y, SDL_Color{250, static_cast<Uint8>(20 * y), 40, static_cast<Uint8>(x < 6 ? 255 : 150)});
            }
        }
    }
    auto canvas = Canvas::Offscreen(100, 80);
    canvas->SetRetained(true);
    const auto frame = [&](int index) {
        canvas->BeginFrame();
        canvas->Clear({20, 30, 40, 255});
        canvas->DrawQuad(backdrop.get(), Box(10.0f, 10.0f, 60.0f, 50.0f), {255, 255, 255, 255});
        // Stays for 150 frames, then moves: it leaves the underlay and joins it again.
        const float jump = (index / 150) % 2 == 0 ? 0.0f : 20.0f;
        canvas->DrawQuad(badge.get(), Box(20.0f + jump, 20.0f, 12.0f, 12.0f), {255, 255, 255, 255});
        // Moves in every frame, over the badge's places too.
        const auto step = static_cast<float>(index % 30);
        canvas->DrawQuad(nullptr, Box(15.0f + step, 24.0f, 6.0f, 6.0f), {0, 255, 0, 200});
        canvas->EndFrame();
        canvas->Present();
    };
    int index = 0;
    for (; index < 600; ++index) {
        frame(index);
    }
    Testing::StartCountingMallocs();
    for (; index < 1200; ++index) {
        frame(index);
    }
    EXPECT_EQ(Testing::StopCountingMallocs(), 0);
}

// The underlay of a canvas that paints its own pixels holds only the tiles that frames repainted
// over lately: a part moving near the top, then near the bottom, keeps a few tiles each time, every
// frame still equals its calls painted at once, and tiles held again allocate nothing.
TEST_F(CanvasTest, TheUnderlayHoldsOnlyTheTilesWherePartsMovedLately) {
    auto backdrop = Bitmap::Blank(100, 320);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 100; ++x) {
            backdrop->SetPixel(x, y, SDL_Color{static_cast<Uint8>(2 * x), static_cast<Uint8>(y % 256), 90, 255});
        }
    }
    auto badge = Shapes::Circle(14);
    const auto draw = [&](Canvas& canvas, int frame) {
        canvas.Clear({20, 30, 40, 255});
        canvas.DrawQuad(backdrop.get(), Box(0.0f, 0.0f, 100.0f, 320.0f), {255, 255, 255, 255});
        canvas.DrawQuad(badge.get(), Box(40.0f, 150.0f, 14.0f, 14.0f), {250, 200, 40, 255});
        // Near the top for the first 200 frames, then near the bottom, then by the badge, near the
        // top again and by the badge again.
        const bool byTheBadge = (frame >= 400 && frame < 450) || frame >= 600;
        const float top = byTheBadge ? 140.0f : frame < 200 || frame >= 450 ? 6.0f : 290.0f;
        const auto step = static_cast<float>(frame % 9);
        canvas.DrawQuad(nullptr, Box(10.0f + 5.0f * step, top + step / 3.0f, 8.0f, 8.0f), {0, 255, 0, 180});
    };
    auto kept = Canvas::Offscreen(100, 320);
    kept->SetRetained(true);
    const auto same = [&](int frame) {
        auto whole = Canvas::Offscreen(100, 320);
        draw(*whole, frame);
        return SamePixels(*whole->Capture(), *kept->Capture());
    };
    constexpr int Tile = TiledSurface::TileSize;
    const std::size_t allTiles = static_cast<std::size_t>(((100 + Tile - 1) / Tile) * ((320 + Tile - 1) / Tile));
    long mallocsByTheBadge = 0;
    for (int frame = 0; frame < 650; ++frame) {
        // The badge's tiles held again long after the badge was last painted: its tint has stayed,
        // but painting it into the underlay bakes nothing.
        const bool counted = frame >= 600;
        if (counted) {
            Testing::StartCountingMallocs();
        }
        kept->BeginFrame();
        draw(*kept, frame);
        const bool shown = kept->EndFrame();
        kept->Present();
        if (counted) {
            mallocsByTheBadge += Testing::StopCountingMallocs();
        }
        ASSERT_TRUE(shown) << "frame " << frame;
        if (frame % 25 == 0 || frame == 200 || frame == 201 || frame == 400 || frame == 401 || frame == 601) {
            ASSERT_TRUE(same(frame)) << "frame " << frame;
        }
        if (frame == 0) {
            EXPECT_EQ(kept->UnderlayTilesHeld(), allTiles) << "the first frame paints every tile";
        }
        if (frame == 199 || frame == 399 || frame == 599) {
            // The part's path, 48 x 11 pixels: two tiles across, two down where it crosses a row's edge.
            EXPECT_LE(kept->UnderlayTilesHeld(), 4u) << "frame " << frame;
        }
    }
    EXPECT_EQ(mallocsByTheBadge, 0);
}

// Parts moving over a picture drawn a pixel short (so at its own size) and one stretched further
// cut them where they repaint: every kept frame equals its calls painted at once.
TEST_F(CanvasTest, PartsMovingOverPicturesDrawnAPixelShortOrStretchedShowAsTheirCallsPaintedAtOnce) {
    auto picture = Bitmap::Blank(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            picture->SetPixel(x, y, SDL_Color{static_cast<Uint8>(6 * x), static_cast<Uint8>(8 * y), 90,
                                              static_cast<Uint8>(x == 0 && y == 0 ? 0 : y % 5 == 0 ? 140 : 255)});
        }
    }
    auto draw = [&](Canvas& canvas, int frame) {
        canvas.Clear({20, 30, 40, 255});
        // One a pixel short each way, one stretched to twice its size and more.
        canvas.DrawQuad(picture.get(), Box(4.0f, 4.0f, 39.0f, 29.0f), {255, 255, 255, 255});
        canvas.DrawQuad(picture.get(), Box(48.0f, 40.0f, 87.0f, 63.0f), {255, 255, 255, 255});
        const auto step = static_cast<float>(frame % 8);
        canvas.DrawQuad(nullptr, Box(10.0f + 3.0f * step, 12.0f + step, 5.0f, 5.0f), {255, 0, 0, 200});
        canvas.DrawQuad(nullptr, Box(60.0f + 4.0f * step, 60.0f + step, 5.0f, 5.0f), {0, 255, 0, 200});
    };
    auto kept = Canvas::Offscreen(140, 110);
    kept->SetRetained(true);
    for (int frame = 0; frame < 80; ++frame) {
        kept->BeginFrame();
        draw(*kept, frame);
        ASSERT_TRUE(kept->EndFrame()) << "frame " << frame;
        auto whole = Canvas::Offscreen(140, 110);
        draw(*whole, frame);
        ASSERT_TRUE(SamePixels(*whole->Capture(), *kept->Capture())) << "frame " << frame;
        if (frame > 0) {
            EXPECT_LT(kept->RepaintedPixels(), 140 * 110 / 2) << "frame " << frame;
        }
    }
}

TEST_F(CanvasTest, ShapesAreWhiteInsideAndClearOutside) {
    auto circle = Shapes::Circle(20);
    EXPECT_EQ(circle->PixelAt(10, 10), (SDL_Color{255, 255, 255, 255}));
    EXPECT_EQ(circle->PixelAt(0, 0).a, 0);
    auto ring = Shapes::Ring(20, 3);
    EXPECT_EQ(ring->PixelAt(10, 10).a, 0);
    EXPECT_EQ(ring->PixelAt(10, 1).a, 255);
    auto rounded = Shapes::RoundedRectangle(30, 20, 6);
    EXPECT_EQ(rounded->PixelAt(0, 0).a, 0);
    EXPECT_EQ(rounded->PixelAt(15, 0).a, 255);
    EXPECT_EQ(Shapes::Rectangle(-5, 100000)->Width(), 1) << "sizes are clamped";
}

TEST_F(CanvasTest, TextsBecomeWhitePicturesKeptWhileUsed) {
    TextRasterizer texts;
    auto hello = texts.Render("Hello 123", 24, 0, TextAlign::Left);
    ASSERT_TRUE(hello);
    EXPECT_GT(hello->Width(), 40);
    EXPECT_GE(hello->Height(), 24);
    int opaque = 0;
    for (int y = 0; y < hello->Height(); ++y) {
        for (int x = 0; x < hello->Width(); ++x) {
            const SDL_Color c = hello->PixelAt(x, y);
            if (c.a == 255) {
                ++opaque;
                EXPECT_EQ(c.r, 255);
            }
        }
    }
    EXPECT_GT(opaque, 20);

    EXPECT_EQ(texts.Render("Hello 123", 24, 0, TextAlign::Left), hello) << "cached";
    auto wrapped = texts.Render("one two three four five", 20, 60, TextAlign::Center);
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->Width(), 60);
    EXPECT_GT(wrapped->Height(), 40) << "several lines";
    EXPECT_FALSE(texts.Render("", 24, 0, TextAlign::Left));
    auto bold = texts.Render("Hello 123", 24, 0, TextAlign::Left, true);
    ASSERT_TRUE(bold);
    EXPECT_GT(bold->Width(), hello->Width()) << "the bold face is wider";

    texts.EndFrame();
    texts.Render("Hello 123", 24, 0, TextAlign::Left);
    texts.EndFrame();
    EXPECT_EQ(texts.CachedCount(), 1u) << "the unused texts were let go";
    EXPECT_TRUE(texts.Render("x", 100000, -5, TextAlign::Right)) << "sizes are clamped";
}

TEST_F(CanvasTest, FontsThatMadeNoTextForAWhileCloseAndTextsLookTheSameFromThemOpenedAgain) {
    struct Case {
        const char* text;
        int size;
        int wrap;
        TextAlign align;
        bool bold;
        int outline;
    };
    const Case cases[] = {
        {"72.63M", 26, 0, TextAlign::Center, true, 0},   {"72.63M", 26, 0, TextAlign::Center, true, 2},
        {"Shop", 13, 0, TextAlign::Center, true, 1},     {"Shop", 13, 0, TextAlign::Center, true, 0},
        {"Spin the wheel", 22, 0, TextAlign::Left, false, 0},
        {"No advertisements Miners earn x2", 16, 90, TextAlign::Right, false, 1},
        {"Follow the mine", 12, 0, TextAlign::Left, true, 0}, {"$4.99", 40, 0, TextAlign::Center, false, 3},
    };
    // Each text as a rasterizer that drew nothing else makes it.
    std::vector<std::shared_ptr<Bitmap>> alone;
    for (const Case& c : cases) {
        TextRasterizer own;
        alone.push_back(own.Render(c.text, c.size, c.wrap, c.align, c.bold, c.outline));
        ASSERT_TRUE(alone.back()) << c.text;
    }
    TextRasterizer shared;
    const auto drawAll = [&](bool backward) {
        for (std::size_t n = 0; n < std::size(cases); ++n) {
            const std::size_t i = backward ? std::size(cases) - 1 - n : n;
            const Case& c = cases[i];
            auto picture = shared.Render(c.text, c.size, c.wrap, c.align, c.bold, c.outline);
            ASSERT_TRUE(picture) << c.text;
            EXPECT_TRUE(SamePixels(*picture, *alone[i]))
                << c.text << " at " << c.size << " px, outline " << c.outline << (backward ? ", opened again" : "");
        }
    };
    drawAll(false);
    EXPECT_EQ(shared.OpenFontCount(), std::size(cases));
    // A number that changes every frame keeps its font; the others make nothing from here on.
    for (std::uint64_t frame = 0; frame < TextRasterizer::FontFramesKept; ++frame) {
        shared.EndFrame();
        shared.Render(std::to_string(frame) + "M", 26, 0, TextAlign::Center, true, 2);
    }
    EXPECT_EQ(shared.OpenFontCount(), std::size(cases)) << "kept for the frames they are kept";
    shared.EndFrame();
    shared.Render("ticks", 26, 0, TextAlign::Center, true, 2);
    shared.EndFrame();
    EXPECT_EQ(shared.OpenFontCount(), 1u) << "only the ticking number's font is left";
    drawAll(true);
}

// A balance that changes every few seconds, more slowly than fonts are kept open: its next
// value is laid out of the glyphs its closed fonts kept, opening nothing, and looks as made anew.
TEST_F(CanvasTest, AOneLineTextChangingMoreSlowlyThanFontsAreKeptIsLaidOutOfTheGlyphsOfItsClosedFonts) {
    TextRasterizer texts;
    const auto closeFonts = [&] {
        for (std::uint64_t frame = 0; frame <= TextRasterizer::FontFramesKept + 1; ++frame) {
            texts.EndFrame();
        }
    };
    const auto balance = [&](const std::string& text, std::size_t openAfter, const char* why) {
        for (const int outline : {2, 0}) {
            auto picture = texts.Render(text, 22, 0, TextAlign::Center, true, outline);
            TextRasterizer own;
            auto fresh = own.Render(text, 22, 0, TextAlign::Center, true, outline);
            ASSERT_TRUE(picture && fresh) << text;
            EXPECT_TRUE(SamePixels(*picture, *fresh)) << text << ", outline " << outline;
        }
        EXPECT_EQ(texts.OpenFontCount(), openAfter) << text << ": " << why;
    };
    balance("72.49M", 2, "opened");
    closeFonts();
    ASSERT_EQ(texts.OpenFontCount(), 0u);
    EXPECT_GT(texts.ClosedGlyphBytes(), 0u);
    balance("74.29M", 0, "its glyphs were kept");
    closeFonts();
    balance("72.50M", 2, "new glyphs open the fonts again");
    closeFonts();

    // Large glyphs closed past the bytes kept go, the balance's stay.
    texts.Render("0123456789", 160, 0, TextAlign::Center, true);
    closeFonts();
    EXPECT_LE(texts.ClosedGlyphBytes(), TextRasterizer::ClosedGlyphBytesKept);
    balance("70.54M", 0, "kept past the large glyphs");
    // Texts on several lines are laid out of them too; a glyph not kept opens its font again.
    EXPECT_TRUE(texts.Render("72.49M", 22, 30, TextAlign::Center, true, 0));
    EXPECT_EQ(texts.OpenFontCount(), 0u);
    EXPECT_TRUE(texts.Render("72.49 M", 22, 30, TextAlign::Center, true, 0));
    EXPECT_EQ(texts.OpenFontCount(), 1u);
}

// A text's picture as SDL_ttf makes it, on one line, as a picture.
std::shared_ptr<Bitmap> SdlTtfPicture(TTF_Font* font, const std::string& text) {
    SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    return surface ? std::make_shared<Bitmap>(std::move(surface)) : nullptr;
}

TEST_F(CanvasTest, TextsOnOneLineLookExactlyAsSdlTtfMakesThemAlsoDrawnIntoAPictureLetGo) {
    // Every pair of the characters the game's numbers, timers and short labels use (kerning and
    // overlapping ink are pairwise), and whole numbers and words, at the sizes and outlines drawn.
    const std::string characters = "0123456789.,:%$+-/ KMBTkmbtaAVWfijlyg()";
    std::vector<std::string> texts;
    for (const char first : characters) {
        texts.emplace_back(1, first);
        for (const char second : characters) {
            texts.push_back(std::string{first, second});
        }
    }
    for (const char* text : {"70.89M", "599:33", "1,234,567.89 aa", "12:00:59", "  1  ", "Take 152.43M", "~{|}@#&*"}) {
        texts.emplace_back(text);
    }
    TextRasterizer rasterizer;
    for (const Face& face : Faces) {
        for (const int size : {9, 15, 22, 41}) {
            for (const int outline : {0, 1, 2, 3}) {
                FontHandle font(TTF_OpenFont(face.path, size));
                ASSERT_TRUE(font);
                TTF_SetFontOutline(font.get(), outline);
                int differing = 0;
                for (const std::string& text : texts) {
                    auto expected = SdlTtfPicture(font.get(), text);
                    auto picture = rasterizer.Render(text, size, 0, TextAlign::Center, face.bold, outline);
                    ASSERT_TRUE(expected && picture) << text;
                    const auto same = SamePixels(*picture, *expected);
                    if (!same && ++differing <= 3) {
                        ADD_FAILURE() << "\"" << text << "\" at " << size << " px, outline " << outline
                                      << (face.bold ? ", bold: " : ": ") << same.message();
                    }
                    // Each text is let go at once: the next one of its size is drawn into its picture.
                    rasterizer.EndFrame();
                }
                EXPECT_EQ(differing, 0) << size << " px, outline " << outline;
            }
        }
    }
    EXPECT_GT(rasterizer.SpareCount(), 0u) << "pictures let go were kept to draw into";
}

// Texts broken into lines at a width, as SDL_ttf breaks and aligns them: words that fit, a word
// wider than the line cut where it no longer fits, spaces kept at the ends of lines, and a first
// character wider than the line alone on its own.
TEST_F(CanvasTest, TextsBrokenIntoLinesLookExactlyAsSdlTtfMakesThem) {
    const char* const texts[] = {
        "Follow the mine",
        "While you were away, your miners earned",
        "Watch a video to get",
        "Take 18.08M",
        "No advertisements Miners earn x2",
        "Supercalifragilistic mining expedition",
        "  two  spaces  between  words  ",
        "a b c d e f g h i j k",
        "W",
        "1,234,567.89 coins (x10) for 24:00:00",
    };
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    TextRasterizer rasterizer;
    for (const Face& face : Faces) {
        for (const int size : {13, 22, 26}) {
            for (const int outline : {0, 1, 2}) {
                FontHandle font(TTF_OpenFont(face.path, size));
                ASSERT_TRUE(font);
                TTF_SetFontOutline(font.get(), outline);
                int differing = 0;
                for (const TextAlign align : aligns) {
                    TTF_SetFontWrappedAlign(font.get(), align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                                        : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                                     : TTF_WRAPPED_ALIGN_RIGHT);
                    for (const int wrap : {1, 9, 40, 75, 130, 190, 260, 400}) {
                        for (const char* text : texts) {
                            SurfaceHandle made(TTF_RenderUTF8_Blended_Wrapped(
                                font.get(), text, SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap + 2 * outline)));
                            ASSERT_TRUE(made) << text;
                            const Bitmap expected(std::move(made));
                            auto picture = rasterizer.Render(text, size, wrap, align, face.bold, outline);
                            ASSERT_TRUE(picture) << text;
                            const auto same = SamePixels(*picture, expected);
                            if (!same && ++differing <= 3) {
                                ADD_FAILURE() << "\"" << text << "\" at " << size << " px, wrapped at " << wrap
                                              << ", align " << static_cast<int>(align) << ", outline " << outline
                                              << (face.bold ? ", bold: " : ": ") << same.message();
                            }
                            rasterizer.EndFrame();
                        }
                    }
                }
                EXPECT_EQ(differing, 0) << size << " px, outline " << outline;
            }
        }
    }
}

// Calls of the frame shown kept again in their place are that frame's calls: nothing differs and
// nothing is painted. A call of a picture that no shared pointer holds, or one past the frame's
// end, is not kept again, nor is anything outside a frame being kept.
TEST_F(CanvasTest, CallsOfTheFrameShownKeptAgainPaintNothingNewAndOnlyHeldPicturesAreKeptAgain) {
    auto held = Shapes::Circle(8);
    SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(pixels);
    SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 200, 0, 0, 255));
    Bitmap unheld(std::move(pixels));
    auto canvas = Canvas::Offscreen(40, 30);
    canvas->SetRetained(true);
    const auto frame = [&](bool again) {
        canvas->BeginFrame();
        canvas->Clear({10, 20, 30, 255});
        if (again) {
            EXPECT_TRUE(canvas->RepeatShown(1, 2)) << "the held picture and the fill";
            EXPECT_FALSE(canvas->RepeatShown(3, 1)) << "the picture no pointer holds";
            EXPECT_FALSE(canvas->RepeatShown(3, 5)) << "past the frame's end";
            EXPECT_EQ(canvas->KeptCount(), 3u);
        } else {
            canvas->DrawQuad(held.get(), Box(2, 2, 8, 8), {255, 255, 255, 255});
            canvas->DrawQuad(nullptr, Box(12, 4, 6, 6), {0, 200, 0, 255});
        }
        canvas->DrawQuad(&unheld, Box(22, 4, 8, 8), {255, 255, 255, 255});
        return canvas->EndFrame();
    };
    ASSERT_TRUE(frame(false));
    const auto first = canvas->Capture();
    EXPECT_TRUE(frame(true)) << "the call of the picture no pointer holds never counts as the same";
    EXPECT_TRUE(SamePixels(*first, *canvas->Capture()));
    // Without the picture no pointer holds: the frame differs by that call, then by nothing.
    for (const bool differs : {true, false}) {
        canvas->BeginFrame();
        canvas->Clear({10, 20, 30, 255});
        EXPECT_TRUE(canvas->RepeatShown(1, 2));
        EXPECT_EQ(canvas->EndFrame(), differs);
    }
    EXPECT_FALSE(canvas->RepeatShown(1, 1)) << "no frame is being kept";
    canvas->SetRetained(true);
    canvas->BeginFrame();
    EXPECT_FALSE(canvas->RepeatShown(1, 1)) << "the frames kept were let go";
    canvas->EndFrame();
}

// Also as a window's texts, whose pixels go into the pool once their texture takes them: the next
// text of their size is laid out into them, allocating nothing.
TEST_F(CanvasTest, ATextChangedToOneOfTheSameSizeIsDrawnIntoItsPictureAndTextureAndLooksAsMadeAnew) {
  for (const bool releasable : {false, true}) {
    SCOPED_TRACE(releasable ? "pixels let go" : "pixels kept");
    auto canvas = Canvas::Offscreen(160, 60);
    canvas->SetRetained(true);
    TextRasterizer texts;
    texts.SetReleasable(releasable);
    // A balance ticking up and back (tabular digits: all of one size), outlined as the top panel's.
    const std::vector<std::string> balances = {"70.89M", "70.90M", "70.91M", "70.90M", "70.89M", "70.91M", "70.92M"};
    const auto draw = [](Canvas& target, TextRasterizer& rasterizer, const std::string& text) {
        auto outline = rasterizer.Render(text, 22, 0, TextAlign::Center, true, 2);
        auto fill = rasterizer.Render(text, 22, 0, TextAlign::Center, true);
        target.BeginFrame();
        target.Clear({20, 30, 50, 255});
        const auto place = [](const Bitmap& picture, float at) {
            return Box(at, at, static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
        };
        target.DrawQuad(outline.get(), place(*outline, 10.0f), {0, 0, 0, 255});
        target.DrawQuad(fill.get(), place(*fill, 12.0f), {250, 220, 90, 255});
        const bool shown = target.EndFrame();
        target.Present();
        rasterizer.EndFrame();
        return std::pair{shown, fill};
    };
    // Every digit's glyph loaded first: a new glyph is loaded once.
    texts.Render("0123456789.M", 22, 0, TextAlign::Center, true, 2);
    texts.Render("0123456789.M", 22, 0, TextAlign::Center, true);
    texts.EndFrame();
    std::size_t textures = 0;
    std::vector<const Bitmap*> pictures;
    for (std::size_t frame = 0; frame < balances.size(); ++frame) {
        Testing::StartCountingMallocs();
        const auto [shown, fill] = draw(*canvas, texts, balances[frame]);
        const long mallocs = Testing::StopCountingMallocs();
        EXPECT_TRUE(shown) << balances[frame];
        EXPECT_EQ(fill->Surface() == nullptr, releasable) << balances[frame];
        if (frame >= 2) {
            EXPECT_EQ(mallocs, 0) << balances[frame];
        }
        // The same text made by a rasterizer and canvas that drew nothing before.
        auto fresh = Canvas::Offscreen(160, 60);
        fresh->SetRetained(true);
        TextRasterizer own;
        draw(*fresh, own, balances[frame]);
        EXPECT_TRUE(SamePixels(*canvas->Capture(), *fresh->Capture())) << "frame " << frame << ": " << balances[frame];
        if (std::find(pictures.begin(), pictures.end(), fill.get()) == pictures.end()) {
            pictures.push_back(fill.get());
        }
        if (frame == 1) {
            // Two of each picture: the one shown and the one let go just after.
            textures = canvas->TextureCount();
        }
        if (frame >= 1) {
            EXPECT_EQ(canvas->TextureCount(), textures) << "no new texture at " << balances[frame];
        }
    }
    EXPECT_EQ(pictures.size(), 2u) << "the balance took turns with two pictures";
    EXPECT_LE(texts.PooledPixelsCount(), releasable ? 2u : 0u);
    // The same frame again shows nothing new.
    EXPECT_FALSE(draw(*canvas, texts, balances.back()).first);
  }
}

TEST_F(CanvasTest, WithoutABoldFaceBoldTextsAreTheRegularFaceMadeBold) {
    const std::string regularPath = TextRasterizer::DefaultFontPath;
    TextRasterizer texts(regularPath, "/nonexistent/bold.ttf");
    TextRasterizer regularOnly(regularPath, "/nonexistent/bold.ttf");
    auto plainAlone = regularOnly.Render("Upgrades 12", 20, 0, TextAlign::Left);
    auto bold = texts.Render("Upgrades 12", 20, 0, TextAlign::Left, true);
    auto plain = texts.Render("Upgrades 12", 20, 0, TextAlign::Left);
    ASSERT_TRUE(bold && plain && plainAlone);
    EXPECT_FALSE(SamePixels(*bold, *plain)) << "drawn bold";
    EXPECT_TRUE(SamePixels(*plain, *plainAlone)) << "the regular text after a bold one is not bold";
}

TEST_F(CanvasTest, AMissingFontOrPictureGivesNothingAndALogLine) {
    TextRasterizer texts("/nonexistent/font.ttf");
    EXPECT_FALSE(texts.Render("x", 12, 0, TextAlign::Left));
    EXPECT_FALSE(Bitmap::LoadPng("/nonexistent/picture.png"));
}

} // namespace
} // namespace Platform::Sdl
