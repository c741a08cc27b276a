/*
 * Draws simple white shapes into new bitmaps, with soft edges carried in the alpha channel. Each
 * curved shape clamps its sizes and then hands Paint a test that says whether a point lies inside;
 * a rectangle has no partly covered pixels and is filled directly.
 */
#include "Platform/Sdl/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Platform::Sdl::Shapes {
namespace {

// Sizes are clamped so that a wrong number cannot ask for gigabytes.
constexpr int LargestSide = 4096;
constexpr int Samples = 4;

// Zero and negative sizes become 1, and 5000 becomes 4096.
int Side(int value) { return std::clamp(value, 1, LargestSide); }

// Paints white with the share of each pixel that `inside` covers, sampled 4 x 4.
std::shared_ptr<Bitmap> Paint(int width, int height, const std::function<bool(float, float)>& inside) {
    auto bitmap = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625
                    // and 0.875 within the pixel.
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples;
                    covered += inside(px, py) ? 1 : 0;
                }
            }
            if (covered > 0) {
                // Multiplying before dividing keeps the integer fraction: 8 of 16 samples give
                // 127, all 16 give 255.
                const auto alpha = static_cast<Uint8>(covered * 255 / (Samples * Samples));
                bitmap->SetPixel(x, y, SDL_Color{255, 255, 255, alpha});
            }
        }
    }
    return bitmap;
}

} // namespace

std::shared_ptr<Bitmap> Rectangle(int width, int height) {
    width = Side(width);
    height = Side(height);
    auto bitmap = Bitmap::Blank(width, height);
    SDL_Surface* surface = bitmap->Surface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return bitmap;
}

std::shared_ptr<Bitmap> RoundedRectangle(int width, int height, int radius) {
    width = Side(width);
    height = Side(height);
    // At most half the shorter side, which also keeps the clamp bounds below in order: a 10 x 6
    // shape asked for radius 5 gets 3.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return Paint(width, height, [=](float x, float y) {
        // The nearest point of the rectangle shrunk by r on each side. Along the straight parts
        // and in the middle the distance stays within r; only the corners are cut. For 10 x 10
        // with r 3, the point (0.125, 0.125) is 2.875 away on both axes, about 16.5 squared
        // against 9, so it is outside.
        const float cx = std::clamp(x, r, w - r);
        const float cy = std::clamp(y, r, h - r);
        const float dx = x - cx;
        const float dy = y - cy;
        return dx * dx + dy * dy <= r * r;
    });
}

std::shared_ptr<Bitmap> Circle(int diameter) {
    diameter = Side(diameter);
    const float r = static_cast<float>(diameter) / 2.0f;
    return Paint(diameter, diameter, [=](float x, float y) {
        const float dx = x - r;
        const float dy = y - r;
        return dx * dx + dy * dy <= r * r;
    });
}

std::shared_ptr<Bitmap> Ring(int diameter, int thickness) {
    diameter = Side(diameter);
    const float outer = static_cast<float>(diameter) / 2.0f;
    // Diameter 10 and thickness 2 give radii 5 and 3. A thickness of the radius or more leaves no
    // hole, and one below 1 counts as 1.
    const float inner = std::max(0.0f, outer - static_cast<float>(std::max(thickness, 1)));
    return Paint(diameter, diameter, [=](float x, float y) {
        const float dx = x - outer;
        const float dy = y - outer;
        const float d = dx * dx + dy * dy;
        // Squared distances are compared, which saves a square root for each sample.
        return d <= outer * outer && d >= inner * inner;
    });
}

} // namespace Platform::Sdl::Shapes
