/*
 * Draws tinted quads and triangles through an SDL renderer, either a given one or a software
 * renderer that paints a surface in memory. A quad is first offered to DrawUpright, which makes it
 * a fill or a blit when its sides are straight; otherwise it becomes two triangles in
 * DrawTriangles. Both paths take their textures from TextureOf, which caches one per shared bitmap
 * until Present drops those whose bitmap has died. SDL leaves a window's back buffer undefined
 * after presenting, so Capture and SavePng belong before Present.
 */
#include "Platform/Sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL_image.h>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {
namespace {

constexpr std::array<SDL_FPoint, 4> WholePicture{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must run around
// the quad and not zigzag.
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

std::unique_ptr<Canvas> Canvas::Offscreen(int width, int height) {
    // Taken first, so that if a later step throws, the surface and renderer are released before
    // the hold on the library.
    auto library = SdlLibrary::Acquire();
    // SDL's own pixel order, for which its software blits have their fast paths.
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        throw std::runtime_error(std::string("Could not make the offscreen surface: ") + SDL_GetError());
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        throw std::runtime_error(std::string("Could not make the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Canvas>(new Canvas(std::move(library), std::move(target), std::move(renderer)));
}

std::unique_ptr<Canvas> Canvas::ForRenderer(std::shared_ptr<SdlLibrary> library, RendererHandle renderer) {
    if (!renderer) {
        throw std::invalid_argument("A canvas needs a renderer");
    }
    return std::unique_ptr<Canvas>(new Canvas(std::move(library), nullptr, std::move(renderer)));
}

Canvas::Canvas(std::shared_ptr<SdlLibrary> library, SurfaceHandle target, RendererHandle renderer)
    : _library(std::move(library)), _target(std::move(target)), _renderer(std::move(renderer)) {
    // Blending is the resting state of the renderer. DrawUpright turns it off for an opaque fill
    // and must put it back, because untextured triangles rely on it for their transparency.
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
    // Textures belong to the renderer: they go first, the renderer before its surface.
    _textures.clear();
    _uncached.reset();
    _renderer.reset();
    _target.reset();
}

int Canvas::Width() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return width;
}

int Canvas::Height() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return height;
}

void Canvas::Clear(SDL_Color colour) {
    SDL_SetRenderDrawColor(_renderer.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(_renderer.get());
}

void Canvas::DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners, SDL_Color colour) {
    DrawQuad(bitmap, corners, WholePicture, colour);
}

// Returns true when the quad is dealt with, even if nothing could be drawn, and false only when
// the caller has to use triangles.
bool Canvas::DrawUpright(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners,
                         const std::array<SDL_FPoint, 4>& uvs, SDL_Color colour) {
    // Blits are much faster than triangles in the software renderer: an unturned quad with an
    // unturned part of its picture is drawn as one (mirrored where its corners are).
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    const bool upright = same(corners[0].y, corners[1].y) && same(corners[2].y, corners[3].y) &&
                         same(corners[0].x, corners[3].x) && same(corners[1].x, corners[2].x);
    const bool uprightUv = same(uvs[0].y, uvs[1].y) && same(uvs[2].y, uvs[3].y) && same(uvs[0].x, uvs[3].x) &&
                           same(uvs[1].x, uvs[2].x);
    if (!upright || !uprightUv) {
        return false;
    }
    int flip = SDL_FLIP_NONE;
    float left = corners[0].x;
    float right = corners[1].x;
    float top = corners[0].y;
    float bottom = corners[3].y;
    float u0 = uvs[0].x;
    float u1 = uvs[1].x;
    float v0 = uvs[0].y;
    float v1 = uvs[3].y;
    // Swapping the picture coordinates together with the edges keeps each edge tied to its part of
    // the picture. Corners from 30 to 10 with u from 0 to 1 become 10 to 30 with u from 1 to 0,
    // which the test on u below turns into a horizontal flip. If the corners and u are both
    // reversed, the two cancel and no flip is left.
    if (left > right) {
        std::swap(left, right);
        std::swap(u0, u1);
    }
    if (top > bottom) {
        std::swap(top, bottom);
        std::swap(v0, v1);
    }
    if (u0 > u1) {
        std::swap(u0, u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (v0 > v1) {
        std::swap(v0, v1);
        flip |= SDL_FLIP_VERTICAL;
    }
    // Each edge goes to its nearest pixel edge: SDL cuts a float rectangle's corner and size down
    // one by one, which made the right-hand one of two mirrored rectangles a pixel or two short.
    const auto snap = [](float low, float high) {
        // Edges 10.4 and 20.6 become 10 and 21, a width of 11. Edges 5.1 and 5.3 both round to 5,
        // so the far one is pushed to 6 and a thin line stays visible. Neighbours that share an
        // edge value round it alike and leave no gap.
        const float first = std::round(low);
        const float last = std::max(std::round(high), high > low ? first + 1.0f : first);
        return std::pair{first, last - first};
    };
    const auto [x, w] = snap(left, right);
    const auto [y, h] = snap(top, bottom);
    const SDL_FRect target{x, y, w, h};
    if (bitmap == nullptr) {
        // An opaque fill needs no blending, which saves most of its time.
        SDL_SetRenderDrawBlendMode(_renderer.get(), colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer.get(), colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(_renderer.get(), &target);
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
        if (_trace != nullptr) {
            _trace->push_back(DrawCall{nullptr, {}, target, colour, SDL_FLIP_NONE, {}, {}});
        }
        return true;
    }
    SDL_Texture* texture = TextureOf(*bitmap);
    // TextureOf has already logged the reason; returning false here would send the quad on to
    // triangles, to fail and log a second time.
    if (texture == nullptr) {
        return true;
    }
    const float width = static_cast<float>(bitmap->Width());
    const float height = static_cast<float>(bitmap->Height());
    const SDL_Rect source{static_cast<int>(std::lround(u0 * width)), static_cast<int>(std::lround(v0 * height)),
                          static_cast<int>(std::lround((u1 - u0) * width)),
                          static_cast<int>(std::lround((v1 - v0) * height))};
    // A part that rounds to less than one picture pixel has nothing to copy.
    if (source.w <= 0 || source.h <= 0) {
        return true;
    }
    // The tint is state of the cached texture and outlives this draw, so it has to be set before
    // each blit.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    if (_trace != nullptr) {
        // The trace keeps the bare bitmap pointer, so the bitmap must outlive any replay of the
        // trace.
        _trace->push_back(DrawCall{bitmap, source, target, colour, static_cast<SDL_RendererFlip>(flip), {}, {}});
    }
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(_renderer.get(), texture, &source, &target);
    } else {
        SDL_RenderCopyExF(_renderer.get(), texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

void Canvas::DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners,
                      const std::array<SDL_FPoint, 4>& uvs, SDL_Color colour) {
    if (DrawUpright(bitmap, corners, uvs, colour)) {
        return;
    }
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[i] = SDL_Vertex{corners[i], colour, uvs[i]};
    }
    DrawTriangles(bitmap, vertices, QuadIndices);
}

void Canvas::DrawTriangles(const Bitmap* bitmap, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) {
        return;
    }
    // No bitmap means solid triangles, whereas a bitmap whose texture could not be made draws
    // nothing, so a failed picture does not show up as a solid shape.
    SDL_Texture* texture = bitmap != nullptr ? TextureOf(*bitmap) : nullptr;
    if (bitmap != nullptr && texture == nullptr) {
        return;
    }
    if (texture != nullptr) {
        // The tint is in the vertices; a blit's tint left on the texture must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    if (_trace != nullptr) {
        _trace->push_back(DrawCall{bitmap, {}, {}, {}, SDL_FLIP_NONE, {vertices.begin(), vertices.end()},
                                   {indices.begin(), indices.end()}});
    }
    // Without indices SDL takes the vertices three at a time in their given order.
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// The returned texture stays owned by the canvas and is meant for the draw at hand. A cached one
// is used only while its bitmap lives; otherwise a new texture is made from the surface. A failure
// is logged and not cached, so the next draw tries again.
SDL_Texture* Canvas::TextureOf(const Bitmap& bitmap) {
    auto found = _textures.find(bitmap.Id());
    if (found != _textures.end() && !found->second.owner.expired()) {
        return found->second.texture.get();
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(_renderer.get(), bitmap.Surface()));
    if (!texture) {
        Platform::Log::Error(std::string("Could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::weak_ptr<const Bitmap> owner = bitmap.weak_from_this();
    if (owner.expired()) {
        // A bitmap that no shared pointer holds can vanish unseen: its texture lives one draw.
        _uncached = std::move(texture);
        return _uncached.get();
    }
    // An expired entry under the same id is overwritten here, which frees its old texture.
    auto& entry = _textures[bitmap.Id()];
    entry.owner = std::move(owner);
    entry.texture = std::move(texture);
    return entry.texture.get();
}

void Canvas::Present() {
    SDL_RenderPresent(_renderer.get());
    // The cache holds weak pointers, so it does not keep pictures alive; without this sweep the
    // textures of dead bitmaps would pile up until the canvas is destroyed.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.owner.expired(); });
}

std::shared_ptr<Bitmap> Canvas::Capture() const {
    const int width = Width();
    const int height = Height();
    auto picture = Bitmap::Blank(width, height);
    SDL_Surface* surface = picture->Surface();
    // The format and pitch match the surface made by Blank. If reading fails, the picture is still
    // returned, so SavePng would write whatever it holds.
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Platform::Log::Error(std::string("Could not read the drawn pixels: ") + SDL_GetError());
    }
    return picture;
}

bool Canvas::SavePng(const std::string& path) const {
    auto picture = Capture();
    if (IMG_SavePNG(picture->Surface(), path.c_str()) != 0) {
        Platform::Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Platform::Sdl
