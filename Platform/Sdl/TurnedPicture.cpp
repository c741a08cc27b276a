#include "Platform/Sdl/TurnedPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "Platform/Sdl/DrawnInto.h"
#include "Platform/Sdl/RectIntersection.h"

namespace Platform::Sdl {
namespace {

// SDL's software triangles work in half pixels: a corner is its pixel, cut towards zero, times two,
// so that a pixel's centre is a whole number.
constexpr int HalfPixelBits = 1;

struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The cross product ab x ac.
std::int64_t Cross(const Point& a, const Point& b, std::int64_t cx, std::int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether the edge ab takes the pixels whose centres lie on it (the top-left rule).
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { // b > 0
    return -FloorDiv(-a, b);
}

// One triangle as SDL's software renderer sets it up: edge functions stepped a pixel at a time
// from the first pixel of its box, and the picture's pixel at a point found from them.
struct Triangle {
    SDL_Rect box{}; // target pixels it may touch, clipped
    std::int64_t area = 0;
    std::array<std::int64_t, 3> row{}; // the edge functions at the box's first pixel
    std::array<std::int64_t, 3> stepX{};
    std::array<std::int64_t, 3> stepY{};
    std::array<std::int64_t, 3> bias{};
    // The picture's column is (w0 * u0 + w1 * u1 + u2) / area, its row likewise, cut down.
    std::int64_t u0 = 0, u1 = 0, u2 = 0;
    std::int64_t v0 = 0, v1 = 0, v2 = 0;
    std::array<Point, 3> texels{}; // the picture's pixels at the corners
};

// False when the triangle draws nothing.
bool SetUp(std::array<Point, 3> d, std::array<Point, 3> s, const SDL_Rect& bounds, Triangle& t) {
    std::int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) {
        return false;
    }
    const auto [minX, maxX] = std::minmax({d[0].x, d[1].x, d[2].x});
    const auto [minY, maxY] = std::minmax({d[0].y, d[1].y, d[2].y});
    const SDL_Rect box{static_cast<int>(minX >> HalfPixelBits), static_cast<int>(minY >> HalfPixelBits),
                       static_cast<int>((maxX - minX) >> HalfPixelBits), static_cast<int>((maxY - minY) >> HalfPixelBits)};
    t.box = Intersection(box, bounds);
    if (t.box.w <= 0 || t.box.h <= 0) {
        return false;
    }
    // The picture's coordinates at the far corners are one past its last pixel: they take that one.
    const auto [minU, maxU] = std::minmax({s[0].x, s[1].x, s[2].x});
    const auto [minV, maxV] = std::minmax({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
        if (maxU > minU && p.x == maxU) {
            --p.x;
        }
        if (maxV > minV && p.y == maxV) {
            --p.y;
        }
    }
    const bool clockwise = area > 0;
    area = std::abs(area);
    const std::int64_t sign = clockwise ? 1 : -1;
    t.stepX = {sign * ((d[1].y - d[2].y) << HalfPixelBits), sign * ((d[2].y - d[0].y) << HalfPixelBits),
               sign * ((d[0].y - d[1].y) << HalfPixelBits)};
    t.stepY = {sign * ((d[2].x - d[1].x) << HalfPixelBits), sign * ((d[0].x - d[2].x) << HalfPixelBits),
               sign * ((d[1].x - d[0].x) << HalfPixelBits)};
    const std::int64_t px = (static_cast<std::int64_t>(t.box.x) << HalfPixelBits) + (1 << HalfPixelBits) / 2;
    const std::int64_t py = (static_cast<std::int64_t>(t.box.y) << HalfPixelBits) + (1 << HalfPixelBits) / 2;
    t.row = {sign * Cross(d[1], d[2], px, py), sign * Cross(d[2], d[0], px, py), sign * Cross(d[0], d[1], px, py)};
    t.bias = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
              TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    t.area = area;
    t.u0 = s[0].x - s[2].x;
    t.u1 = s[1].x - s[2].x;
    t.u2 = s[2].x * area;
    t.v0 = s[0].y - s[2].y;
    t.v1 = s[1].y - s[2].y;
    t.v2 = s[2].y * area;
    t.texels = s;
    return true;
}

// A quotient n / d (n >= 0, d > 0) stepped by a fixed amount without dividing again.
struct Stepper {
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
    std::int64_t stepQuotient = 0;
    std::int64_t stepRemainder = 0;
    std::int64_t divisor = 1;

    Stepper(std::int64_t n, std::int64_t step, std::int64_t d)
        : quotient(n / d), remainder(n % d), stepQuotient(FloorDiv(step, d)), divisor(d) {
        stepRemainder = step - stepQuotient * d;
    }
    void Next() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
};

struct Tint {
    std::array<std::uint8_t, 256> r{};
    std::array<std::uint8_t, 256> g{};
    std::array<std::uint8_t, 256> b{};
    std::array<std::uint8_t, 256> a{};
    bool plain = true;

    explicit Tint(SDL_Color colour) {
        plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
        for (int v = 0; v < 256; ++v) {
            // As SDL's triangles modulate: cut down, not rounded.
            r[v] = static_cast<std::uint8_t>(v * colour.r / 255);
            g[v] = static_cast<std::uint8_t>(v * colour.g / 255);
            b[v] = static_cast<std::uint8_t>(v * colour.b / 255);
            a[v] = static_cast<std::uint8_t>(v * colour.a / 255);
        }
    }
    std::uint32_t operator()(std::uint32_t argb) const {
        if (plain) {
            return argb;
        }
        return static_cast<std::uint32_t>(a[argb >> 24]) << 24 | static_cast<std::uint32_t>(r[(argb >> 16) & 0xFF]) << 16 |
               static_cast<std::uint32_t>(g[(argb >> 8) & 0xFF]) << 8 | b[argb & 0xFF];
    }
};

// Writes the triangle's pixels into the scratch rows, whose first pixel is the target's origin.
void Map(const Triangle& t, const std::uint32_t* picture, int pictureWidth, const Tint& tint, std::uint8_t* scratch,
         int pitch, const SDL_Point& origin) {
    for (int y = 0; y < t.box.h; ++y) {
        std::array<std::int64_t, 3> w{};
        for (std::size_t i = 0; i < 3; ++i) {
            w[i] = t.row[i] + y * t.stepY[i];
        }
        // The pixels of the row inside every edge: w + x * step + bias >= 0.
        std::int64_t first = 0;
        std::int64_t last = t.box.w - 1;
        for (std::size_t i = 0; i < 3 && first <= last; ++i) {
            const std::int64_t need = -(w[i] + t.bias[i]);
            if (t.stepX[i] > 0) {
                first = std::max(first, CeilDiv(need, t.stepX[i]));
            } else if (t.stepX[i] < 0) {
                last = std::min(last, FloorDiv(-need, -t.stepX[i]));
            } else if (need > 0) {
                last = -1;
            }
        }
        if (first > last) {
            continue;
        }
        const std::int64_t w0 = w[0] + first * t.stepX[0];
        const std::int64_t w1 = w[1] + first * t.stepX[1];
        Stepper u(w0 * t.u0 + w1 * t.u1 + t.u2, t.stepX[0] * t.u0 + t.stepX[1] * t.u1, t.area);
        Stepper v(w0 * t.v0 + w1 * t.v1 + t.v2, t.stepX[0] * t.v0 + t.stepX[1] * t.v1, t.area);
        auto* out = reinterpret_cast<std::uint32_t*>(scratch + static_cast<std::ptrdiff_t>(t.box.y + y - origin.y) * pitch) +
                    (t.box.x - origin.x);
        for (std::int64_t x = first; x <= last; ++x) {
            out[x] = tint(picture[v.quotient * pictureWidth + u.quotient]);
            u.Next();
            v.Next();
        }
    }
}

bool Same(float a, float b) { return std::abs(a - b) < 0.01f; }

} // namespace

bool TurnedPicture::Draw(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_Texture* texture,
                         std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    static constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};
    if (vertices.size() != 4 || !std::equal(indices.begin(), indices.end(), QuadIndices.begin(), QuadIndices.end())) {
        return false;
    }
    const SDL_Vertex* c = vertices.data();
    for (std::size_t i = 0; i < 4; ++i) {
        const SDL_Color k = c[i].color;
        const SDL_Color k0 = c[0].color;
        if (k.r != k0.r || k.g != k0.g || k.b != k0.b || k.a != k0.a || !(c[i].tex_coord.x >= 0.0f) ||
            !(c[i].tex_coord.x <= 1.0f) || !(c[i].tex_coord.y >= 0.0f) || !(c[i].tex_coord.y <= 1.0f) ||
            !(std::abs(c[i].position.x) < 1.0e6f) || !(std::abs(c[i].position.y) < 1.0e6f)) {
            return false;
        }
    }
    // A parallelogram on screen and in the picture.
    if (!Same(c[0].position.x + c[2].position.x, c[1].position.x + c[3].position.x) ||
        !Same(c[0].position.y + c[2].position.y, c[1].position.y + c[3].position.y) ||
        !Same(c[0].tex_coord.x + c[2].tex_coord.x, c[1].tex_coord.x + c[3].tex_coord.x) ||
        !Same(c[0].tex_coord.y + c[2].tex_coord.y, c[1].tex_coord.y + c[3].tex_coord.y)) {
        return false;
    }
    // SDL draws a rectangle exactly upright whose first and third corners are its top left and
    // bottom right (in either order) as a blit: so is it left. Turned a quarter, it takes triangles.
    const auto axial = [&](std::size_t a, std::size_t b) {
        return c[a].position.x == c[b].position.x || c[a].position.y == c[b].position.y;
    };
    const bool mainDiagonal = (c[0].position.x < c[2].position.x) == (c[0].position.y < c[2].position.y);
    if (axial(0, 1) && axial(1, 2) && mainDiagonal) {
        return false;
    }
    // The renderer draws at the scale and place its target has.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) {
        return false;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0 ||
        textureWidth != bitmap.Width() || textureHeight != bitmap.Height()) {
        return false;
    }
    SDL_Rect bounds = viewport;
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        bounds = Intersection(bounds, clip);
    }

    std::array<Point, 4> d{};
    std::array<Point, 4> s{};
    for (std::size_t i = 0; i < 4; ++i) {
        d[i] = {static_cast<std::int64_t>(static_cast<int>(c[i].position.x)) << HalfPixelBits,
                static_cast<std::int64_t>(static_cast<int>(c[i].position.y)) << HalfPixelBits};
        s[i] = {static_cast<int>(c[i].tex_coord.x * static_cast<float>(textureWidth)),
                static_cast<int>(c[i].tex_coord.y * static_cast<float>(textureHeight))};
    }
    std::array<Triangle, 2> triangles{};
    std::array<bool, 2> drawn{};
    drawn[0] = SetUp({d[0], d[1], d[2]}, {s[0], s[1], s[2]}, bounds, triangles[0]);
    drawn[1] = SetUp({d[0], d[2], d[3]}, {s[0], s[2], s[3]}, bounds, triangles[1]);
    // Every pixel taken lies between the triangle's own (as SDL reads them, with no check).
    for (std::size_t t = 0; t < 2; ++t) {
        const Triangle& triangle = triangles[t];
        if (!drawn[t]) {
            continue;
        }
        for (const Point& texel : triangle.texels) {
            if (texel.x < 0 || texel.x >= textureWidth || texel.y < 0 || texel.y >= textureHeight) {
                return false;
            }
        }
    }
    if (!drawn[0] && !drawn[1]) {
        return true;
    }
    const TextureReading reading(texture, textureWidth);
    const std::uint32_t* argb = reading.Pixels();
    if (argb == nullptr) {
        const Pixels* pixels = PixelsOf(renderer, bitmap, texture);
        if (pixels == nullptr) {
            return false;
        }
        argb = pixels->argb.data();
    }
    SDL_Rect box = drawn[0] ? triangles[0].box : triangles[1].box;
    if (drawn[0] && drawn[1]) {
        const SDL_Rect& other = triangles[1].box;
        const int right = std::max(box.x + box.w, other.x + other.w);
        const int bottom = std::max(box.y + box.h, other.y + other.h);
        box.x = std::min(box.x, other.x);
        box.y = std::min(box.y, other.y);
        box.w = right - box.x;
        box.h = bottom - box.y;
    }
    // Grown for the quad turned any way (its longer diagonal each way), not again at each step
    // of a turn.
    if (box.w > _scratchWidth || box.h > _scratchHeight) {
        const float diagonal = std::max(std::hypot(c[2].position.x - c[0].position.x, c[2].position.y - c[0].position.y),
                                        std::hypot(c[3].position.x - c[1].position.x, c[3].position.y - c[1].position.y));
        const int side = static_cast<int>(std::ceil(diagonal)) + 2;
        if (!Reserve(renderer, std::max(box.w, side), std::max(box.h, side))) {
            return false;
        }
    }
    const SDL_Rect part{0, 0, box.w, box.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_scratch.get(), &part, &locked, &pitch) != 0) {
        return false;
    }
    auto* rows = static_cast<std::uint8_t*>(locked);
    for (int y = 0; y < box.h; ++y) {
        std::memset(rows + static_cast<std::ptrdiff_t>(y) * pitch, 0, static_cast<std::size_t>(box.w) * 4);
    }
    const Tint tint(c[0].color);
    for (std::size_t t = 0; t < 2; ++t) {
        if (drawn[t]) {
            Map(triangles[t], argb, textureWidth, tint, rows, pitch, {box.x, box.y});
        }
    }
    SDL_UnlockTexture(_scratch.get());
    SDL_RenderCopy(renderer, _scratch.get(), &part, &box);
    return true;
}

TurnedPicture::TextureReading::TextureReading(SDL_Texture* texture, int width) {
    Uint32 format = 0;
    int access = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 && format == SDL_PIXELFORMAT_ARGB8888 &&
        access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        if (pitch != width * 4) {
            SDL_UnlockTexture(texture);
            return;
        }
        _texture = texture;
        _pixels = static_cast<const std::uint32_t*>(pixels);
    }
}

TurnedPicture::TextureReading::~TextureReading() {
    if (_texture != nullptr) {
        SDL_UnlockTexture(_texture);
    }
}

const TurnedPicture::Pixels* TurnedPicture::PixelsOf(SDL_Renderer* renderer, const Bitmap& bitmap,
                                                     SDL_Texture* texture) {
    if (const std::uint64_t gone = Bitmap::GoneCount(); gone != _goneAtSweep) {
        _goneAtSweep = gone;
        std::erase_if(_pixels, [](const auto& entry) { return entry.second.owner.expired(); });
    }
    if (auto found = _pixels.find(bitmap.Id()); found != _pixels.end() && !found->second.owner.expired()) {
        return &found->second;
    }
    std::weak_ptr<const Bitmap> owner = bitmap.weak_from_this();
    if (owner.expired()) {
        // A picture that no shared pointer holds may be gone, and its id reused, unseen.
        return nullptr;
    }
    if (bitmap.PreviousId() != 0) {
        _pixels.erase(bitmap.PreviousId());
    }
    Pixels pixels;
    pixels.owner = std::move(owner);
    pixels.width = bitmap.Width();
    pixels.height = bitmap.Height();
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    const int pitch = pixels.width * 4;
    bool read = false;
    if (SDL_Surface* surface = bitmap.Surface(); surface != nullptr) {
        read = SDL_ConvertPixels(pixels.width, pixels.height, surface->format->format, surface->pixels, surface->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pitch) == 0;
    } else {
        // The pixels went into the texture: copied as they are into one that can be read.
        TextureHandle copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             pixels.width, pixels.height));
        read = copy && DrawnInto(renderer, copy.get(), texture, [&](SDL_Renderer* into) {
            return SDL_RenderCopy(into, texture, nullptr, nullptr) == 0 &&
                   SDL_RenderReadPixels(into, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pitch) == 0;
        });
    }
    if (!read) {
        return nullptr;
    }
    auto& entry = _pixels[bitmap.Id()];
    entry = std::move(pixels);
    return &entry;
}

void TurnedPicture::Prepare(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_Texture* texture) {
    if (TextureReading(texture, bitmap.Width()).Pixels() == nullptr && PixelsOf(renderer, bitmap, texture) == nullptr) {
        return;
    }
    // Its box on screen, turned, is at most its diagonal wide and high, and a pixel more where its
    // corners fall between pixels.
    const int diagonal = static_cast<int>(std::ceil(std::hypot(bitmap.Width(), bitmap.Height()))) + 2;
    Reserve(renderer, diagonal, diagonal);
}

bool TurnedPicture::Reserve(SDL_Renderer* renderer, int width, int height) {
    if (_scratch && width <= _scratchWidth && height <= _scratchHeight) {
        return true;
    }
    const int w = std::max(width, _scratchWidth);
    const int h = std::max(height, _scratchHeight);
    TextureHandle scratch(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!scratch) {
        return false;
    }
    SDL_SetTextureBlendMode(scratch.get(), SDL_BLENDMODE_BLEND);
    _scratch = std::move(scratch);
    _scratchWidth = w;
    _scratchHeight = h;
    return true;
}

} // namespace Platform::Sdl
