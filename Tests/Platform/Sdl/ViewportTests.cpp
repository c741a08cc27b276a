/*
 * Checks how a fixed reference area is scaled and centred in windows of different shapes, and that
 * world and screen points convert back into each other.
 */
#include <gtest/gtest.h>

#include "Platform/Sdl/Viewport.h"

namespace Platform::Sdl {
namespace {

TEST(ViewportTest, TheReferenceAreaFitsCentredAndPointsRoundTrip) {
    struct FitCase {
        int width;
        int height;
        float scale;
        float offsetX;
        float offsetY;
    };
    // The smaller of the two axis ratios wins and the spare room is halved: 1080 x 960 gives
    // min(1, 0.5) = 0.5, a 540 wide picture and (1080 - 540) / 2 = 270 at the side. An empty
    // window behaves like one of 1 x 1, which keeps the scale above zero.
    const FitCase cases[] = {
        {540, 960, 0.5f, 0.0f, 0.0f},
        {1080, 960, 0.5f, 270.0f, 0.0f},
        {540, 1200, 0.5f, 0.0f, 120.0f},
        {0, 0, 1.0f / 1920.0f, 0.5f - 1080.0f / 1920.0f / 2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const auto viewport = Viewport::Fit(1080.0f, 1920.0f, c.width, c.height);
        EXPECT_FLOAT_EQ(viewport.scale, c.scale) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(viewport.offsetX, c.offsetX) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(viewport.offsetY, c.offsetY) << c.width << " x " << c.height;
    }
    const auto viewport = Viewport::Fit(1080.0f, 1920.0f, 1080, 960);
    const SDL_FPoint topLeft = viewport.ToScreen(0.0f, 1920.0f);
    EXPECT_FLOAT_EQ(topLeft.x, 270.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 0.0f);
    const SDL_FPoint screen = viewport.ToScreen(300.0f, 400.0f);
    const SDL_FPoint back = viewport.ToWorld(screen.x, screen.y);
    EXPECT_FLOAT_EQ(back.x, 300.0f);
    EXPECT_FLOAT_EQ(back.y, 400.0f);
}

} // namespace
} // namespace Platform::Sdl
