#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Sdl/Canvas.h"
#include "Tests/Platform/Sdl/CountedMallocs.h"
#include "Tests/Platform/Sdl/HeadlessSdl.h"


namespace Platform::Sdl {
namespace {

constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// A picture whose every pixel differs from its neighbours, so that a pixel taken from the wrong
// place shows; translucent: a band of half-transparent columns and a clear corner.
std::shared_ptr<Bitmap> Pattern(bool translucent) {
    auto picture = Bitmap::Blank(37, 23);
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            Uint8 alpha = 255;
            if (translucent && x >= 10 && x < 16) {
                alpha = static_cast<Uint8>(60 + 20 * (x - 10));
            } else if (translucent && x + y < 6) {
                alpha = 0;
            }
            picture->SetPixel(x, y, {static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11),
                                     static_cast<Uint8>((x * y * 13 + 40) & 0xFF), alpha});
        }
    }
    return picture;
}

// A background that differs from pixel to pixel, so that blending shows.
void DrawBackground(Canvas& canvas, const std::shared_ptr<Bitmap>& background) {
    canvas.Clear({0, 0, 0, 255});
    const auto w = static_cast<float>(background->Width());
    const auto h = static_cast<float>(background->Height());
    canvas.DrawQuad(background.get(), {{{0, 0}, {w, 0}, {w, h}, {0, h}}}, {255, 255, 255, 255});
}

std::shared_ptr<Bitmap> Gradient(int width, int height) {
    auto picture = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->SetPixel(x, y, {static_cast<Uint8>(x * 3), static_cast<Uint8>(255 - y * 2), 90, 255});
        }
    }
    return picture;
}

// The picture turned by degrees about (cx, cy), scaled, tinted by colour, as the four vertices
// of a quad (top left, top right, bottom right, bottom left of the picture).
constexpr std::array<SDL_FPoint, 4> Whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

std::array<SDL_Vertex, 4> Turned(const Bitmap& picture, float cx, float cy, float degrees, float scale,
                                 SDL_Color colour, const std::array<SDL_FPoint, 4>& uvs = Whole) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float hw = static_cast<float>(picture.Width()) * scale / 2.0f;
    const float hh = static_cast<float>(picture.Height()) * scale / 2.0f;
    const std::array<SDL_FPoint, 4> corners{{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_FPoint p{cx + corners[i].x * cosine - corners[i].y * sine, cy + corners[i].x * sine + corners[i].y * cosine};
        vertices[i] = SDL_Vertex{p, colour, uvs[i]};
    }
    return vertices;
}

struct Difference {
    int largest = 0;
    int pixels = 0;
    std::string first;
};

Difference Compare(const Bitmap& got, const Bitmap& want) {
    Difference difference;
    for (int y = 0; y < want.Height(); ++y) {
        for (int x = 0; x < want.Width(); ++x) {
            const SDL_Color a = got.PixelAt(x, y);
            const SDL_Color b = want.PixelAt(x, y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (most > 0) {
                if (difference.pixels++ == 0) {
                    difference.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
                difference.largest = std::max(difference.largest, most);
            }
        }
    }
    return difference;
}

using TurnedPictureTest = HeadlessSdlTest;

// SDL's own triangles of the same vertices are what a turned picture must look like: the same
// pixels of the picture (whole, a part of it, mirrored) at the same places, tinted and faded as the vertex colour says. Where the
// picture is opaque and not faded, every pixel is the same; where it blends (translucent pixels, a
// fade), a plain blit rounds the blend otherwise than the triangles do, by at most 3 of 255.
TEST_F(TurnedPictureTest, ATurnedPictureLooksAsSdlsTrianglesDrawIt) {
    constexpr int Width = 120;
    constexpr int Height = 90;
    const auto background = Gradient(Width, Height);
    struct Way {
        const char* name;
        SDL_Color colour;
    };
    const std::array<Way, 4> ways{{{"plain", {255, 255, 255, 255}},
                                   {"tinted", {255, 120, 30, 255}},
                                   {"faded", {255, 255, 255, 140}},
                                   {"tinted and faded", {40, 255, 200, 90}}}};
    const std::array<float, 14> angles{0.5f, 1.0f, 3.0f, 30.0f, 45.0f, 89.0f, 90.0f, 91.0f, 135.0f, 180.0f, 200.0f,
                                       270.0f, 300.0f, 359.5f};
    const std::array<float, 3> scales{1.0f, 0.55f, 1.8f};
    const SDL_Rect cut{30, 25, 50, 30};
    struct Place {
        const char* name;
        float x;
        float y;
        const SDL_Rect* clip;
    };
    const std::array<Place, 4> places{{{"inside", 60.3f, 44.6f, nullptr},
                                       {"clipped", 58.0f, 40.0f, &cut},
                                       {"off the top left", 6.5f, 3.2f, nullptr},
                                       {"off the bottom right", 113.7f, 86.1f, nullptr}}};
    struct Part {
        const char* name;
        std::array<SDL_FPoint, 4> uvs;
    };
    const std::array<Part, 3> parts{{{"whole", Whole},
                                     {"a part", {{{0.2f, 0.1f}, {0.85f, 0.1f}, {0.85f, 0.9f}, {0.2f, 0.9f}}}},
                                     {"mirrored", {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}}}}};
    int checked = 0;
    for (const bool translucent : {false, true}) {
        const auto picture = Pattern(translucent);
        auto canvas = Canvas::Offscreen(Width, Height);
        auto reference = Canvas::Offscreen(Width, Height);
        TextureHandle texture(SDL_CreateTextureFromSurface(reference->Renderer(), picture->Surface()));
        ASSERT_TRUE(texture);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        const auto check = [&](const Way& way, float angle, float scale, const Place& place, const Part& part) {
            const auto vertices = Turned(*picture, place.x, place.y, angle, scale, way.colour, part.uvs);
            DrawBackground(*canvas, background);
            canvas->SetClip(place.clip);
            canvas->DrawTriangles(picture.get(), vertices, QuadIndices);
            canvas->SetClip(nullptr);
            DrawBackground(*reference, background);
            SDL_RenderSetClipRect(reference->Renderer(), place.clip);
            SDL_RenderGeometry(reference->Renderer(), texture.get(), vertices.data(), 4, QuadIndices.data(), 6);
            SDL_RenderSetClipRect(reference->Renderer(), nullptr);
            const Difference difference = Compare(*canvas->Capture(), *reference->Capture());
            const bool exact = !translucent && way.colour.a == 255;
            EXPECT_LE(difference.largest, exact ? 0 : 3)
                << (translucent ? "translucent, " : "opaque, ") << way.name << ", " << angle << " degrees, x" << scale
                << ", " << place.name << ", " << part.name << ": " << difference.pixels << " pixels differ, first at "
                << difference.first;
            ++checked;
        };
        for (const Way& way : ways) {
            for (const float angle : angles) {
                for (const float scale : scales) {
                    for (const Place& place : places) {
                        for (const Part& part : parts) {
                            check(way, angle, scale, place, part);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 2 * 4 * 14 * 3 * 4 * 3);
}

// The retained canvas paints a moving turned picture again only where it changed: what it shows
// is what drawing the whole frame at once shows, and a picture whose pixels went into its texture
// (a rasterized picture the canvas lets go) looks as one that kept them.
// Turned first, the picture is read where its texture holds it; drawn upright first, its turned
// texture is a copy of the upright one (its pixels gone), read back once.
TEST_F(TurnedPictureTest, ATurnedPictureRetainedAndWithItsPixelsGoneLooksAsDrawnAtOnce) {
    constexpr int Width = 100;
    constexpr int Height = 80;
    const auto background = Gradient(Width, Height);
    for (const bool uprightFirst : {false, true}) {
        const auto kept = Pattern(true);
        auto gone = Pattern(true);
        gone->SetReleasable(true);
        auto retained = Canvas::Offscreen(Width, Height);
        retained->SetRetained(true);
        auto releasing = Canvas::Offscreen(Width, Height);
        releasing->SetRetained(true);
        auto immediate = Canvas::Offscreen(Width, Height);
        for (int frame = 0; frame < 12; ++frame) {
            const float angle = 17.0f + 29.0f * static_cast<float>(frame);
            const float x = 30.0f + 4.3f * static_cast<float>(frame);
            const SDL_Color colour{255, 230, 200, static_cast<Uint8>(frame % 3 == 0 ? 255 : 180)};
            // A still upright picture under it, and a still turned one beside it.
            const auto draw = [&](Canvas& canvas, const Bitmap& picture) {
                canvas.BeginFrame();
                DrawBackground(canvas, background);
                if (uprightFirst) {
                    canvas.DrawQuad(&picture, {{{2, 50}, {39, 50}, {39, 73}, {2, 73}}}, {255, 255, 255, 255});
                }
                const auto still = Turned(picture, 78.0f, 60.0f, 33.0f, 0.8f, {255, 255, 255, 255});
                canvas.DrawQuad(&picture,
                                {{still[0].position, still[1].position, still[2].position, still[3].position}},
                                {255, 255, 255, 255});
                const auto moving = Turned(picture, x, 35.0f, angle, 1.2f, colour);
                canvas.DrawQuad(&picture,
                                {{moving[0].position, moving[1].position, moving[2].position, moving[3].position}},
                                colour);
                canvas.EndFrame();
                canvas.Present();
            };
            draw(*retained, *kept);
            draw(*releasing, *gone);
            draw(*immediate, *kept);
            const auto want = immediate->Capture();
            const Difference fromRetained = Compare(*retained->Capture(), *want);
            EXPECT_EQ(fromRetained.pixels, 0) << "retained, frame " << frame << ", first at " << fromRetained.first
                                              << (uprightFirst ? ", upright first" : "");
            const Difference fromGone = Compare(*releasing->Capture(), *want);
            EXPECT_EQ(fromGone.pixels, 0) << "pixels gone, frame " << frame << ", first at " << fromGone.first
                                          << (uprightFirst ? ", upright first" : "");
        }
        EXPECT_EQ(gone->Surface(), nullptr) << "the picture's pixels went into its texture";
    }
}

// Once every size of box was drawn, turning the picture further allocates nothing, drawn at once
// or retained (SDL's triangles made a surface a triangle when blending).
TEST_F(TurnedPictureTest, ATurnedPictureDrawnFrameAfterFrameAllocatesNothingOnceWarm) {
    if (!Testing::MallocsCountable()) {
        GTEST_SKIP() << "the sanitizer's allocation functions cannot be counted";
    }
    const auto background = Gradient(100, 80);
    const auto picture = Pattern(true);
    for (const bool keep : {false, true}) {
        auto canvas = Canvas::Offscreen(100, 80);
        canvas->SetRetained(keep);
        const auto frames = [&] {
            for (int step = 0; step < 72; ++step) {
                const float angle = 5.0f * static_cast<float>(step) + 0.5f;
                const SDL_Color colour{255, 255, 255, static_cast<Uint8>(step % 2 == 0 ? 255 : 160)};
                const auto turned = Turned(*picture, 50.0f, 40.0f, angle, 1.3f, colour);
                canvas->BeginFrame();
                DrawBackground(*canvas, background);
                canvas->DrawTriangles(picture.get(), turned, QuadIndices);
                canvas->EndFrame();
                canvas->Present();
            }
        };
        frames();
        frames();
        Testing::StartCountingMallocs();
        frames();
        EXPECT_EQ(Testing::StopCountingMallocs(), 0) << (keep ? "retained" : "at once");
    }
    // The count counts.
    Testing::StartCountingMallocs();
    void* volatile some = std::malloc(64);
    const long counted = Testing::StopCountingMallocs();
    std::free(some);
    EXPECT_EQ(counted, 1);
}

} // namespace
} // namespace Platform::Sdl
