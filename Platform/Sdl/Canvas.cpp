#include "Platform/Sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL2/SDL_image.h>

#include "Platform/Log/Log.h"
#include "Platform/Sdl/DrawnInto.h"
#include "Platform/Sdl/RectIntersection.h"

namespace Platform::Sdl {
namespace {

constexpr std::array<SDL_FPoint, 4> WholePicture{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must run around
// the quad and not zigzag.
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// The ways of drawing a texture that make SDL's software renderer choose another blit.
enum VariantBit : std::uint8_t {
    Scaled = 1,
    Tinted = 2,
    Faded = 4,
    Copied = 8,
    Flipped = 16,
    Triangles = 32,
};

std::uint8_t BlitVariant(const SDL_Rect& source, const SDL_FRect& target, SDL_Color colour, bool copy,
                         SDL_RendererFlip flip) {
    std::uint8_t variant = 0;
    if (source.w != static_cast<int>(target.w) || source.h != static_cast<int>(target.h)) {
        variant |= Scaled;
    }
    if ((colour.r & colour.g & colour.b) != 0xFF) {
        variant |= Tinted;
    }
    if (colour.a != 0xFF) {
        variant |= Faded;
    }
    if (copy) {
        variant |= Copied;
    }
    if (flip != SDL_FLIP_NONE) {
        variant |= Flipped;
    }
    return variant;
}

// The ways a pixel of the picture lands on a pixel of the screen, so that its texture may hold
// only where the picture shows (a wholly transparent pixel blends to what was there).
bool DrawnPixelToPixel(std::uint8_t variant) {
    return (variant & (Scaled | Flipped | Triangles)) == 0;
}

bool IsWhole(const SDL_Rect& part, const Bitmap& bitmap) {
    return part.x == 0 && part.y == 0 && part.w == bitmap.Width() && part.h == bitmap.Height();
}

// The part of a picture that a texture of one way of drawing it holds: only where it shows, for a
// way drawn a pixel to a pixel of a picture whose pixels go into its texture (one whose pixels
// stay with it gains nothing from a smaller texture); else the whole picture, as for a picture
// drawn into again, whose new pixels may show elsewhere.
SDL_Rect KeptPart(const Bitmap& bitmap, std::uint8_t variant) {
    if (bitmap.Releasable() && !bitmap.Renewable() && DrawnPixelToPixel(variant)) {
        const SDL_Rect visible = bitmap.Visible();
        if (visible.w > 0 && visible.h > 0) {
            return visible;
        }
    }
    return {0, 0, bitmap.Width(), bitmap.Height()};
}

// A rectangle of a picture where the picture mirrored so holds it.
SDL_Rect Mirrored(SDL_Rect rect, const Bitmap& bitmap, SDL_RendererFlip flip) {
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        rect.x = bitmap.Width() - rect.x - rect.w;
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        rect.y = bitmap.Height() - rect.y - rect.h;
    }
    return rect;
}

// Moves a blit a pixel to a pixel onto a texture that holds only part of its picture: the source
// in the texture's pixels, the target cut as the source is. False when none of it is in the part.
bool OntoPart(const SDL_Rect& part, SDL_Rect& source, SDL_FRect& target) {
    const int left = std::max(source.x, part.x);
    const int top = std::max(source.y, part.y);
    const int right = std::min(source.x + source.w, part.x + part.w);
    const int bottom = std::min(source.y + source.h, part.y + part.h);
    if (right <= left || bottom <= top) {
        return false;
    }
    target = {target.x + static_cast<float>(left - source.x), target.y + static_cast<float>(top - source.y),
              static_cast<float>(right - left), static_cast<float>(bottom - top)};
    source = {left - part.x, top - part.y, right - left, bottom - top};
    return true;
}

// Copies a rectangle of 32-bit pixels into another pixel order: red and blue swapped between
// SDL's RGBA32 and ARGB8888 by hand (the common case, without SDL's temporary surfaces), any
// other pair by SDL.
bool ConvertPixels(const SDL_Surface& from, const SDL_Rect& part, Uint32 format, Uint8* to, int pitch) {
    const auto* start = static_cast<const Uint8*>(from.pixels) + static_cast<std::ptrdiff_t>(part.y) * from.pitch +
                        part.x * from.format->BytesPerPixel;
    const Uint32 own = from.format->format;
    const bool swap = (own == SDL_PIXELFORMAT_ABGR8888 && format == SDL_PIXELFORMAT_ARGB8888) ||
                      (own == SDL_PIXELFORMAT_ARGB8888 && format == SDL_PIXELFORMAT_ABGR8888);
    if (!swap) {
        return SDL_ConvertPixels(part.w, part.h, own, start, from.pitch, format, to, pitch) == 0;
    }
    for (int y = 0; y < part.h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(start + static_cast<std::ptrdiff_t>(y) * from.pitch);
        auto* out = reinterpret_cast<Uint32*>(to + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < part.w; ++x) {
            const Uint32 pixel = in[x];
            out[x] = (pixel & 0xFF00FF00u) | ((pixel & 0xFFu) << 16) | ((pixel >> 16) & 0xFFu);
        }
    }
    return true;
}

} // namespace

Uint32 Canvas::TextureFormat(const SDL_Surface& pixels) const {
    // SDL's software blits blend a picture in the screen's own channel order fastest.
    const Uint32 screen = PixelFormat();
    if (_software && pixels.format->BytesPerPixel == 4 && pixels.format->Amask != 0 &&
        (screen == SDL_PIXELFORMAT_RGB888 || screen == SDL_PIXELFORMAT_ARGB8888)) {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    return pixels.format->format;
}

bool Canvas::Upload(SDL_Texture* texture, const SDL_Surface& pixels, const SDL_Rect& part) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
        return false;
    }
    if (format == pixels.format->format) {
        const auto* start = static_cast<const Uint8*>(pixels.pixels) +
                            static_cast<std::ptrdiff_t>(part.y) * pixels.pitch + part.x * pixels.format->BytesPerPixel;
        return SDL_UpdateTexture(texture, nullptr, start, pixels.pitch) == 0;
    }
    const int pitch = part.w * 4;
    _converted.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(part.h));
    return ConvertPixels(pixels, part, format, _converted.data(), pitch) && UploadConverted(texture, pitch);
}

bool Canvas::UploadConverted(SDL_Texture* texture, int pitch) {
    const bool uploaded = SDL_UpdateTexture(texture, nullptr, _converted.data(), pitch) == 0;
    // Textures are made seldom: the room of a large one (a picture the size of a panel) is let go,
    // and that of the small ones made again and again (a changing text's) kept.
    constexpr std::size_t KeptRoom = 64 * 1024;
    if (_converted.capacity() > KeptRoom) {
        std::vector<Uint8>().swap(_converted);
    }
    return uploaded;
}

bool Canvas::UploadBaked(SDL_Texture* texture, const SDL_Surface& pixels, const SDL_Rect& part, SDL_Color tint,
                         SDL_RendererFlip flip) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        width != part.w || height != part.h || pixels.format->BytesPerPixel != 4) {
        return false;
    }
    const int pitch = part.w * 4;
    _converted.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(part.h));
    if (!ConvertPixels(pixels, part, format, _converted.data(), pitch)) {
        return false;
    }
    // As SDL's copy tints: each channel times the tint's, divided by 255, cut down.
    auto* argb = reinterpret_cast<Uint32*>(_converted.data());
    const auto times = [](Uint32 channel, Uint8 by) { return channel * by / 255u; };
    for (std::size_t i = 0; i < _converted.size() / 4; ++i) {
        const Uint32 pixel = argb[i];
        argb[i] = times(pixel >> 24, tint.a) << 24 | times((pixel >> 16) & 0xFFu, tint.r) << 16 |
                  times((pixel >> 8) & 0xFFu, tint.g) << 8 | times(pixel & 0xFFu, tint.b);
    }
    for (int y = 0; y < part.h; ++y) {
        Uint32* row = argb + static_cast<std::ptrdiff_t>(y) * part.w;
        if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
            std::reverse(row, row + part.w);
        }
        if ((flip & SDL_FLIP_VERTICAL) != 0 && y < part.h / 2) {
            std::swap_ranges(row, row + part.w, argb + static_cast<std::ptrdiff_t>(part.h - 1 - y) * part.w);
        }
    }
    return UploadConverted(texture, pitch);
}

// A texture of part of a bitmap's pixels, made as SDL makes one of a surface (its pixels copied
// as they are) where it can, but without a surface for the part.
TextureHandle Canvas::TextureFromPixels(const Bitmap& bitmap, const SDL_Rect& part, SDL_TextureAccess access) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_Surface* pixels = bitmap.Surface();
    const Uint32 format = TextureFormat(*pixels);
    SDL_RendererInfo info{};
    const bool taken = SDL_GetRendererInfo(renderer, &info) == 0 &&
                       std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
                           info.texture_formats + info.num_texture_formats;
    if (!taken) {
        if (IsWhole(part, bitmap)) {
            return TextureHandle(SDL_CreateTextureFromSurface(renderer, pixels));
        }
        void* start = static_cast<Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(part.y) * pixels->pitch +
                      part.x * pixels->format->BytesPerPixel;
        SurfaceHandle view(SDL_CreateRGBSurfaceWithFormatFrom(start, part.w, part.h, pixels->format->BitsPerPixel,
                                                              pixels->pitch, pixels->format->format));
        return view ? TextureHandle(SDL_CreateTextureFromSurface(renderer, view.get())) : nullptr;
    }
    TextureHandle texture(SDL_CreateTexture(renderer, format, access, part.w, part.h));
    return texture && Upload(texture.get(), *pixels, part) ? std::move(texture) : nullptr;
}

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
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software) {
        _turned = std::make_unique<TurnedPicture>();
    }
}

Canvas::~Canvas() {
    // Textures belong to the renderer: they go first, the renderer before its surface.
    _picture.reset();
    _under.reset();
    _underTiles.Reset();
    _turned.reset();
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
    if (_recording) {
        Kept& call = Keep(Kept::Kind::Fill, nullptr);
        call.target = {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
        call.colour = colour;
        call.blend = false;
        // A clear covers the whole canvas whatever the clip.
        call.clipped = false;
        call.bounds = {0, 0, Width(), Height()};
        return;
    }
    SDL_SetRenderDrawColor(_renderer.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(_renderer.get());
}

void Canvas::DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners, SDL_Color colour) {
    DrawQuad(bitmap, corners, WholePicture, colour);
}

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
        const float first = std::round(low);
        const float last = std::max(std::round(high), high > low ? first + 1.0f : first);
        return std::pair{first, last - first};
    };
    const auto [x, w] = snap(left, right);
    const auto [y, h] = snap(top, bottom);
    SDL_FRect target{x, y, w, h};
    if (bitmap == nullptr && _recording) {
        Kept& call = Keep(Kept::Kind::Fill, nullptr);
        call.target = target;
        call.colour = colour;
        call.blend = colour.a != 255;
        if (_trace != nullptr) {
            _trace->push_back(DrawCall{nullptr, {}, target, colour, SDL_FLIP_NONE, {}, {}});
        }
        return true;
    }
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
    const float width = static_cast<float>(bitmap->Width());
    const float height = static_cast<float>(bitmap->Height());
    const SDL_Rect source{static_cast<int>(std::lround(u0 * width)), static_cast<int>(std::lround(v0 * height)),
                          static_cast<int>(std::lround((u1 - u0) * width)),
                          static_cast<int>(std::lround((v1 - v0) * height))};
    if (source.w <= 0 || source.h <= 0) {
        return true;
    }
    // Art moved by a fraction of a pixel rounds to a pixel less wide or high every few steps: it
    // is drawn at its own size instead, which looks the same, keeps still art from wobbling and
    // spares a scaled blit (twice a plain one in the software renderer).
    if (source.x == 0 && source.y == 0 && source.w == bitmap->Width() && source.h == bitmap->Height()) {
        const auto own = [](float drawn, int size) {
            return drawn == static_cast<float>(size - 1) && size > 1 ? static_cast<float>(size) : drawn;
        };
        target.w = own(target.w, source.w);
        target.h = own(target.h, source.h);
    }
    if (_trace != nullptr) {
        _trace->push_back(DrawCall{bitmap, source, target, colour, static_cast<SDL_RendererFlip>(flip), {}, {}});
    }
    if (_recording) {
        Kept& call = Keep(Kept::Kind::Blit, bitmap);
        call.source = source;
        call.target = target;
        call.colour = colour;
        call.flip = static_cast<SDL_RendererFlip>(flip);
        return true;
    }
    Blit(*bitmap, source, target, colour, false, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void Canvas::Blit(const Bitmap& bitmap, const SDL_Rect& asked, const SDL_FRect& target, SDL_Color colour, bool copy,
                  SDL_RendererFlip flip) {
    // SDL takes only the part of a source inside the picture, stretched over the whole target: a
    // source reaching past the picture (a rounded slice) is drawn in the way of a stretched one.
    const SDL_Rect source = Intersection(asked, SDL_Rect{0, 0, bitmap.Width(), bitmap.Height()});
    if (source.w <= 0 || source.h <= 0) {
        return;
    }
    SDL_Renderer* renderer = _renderer.get();
    SDL_Rect from = source;
    SDL_FRect to = target;
    SDL_Rect part{};
    const std::uint8_t way = BlitVariant(source, target, colour, copy, flip);
    SDL_Texture* texture = _software ? BakedTextureOf(bitmap, way, colour, flip, part) : nullptr;
    if (texture != nullptr) {
        // Tinted and mirrored already: the source is where the mirrored picture holds it.
        from = Mirrored(source, bitmap, flip);
        colour = SDL_Color{255, 255, 255, 255};
        flip = SDL_FLIP_NONE;
    } else {
        texture = TextureOf(bitmap, way, &part);
    }
    if (texture == nullptr || (!IsWhole(part, bitmap) && !OntoPart(part, from, to))) {
        return;
    }
    if (_software && flip == SDL_FLIP_NONE) {
        // Where the software renderer puts it, in whole pixels.
        const SDL_Rect onto{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                            static_cast<int>(to.h)};
        // Most blits are not stretched: the canvas's size is asked for only when one is.
        const bool stretched = from.w != onto.w || from.h != onto.h;
        if (stretched &&
            (onto.x < 0 || onto.y < 0 || onto.x + onto.w > Width() || onto.y + onto.h > Height())) {
            if (SDL_Texture* made = StretchedTextureOf(bitmap, texture, from, onto); made != nullptr) {
                texture = made;
                from = {0, 0, onto.w, onto.h};
                to = {static_cast<float>(onto.x), static_cast<float>(onto.y), static_cast<float>(onto.w),
                      static_cast<float>(onto.h)};
            }
        }
    }
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    if (copy) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, &from, &to);
    } else {
        SDL_RenderCopyExF(renderer, texture, &from, &to, 0.0, nullptr, flip);
    }
    if (copy) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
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
    if (_recording) {
        if (_trace != nullptr) {
            _trace->push_back(DrawCall{bitmap, {}, {}, {}, SDL_FLIP_NONE, {vertices.begin(), vertices.end()},
                                       {indices.begin(), indices.end()}});
        }
        Kept& call = Keep(Kept::Kind::Triangles, bitmap);
        call.vertices.assign(vertices.begin(), vertices.end());
        call.indices.assign(indices.begin(), indices.end());
        float left = vertices[0].position.x;
        float right = left;
        float top = vertices[0].position.y;
        float bottom = top;
        for (const SDL_Vertex& vertex : vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            top = std::min(top, vertex.position.y);
            bottom = std::max(bottom, vertex.position.y);
        }
        call.target = {left, top, right - left, bottom - top};
        return;
    }
    SDL_Texture* texture = bitmap != nullptr ? TextureOf(*bitmap, Triangles) : nullptr;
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
    if (texture != nullptr && _turned && _turned->Draw(_renderer.get(), *bitmap, texture, vertices, indices)) {
        return;
    }
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Canvas::SetClip(const SDL_Rect* rect) {
    _clipped = rect != nullptr;
    _clip = rect != nullptr ? *rect : SDL_Rect{};
    if (!_recording) {
        SDL_RenderSetClipRect(_renderer.get(), rect);
    }
}

// ---- retained drawing ----

namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// Two damage rectangles are painted as one when that paints at most this many more pixels than
// the two apart: each painting walks the kept calls, but every pixel painted costs more.
constexpr std::int64_t DamageMergeSlack = 4096;

std::int64_t Area(const SDL_Rect& rect) { return static_cast<std::int64_t>(rect.w) * rect.h; }
// Beyond this many separate rectangles the damage is painted as their union.
constexpr std::size_t MaxDamageRects = 24;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColour(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// A new target texture of width x height, drawn into as DrawnInto draws. Null where the copy
// cannot be made.
template <typename Draw>
TextureHandle CopiedIntoNewTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                                   const Draw& draw) {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    TextureHandle copy(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
    return copy && DrawnInto(renderer, copy.get(), texture, draw) ? std::move(copy) : nullptr;
}

// Draws the part `wanted` of a picture, tinted and mirrored, into a texture of that part's size,
// replacing what it held, from a plain texture that holds the part `held` of it (transparent
// where that lacks).
bool Baked(SDL_Renderer* renderer, SDL_Texture* into, const SDL_Rect& wanted, SDL_Texture* plain, const SDL_Rect& held,
           SDL_Color tint, SDL_RendererFlip flip) {
    const SDL_Rect shared = Intersection(held, wanted);
    const SDL_Rect source{shared.x - held.x, shared.y - held.y, shared.w, shared.h};
    // Mirrored, the shared part lands mirrored within the wanted one.
    SDL_Rect place{shared.x - wanted.x, shared.y - wanted.y, shared.w, shared.h};
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        place.x = wanted.w - place.x - place.w;
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        place.y = wanted.h - place.y - place.h;
    }
    return DrawnInto(renderer, into, plain, [&](SDL_Renderer* target) {
        if (!SameRect(shared, wanted)) {
            SDL_SetRenderDrawColor(target, 0, 0, 0, 0);
            SDL_RenderClear(target);
        }
        SDL_SetTextureColorMod(plain, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(plain, tint.a);
        return shared.w <= 0 || shared.h <= 0 ||
               SDL_RenderCopyEx(target, plain, &source, &place, 0.0, nullptr, flip) == 0;
    });
}

} // namespace

Canvas::Kept& Canvas::Keep(Kept::Kind kind, const Bitmap* bitmap) {
    if (_keptCount == _kept.size()) {
        // Grown by a quarter rather than doubled: a frame's calls (some 600 on the field, some 200
        // bytes each) would leave half the doubled room unused, in each of the two lists.
        if (_kept.size() == _kept.capacity()) {
            _kept.reserve(_kept.size() + _kept.size() / 4 + 16);
        }
        _kept.emplace_back();
    }
    if (_known.size() < _kept.size()) {
        _known.resize(_kept.size(), 0);
    }
    _known[_keptCount] = 0;
    Kept& call = _kept[_keptCount++];
    call.kind = kind;
    call.bitmap = bitmap;
    call.bitmapId = bitmap != nullptr ? bitmap->Id() : 0;
    // A picture that no shared pointer holds may be gone, and its id reused, by the next frame:
    // such a call never counts as the same.
    // A slot that holds the same picture already (the call two frames before) keeps its hold,
    // without the shared count's atomic steps.
    if (call.picture.get() != bitmap) {
        call.picture = bitmap != nullptr ? bitmap->weak_from_this().lock() : nullptr;
    }
    call.source = {};
    call.target = {};
    call.colour = {};
    call.flip = SDL_FLIP_NONE;
    call.blend = true;
    call.vertices.clear();
    call.indices.clear();
    call.clipped = _clipped;
    call.clip = _clip;
    call.bounds = {};
    return call;
}

bool Canvas::RepeatShown(std::size_t first, std::size_t count) {
    if (!_recording || first > _shownCount || count > _shownCount - first) {
        return false;
    }
    for (std::size_t i = first; i < first + count; ++i) {
        if (_shown[i].bitmap != nullptr && !_shown[i].picture) {
            // A picture that no shared pointer holds may be gone by now.
            return false;
        }
    }
    if (_kept.size() < _keptCount + count) {
        _kept.resize(_keptCount + count);
    }
    if (_known.size() < _kept.size()) {
        _known.resize(_kept.size(), 0);
    }
    const bool inPlace = first == _keptCount;
    for (std::size_t i = first; i < first + count; ++i) {
        const Kept& from = _shown[i];
        Kept& call = _kept[_keptCount];
        _known[_keptCount++] = inPlace ? 1 : 0;
        call.kind = from.kind;
        if (call.picture != from.picture) {
            call.picture = from.picture;
        }
        call.bitmap = from.bitmap;
        call.bitmapId = from.bitmapId;
        call.source = from.source;
        call.target = from.target;
        call.colour = from.colour;
        call.flip = from.flip;
        call.blend = from.blend;
        call.vertices.assign(from.vertices.begin(), from.vertices.end());
        call.indices.assign(from.indices.begin(), from.indices.end());
        call.clipped = from.clipped;
        call.clip = from.clip;
        call.bounds = {};
    }
    return true;
}

bool Canvas::Same(const Kept& a, const Kept& b) {
    if (a.kind != b.kind || a.bitmapId != b.bitmapId || (a.bitmap != nullptr && (!a.picture || !b.picture)) ||
        a.flip != b.flip || a.blend != b.blend || a.clipped != b.clipped || !SameColour(a.colour, b.colour) ||
        !SameRect(a.source, b.source) || !SameRect(a.target, b.target) || (a.clipped && !SameRect(a.clip, b.clip)) ||
        a.vertices.size() != b.vertices.size() || a.indices != b.indices) {
        return false;
    }
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        if (!SameVertex(a.vertices[i], b.vertices[i])) {
            return false;
        }
    }
    return true;
}

void Canvas::SetRetained(bool retained) {
    _retained = retained;
    ++_shownSerial;
    _recording = false;
    _picture.reset();
    _directKept = false;
    _keptCount = 0;
    _shownCount = 0;
    _under.reset();
    _underTiles.Reset();
    _underValid = false;
    _windowFrames = 0;
}

void Canvas::BeginFrame() {
    if (!_retained) {
        return;
    }
    _recording = true;
    _keptCount = 0;
    _clipped = false;
}

void Canvas::AddDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    // Merge with every rectangle it overlaps or nearly touches, then with those the union reaches.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < damage.size(); ++i) {
            const SDL_Rect both = Union(rect, damage[i]);
            if (Overlap(damage[i], rect) || Area(both) <= Area(rect) + Area(damage[i]) + DamageMergeSlack) {
                rect = both;
                damage[i] = damage.back();
                damage.pop_back();
                merged = true;
                break;
            }
        }
    }
    damage.push_back(rect);
    if (damage.size() > MaxDamageRects) {
        SDL_Rect all = damage[0];
        for (const SDL_Rect& part : damage) {
            all = Union(all, part);
        }
        damage.assign(1, all);
    }
}

bool Canvas::EndFrame() {
    if (!_recording) {
        return true;
    }
    _recording = false;
    const int width = Width();
    const int height = Height();
    const SDL_Rect whole{0, 0, width, height};
    // What each call may touch: its rectangle grown by a pixel for rounding, within its clip. A
    // call known to be the one shown at its place, on a canvas of the same size, touches what it did.
    const bool sameSize = width == _pictureWidth && height == _pictureHeight;
    for (std::size_t i = 0; i < _keptCount; ++i) {
        Kept& call = _kept[i];
        if (_known[i] != 0 && sameSize && i < _shownCount) {
            call.bounds = _shown[i].bounds;
            call.reach = _shown[i].reach;
            call.covered = _shown[i].covered;
            continue;
        }
        if (call.kind == Kept::Kind::Fill && !call.blend && call.target.w >= static_cast<float>(width) &&
            call.target.h >= static_cast<float>(height)) {
            call.bounds = whole;
            call.reach = whole;
            call.covered = whole;
            continue;
        }
        const SDL_Rect within = call.clipped ? Intersection(call.clip, whole) : whole;
        call.reach = Intersection({static_cast<int>(std::floor(call.target.x)) - 1,
                                   static_cast<int>(std::floor(call.target.y)) - 1,
                                   static_cast<int>(std::ceil(call.target.x + call.target.w)) -
                                       static_cast<int>(std::floor(call.target.x)) + 2,
                                   static_cast<int>(std::ceil(call.target.y + call.target.h)) -
                                       static_cast<int>(std::floor(call.target.y)) + 2},
                                  within);
        // A blit touches only where its picture shows: a wholly transparent pixel blends to
        // what was there.
        SDL_FRect reach = call.target;
        int margin = 1;
        if (call.kind == Kept::Kind::Blit && call.picture && call.source.w > 0 && call.source.h > 0) {
            const SDL_Rect visible = Intersection(call.bitmap->Visible(), call.source);
            if (visible.w <= 0 || visible.h <= 0) {
                call.bounds = {};
                call.covered = {};
                continue;
            }
            const float scaleX = call.target.w / static_cast<float>(call.source.w);
            const float scaleY = call.target.h / static_cast<float>(call.source.h);
            float x0 = static_cast<float>(visible.x - call.source.x) * scaleX;
            float x1 = static_cast<float>(visible.x + visible.w - call.source.x) * scaleX;
            float y0 = static_cast<float>(visible.y - call.source.y) * scaleY;
            float y1 = static_cast<float>(visible.y + visible.h - call.source.y) * scaleY;
            if ((call.flip & SDL_FLIP_HORIZONTAL) != 0) {
                std::tie(x0, x1) = std::pair{call.target.w - x1, call.target.w - x0};
            }
            if ((call.flip & SDL_FLIP_VERTICAL) != 0) {
                std::tie(y0, y1) = std::pair{call.target.h - y1, call.target.h - y0};
            }
            reach = {call.target.x + x0, call.target.y + y0, x1 - x0, y1 - y0};
            if (scaleX != 1.0f || scaleY != 1.0f) {
                // Cut by its clip, a stretched picture is sampled from another start, up to one
                // of its pixels off.
                margin = 2 + static_cast<int>(std::ceil(std::max(scaleX, scaleY)));
            }
        }
        const int left = static_cast<int>(std::floor(reach.x)) - margin;
        const int top = static_cast<int>(std::floor(reach.y)) - margin;
        const int right = static_cast<int>(std::ceil(reach.x + reach.w)) + margin;
        const int bottom = static_cast<int>(std::ceil(reach.y + reach.h)) + margin;
        call.bounds = Intersection({left, top, right - left, bottom - top}, within);
        // An opaque fill, or an opaque picture drawn untinted in alpha, hides everything under it.
        bool opaque = false;
        if (call.kind == Kept::Kind::Fill) {
            opaque = !call.blend || call.colour.a == 255;
        } else if (call.kind == Kept::Kind::Blit) {
            opaque = call.colour.a == 255 && call.picture && call.bitmap->Opaque();
        }
        if (opaque) {
            const int innerLeft = static_cast<int>(std::ceil(call.target.x));
            const int innerTop = static_cast<int>(std::ceil(call.target.y));
            const int innerRight = static_cast<int>(std::floor(call.target.x + call.target.w));
            const int innerBottom = static_cast<int>(std::floor(call.target.y + call.target.h));
            call.covered = Intersection({innerLeft, innerTop, innerRight - innerLeft, innerBottom - innerTop}, within);
        } else {
            call.covered = {};
        }
    }
    _opaqueCalls.clear();
    for (std::size_t i = 0; i < _keptCount; ++i) {
        if (_kept[i].covered.w > 0) {
            _opaqueCalls.push_back(i);
        }
    }
    _damage.clear();
    _underDamage.clear();
    // Where the canvas keeps its own pixels between frames, they are the kept picture.
    _direct = KeepsPixels();
    const bool kept = _direct ? _directKept : static_cast<bool>(_picture);
    if (!kept || width != _pictureWidth || height != _pictureHeight) {
        if (_direct) {
            _picture.reset();
            _directKept = true;
        } else {
            _picture.reset(
                SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
            if (_picture) {
                SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
            }
        }
        _pictureWidth = width;
        _pictureHeight = height;
        _copiedWhole = false;
        _damage.push_back(whole);
        // The calls that move are found again from the frames that follow.
        _underValid = false;
        _windowFrames = 0;
        _moving.assign(_keptCount, 0);
        _movedLately.assign(_keptCount, 0);
    } else {
        const std::size_t count = std::max(_keptCount, _shownCount);
        _moving.resize(count, 1);
        _movedLately.resize(count, 1);
        for (std::size_t i = 0; i < count; ++i) {
            const bool differs =
                i >= _keptCount || i >= _shownCount || (_known[i] == 0 && !Same(_kept[i], _shown[i]));
            if (!differs) {
                continue;
            }
            if (i < _keptCount) {
                AddDamage(_damage, _kept[i].bounds);
            }
            if (i < _shownCount) {
                AddDamage(_damage, _shown[i].bounds);
            }
            _movedLately[i] = 1;
            if (_moving[i] == 0) {
                // A still call that changed leaves the underlay.
                _moving[i] = 1;
                if (i < _shownCount) {
                    AddDamage(_underDamage, _shown[i].bounds);
                }
            }
        }
    }
    ++_shownSerial;
    if (_damage.empty()) {
        _repaintedPixels = 0;
        return false;
    }
    AdaptUnderlay();
    _movingCalls.clear();
    for (std::size_t i = 0; i < _keptCount; ++i) {
        if (_moving[i] != 0) {
            _movingCalls.push_back(i);
        }
    }
    Repaint();
    std::swap(_kept, _shown);
    _shownCount = _keptCount;
    _keptCount = 0;
    return true;
}

void Canvas::AdaptUnderlay() {
    // Over this many frames with changes, the calls that did not change join the still ones.
    constexpr int WindowFrames = 60;
    bool whole = !_underValid;
    if (++_windowFrames >= WindowFrames) {
        _windowFrames = 0;
        for (std::size_t i = 0; i < _moving.size(); ++i) {
            if (_moving[i] != 0 && _movedLately[i] == 0 && i < _keptCount) {
                _moving[i] = 0;
                whole = true;
            }
        }
        std::fill(_movedLately.begin(), _movedLately.end(), 0);
    }
    // The tiled underlay also holds anew the tiles this frame repaints over.
    if (whole || !_underDamage.empty() || _direct) {
        UpdateUnderlay(whole);
    }
}

Uint32 Canvas::PixelFormat() const {
    // The underlay blends as the screen does only in the screen's own format.
    if (const SDL_Surface* pixels = _direct || _target ? OwnPixels() : nullptr; pixels != nullptr) {
        return pixels->format->format;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Surface* Canvas::OwnPixels() const {
    if (_target) {
        return _target.get();
    }
    SDL_Window* window = SDL_RenderGetWindow(_renderer.get());
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

void Canvas::UpdateUnderlay(bool whole) {
    if (_direct) {
        UpdateUnderlayPixels(whole);
        return;
    }
    SDL_Renderer* renderer = _renderer.get();
    const int width = Width();
    const int height = Height();
    if (!_under || _underWidth != width || _underHeight != height) {
        _under.reset(SDL_CreateTexture(renderer, PixelFormat(), SDL_TEXTUREACCESS_TARGET, width, height));
        if (_under) {
            SDL_SetTextureBlendMode(_under.get(), SDL_BLENDMODE_NONE);
        }
        _underWidth = width;
        _underHeight = height;
        whole = true;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    _underValid = _under && SDL_SetRenderTarget(renderer, _under.get()) == 0;
    if (!_underValid) {
        return;
    }
    if (whole) {
        _underDamage.assign(1, SDL_Rect{0, 0, width, height});
    }
    _paintingUnderlay = true;
    for (const SDL_Rect& area : _underDamage) {
        PaintArea(area, Layers::Still);
    }
    _paintingUnderlay = false;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, target);
}

void Canvas::UpdateUnderlayPixels(bool whole) {
    // A tile not repainted over for this many frames with changes is let go.
    constexpr std::uint64_t TileFramesKept = 30;
    SDL_Renderer* renderer = _renderer.get();
    const int width = Width();
    const int height = Height();
    SDL_Surface* pixels = OwnPixels();
    _underValid = false;
    if (pixels == nullptr) {
        return;
    }
    if (!_underTiles.Matches(width, height, pixels->format->format)) {
        if (!_underTiles.Make(width, height, pixels->format->format)) {
            return;
        }
        whole = true;
    }
    ++_underFrame;
    if (whole) {
        // Every tile is painted again when this frame or a later one repaints over it.
        _underTiles.ReleaseAll();
        _underDamage.clear();
    }
    // The still calls that changed, where the underlay holds them; then the tiles this frame
    // repaints over that it does not hold, and those the calls that move there reach in turn.
    _underPaint.clear();
    for (const SDL_Rect& area : _underDamage) {
        _underTiles.AddHeldRuns(_underPaint, area);
    }
    for (std::size_t painted = 0, needed = 0;;) {
        for (; needed < _damage.size(); ++needed) {
            const TiledSurface::Span span = _underTiles.TilesOf(_damage[needed]);
            for (int row = span.firstRow; row < span.lastRow; ++row) {
                for (int column = span.firstColumn; column < span.lastColumn; ++column) {
                    _underTiles.Use(column, row, _underFrame);
                    if (_underTiles.Held(column, row)) {
                        continue;
                    }
                    _underTiles.Hold(column, row, _underFrame);
                    // Painted a run of new tiles of a row at a time.
                    const SDL_Rect tile = _underTiles.TileRect(column, row);
                    SDL_Rect* last = _underPaint.size() > painted ? &_underPaint.back() : nullptr;
                    if (last != nullptr && last->y == tile.y && last->h == tile.h && last->x + last->w == tile.x) {
                        last->w += tile.w;
                    } else {
                        _underPaint.push_back(tile);
                    }
                }
            }
        }
        if (painted == _underPaint.size()) {
            break;
        }
        for (; painted < _underPaint.size(); ++painted) {
            SDL_Rect area = _underPaint[painted];
            _paintingUnderlay = true;
            PaintArea(area, Layers::Still, &area);
            _paintingUnderlay = false;
            _underPaint[painted] = area;
            // The canvas then lacks the calls that move there: their places are painted again after.
            for (std::size_t i = 0; i < _keptCount; ++i) {
                if (_moving[i] != 0) {
                    AddDamage(_damage, Intersection(_kept[i].bounds, area));
                }
            }
        }
        // AddDamage may merge rectangles: the tiles are looked at again from the first.
        needed = 0;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    // Only into the tiles held: the others keep no memory.
    for (const SDL_Rect& area : _underPaint) {
        _underTiles.CopyIn(*pixels, area);
    }
    _underTiles.ReleaseUnusedBefore(_underFrame > TileFramesKept ? _underFrame - TileFramesKept : 0);
    _underValid = true;
}

void Canvas::ShowUnderlay(const SDL_Rect& area) {
    if (!_direct) {
        SDL_RenderCopy(_renderer.get(), _under.get(), &area, &area);
        return;
    }
    SDL_Surface* pixels = OwnPixels();
    if (pixels == nullptr) {
        return;
    }
    // What the renderer was asked to draw before goes first.
    SDL_RenderFlush(_renderer.get());
    _underTiles.CopyOut(*pixels, area);
}

bool Canvas::KeepsPixels() const {
    // SDL's software renderer draws into the window's own pixels, which stay as they were shown;
    // other renderers' screens are undefined after showing.
    SDL_RendererInfo info{};
    return _target != nullptr ||
           (SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

void Canvas::ShowKeptPicture() {
    if (_picture && !_direct) {
        SDL_RenderCopy(_renderer.get(), _picture.get(), nullptr, nullptr);
    }
}

void Canvas::Repaint() {
    SDL_Renderer* renderer = _renderer.get();
    const bool onPicture = !_direct && _picture && SDL_SetRenderTarget(renderer, _picture.get()) == 0;
    if (!_direct && !onPicture) {
        // No picture to keep (a renderer without target textures): the whole frame each time.
        _damage.assign(1, SDL_Rect{0, 0, Width(), Height()});
        _underValid = false;
    }
    _repaintedPixels = 0;
    PaintPrimes();
    for (const SDL_Rect& area : _damage) {
        const std::int64_t painted = _underValid ? PaintArea(area, Layers::OverUnderlay) : 0;
        _repaintedPixels += painted > 0 ? painted : PaintArea(area, Layers::All);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!onPicture) {
        return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // A canvas that keeps its pixels needs only the repainted parts copied.
    const bool keepsPixels = KeepsPixels();
    if (!keepsPixels || !_copiedWhole) {
        SDL_RenderCopy(renderer, _picture.get(), nullptr, nullptr);
        _copiedWhole = keepsPixels;
        return;
    }
    for (const SDL_Rect& area : _damage) {
        SDL_RenderCopy(renderer, _picture.get(), &area, &area);
    }
}

bool Canvas::Includes(Layers layers, std::size_t call) const {
    switch (layers) {
    case Layers::All:
        return true;
    case Layers::Still:
        return _moving[call] == 0;
    case Layers::OverUnderlay:
        return _moving[call] != 0;
    }
    return true;
}

std::int64_t Canvas::PaintArea(SDL_Rect area, Layers layers, SDL_Rect* painted) {
    SDL_Renderer* renderer = _renderer.get();
    // Over the underlay only the calls that moved are drawn: the walks go over those alone, and
    // over the few opaque calls for what hides the area, not over every call of the frame.
    const bool over = layers == Layers::OverUnderlay;
    const std::size_t candidates = over ? _movingCalls.size() : _keptCount;
    const auto candidate = [&](std::size_t k) { return over ? _movingCalls[k] : k; };
    // SDL samples a stretched picture cut by the clip differently from the whole one: an area that
    // cuts one grows to take all of it (and what that reaches), so no seam shows. What the
    // underlay holds is copied, never cut.
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t k = 0; k < candidates; ++k) {
            const std::size_t i = candidate(k);
            const Kept& call = _kept[i];
            const bool stretched = call.kind == Kept::Kind::Blit &&
                                   (static_cast<float>(call.source.w) != call.target.w ||
                                    static_cast<float>(call.source.h) != call.target.h);
            if (stretched && Includes(layers, i) && Overlap(call.bounds, area) &&
                !SameRect(Union(call.reach, area), area)) {
                area = Union(call.reach, area);
                grown = true;
            }
        }
    }
    if (painted != nullptr) {
        *painted = area;
    }
    // What the last call covering the whole area hides needs no painting.
    std::size_t first = 0;
    for (std::size_t k = _opaqueCalls.size(); k-- > 0;) {
        const std::size_t i = _opaqueCalls[k];
        const SDL_Rect& covered = _kept[i].covered;
        if ((layers != Layers::Still || _moving[i] == 0) && Intersection(covered, area).w == area.w &&
            Intersection(covered, area).h == area.h) {
            first = i;
            break;
        }
    }
    if (over) {
        if (_moving[first] != 0 || (_direct && !_underTiles.Holds(area))) {
            // A moving call hides the rest, or the underlay does not hold the area: nothing of it
            // shows.
            return 0;
        }
        // The calls from the first one drawn that reach the area, in their order.
        _inArea.clear();
        for (std::size_t i = first; i < _keptCount; ++i) {
            if (Overlap(_kept[i].bounds, area)) {
                _inArea.push_back(i);
            }
        }
        // Where a still call drawn after a moving one reaches it too, the still one would have to
        // be drawn again over it: those parts are painted again with every call afterwards.
        _conflicts.clear();
        for (std::size_t k = 0; k < _inArea.size(); ++k) {
            const std::size_t i = _inArea[k];
            if (_moving[i] == 0) {
                continue;
            }
            const SDL_Rect moved = Intersection(_kept[i].bounds, area);
            for (std::size_t l = k + 1; l < _inArea.size(); ++l) {
                const std::size_t j = _inArea[l];
                if (_moving[j] == 0 && Overlap(_kept[j].bounds, moved)) {
                    AddDamage(_conflicts, Intersection(_kept[j].bounds, moved));
                }
            }
        }
        SDL_RenderSetClipRect(renderer, &area);
        ShowUnderlay(area);
        for (const std::size_t i : _inArea) {
            if (_moving[i] != 0) {
                PaintCall(_kept[i], area);
            }
        }
    } else {
        for (std::size_t i = first; i < _keptCount; ++i) {
            const Kept& call = _kept[i];
            if (Includes(layers, i) && Overlap(call.bounds, area)) {
                PaintCall(call, area);
            }
        }
    }
    std::int64_t pixels = std::max<std::int64_t>(static_cast<std::int64_t>(area.w) * area.h, 1);
    if (over) {
        for (const SDL_Rect& conflict : _conflicts) {
            pixels += PaintArea(conflict, Layers::All);
        }
    }
    return pixels;
}

void Canvas::PaintCall(const Kept& call, const SDL_Rect& area) {
    const SDL_Rect clip = call.clipped ? Intersection(call.clip, area) : area;
    if (clip.w <= 0 || clip.h <= 0) {
        return;
    }
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    Make(call);
    // SDL queues a frame's commands until it is shown and keeps as many as it ever queued: a
    // whole repaint's thousands would stay allocated for good.
    if (++_callsQueued == CallsBetweenFlushes) {
        SDL_RenderFlush(_renderer.get());
        _callsQueued = 0;
    }
}

void Canvas::Make(const Kept& call) {
    SDL_Renderer* renderer = _renderer.get();
    switch (call.kind) {
    case Kept::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, call.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
        SDL_RenderFillRectF(renderer, &call.target);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    case Kept::Kind::Blit: {
        // Blending an opaque picture gives its own pixels: copying them is the same, and faster.
        const bool copy = call.covered.w > 0;
        Blit(*call.bitmap, call.source, call.target, call.colour, copy, call.flip);
        return;
    }
    case Kept::Kind::Triangles: {
        SDL_Texture* texture = call.bitmap != nullptr ? TextureOf(*call.bitmap, Triangles) : nullptr;
        if (call.bitmap != nullptr && texture == nullptr) {
            return;
        }
        if (texture != nullptr) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        if (texture != nullptr && _turned && _turned->Draw(renderer, *call.bitmap, texture, call.vertices, call.indices)) {
            return;
        }
        SDL_RenderGeometry(renderer, texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.empty() ? nullptr : call.indices.data(), static_cast<int>(call.indices.size()));
        return;
    }
    }
}

SDL_Texture* Canvas::TextureOf(const Bitmap& bitmap, std::uint8_t variant, SDL_Rect* part) {
    const SDL_Rect wanted = KeptPart(bitmap, variant);
    // A turned picture's pixels are read where its texture holds them, not copied (TurnedPicture).
    const SDL_TextureAccess access =
        _turned && variant == Triangles ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    auto found = _textures.find(bitmap.Id());
    if (found == _textures.end() && bitmap.PreviousId() != 0) {
        found = Refresh(bitmap);
        if (found != _textures.end() && bitmap.Releasable()) {
            bitmap.ReleasePixels();
        }
    }
    if (found != _textures.end() && !found->second.owner.expired() && !found->second.variants.empty()) {
        auto& variants = found->second.variants;
        for (const Way& way : variants) {
            if (way.variant == variant && !way.baked) {
                if (part != nullptr) {
                    *part = way.part;
                }
                return way.texture.get();
            }
        }
        // The bitmap's pixels may be gone into the first texture: the new one copies that.
        TextureHandle texture =
            bitmap.Surface() != nullptr
                ? TextureFromPixels(bitmap, wanted, access)
                : CopyTexture(variants.front().texture.get(), variants.front().part, wanted);
        if (!texture) {
            Platform::Log::Error(std::string("Could not make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        variants.push_back(Way{variant, std::move(texture), wanted});
        if (part != nullptr) {
            *part = wanted;
        }
        return variants.back().texture.get();
    }
    if (bitmap.Surface() == nullptr) {
        // Its pixels went with the texture of the canvas that drew it first.
        return nullptr;
    }
    TextureHandle texture = TextureFromPixels(bitmap, wanted, access);
    if (!texture) {
        Platform::Log::Error(std::string("Could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    if (part != nullptr) {
        *part = wanted;
    }
    std::weak_ptr<const Bitmap> owner = bitmap.weak_from_this();
    if (owner.expired()) {
        // A bitmap that no shared pointer holds can vanish unseen: its texture lives one draw.
        _uncached = std::move(texture);
        return _uncached.get();
    }
    auto& entry = _textures[bitmap.Id()];
    entry.owner = std::move(owner);
    entry.variants.clear();
    entry.stretched.clear();
    entry.variants.push_back(Way{variant, std::move(texture), wanted});
    if (bitmap.Releasable()) {
        // The texture holds the pixels now (the software renderer's in a copy of its own).
        bitmap.ReleasePixels();
    }
    return entry.variants.back().texture.get();
}

void Canvas::PrepareLike(const Bitmap& bitmap, const Bitmap& model) {
    if (&bitmap == &model) {
        return;
    }
    constexpr SDL_Color White{255, 255, 255, 255};
    const auto blitted = [](const Way& way) {
        return (way.variant & Triangles) == 0 && (way.baked || (way.variant & (Tinted | Faded)) == 0);
    };
    bool madeAny = false;
    // The model's entry is looked up again for each way: making a texture may move it.
    for (std::size_t i = 0;; ++i) {
        const auto found = _textures.find(model.Id());
        if (found == _textures.end() || found->second.owner.expired() || i >= found->second.variants.size()) {
            break;
        }
        const Way& made = found->second.variants[i];
        std::uint8_t variant = made.variant;
        if (_retained && blitted(made) && (variant & Faded) == 0) {
            // A kept frame copies an opaque picture drawn whole rather than blending it, whatever
            // the model is.
            variant = static_cast<std::uint8_t>(bitmap.Opaque() ? variant | Copied : variant & ~Copied);
        }
        const bool baked = made.baked;
        const SDL_Color tint = baked ? made.tint : White;
        const SDL_RendererFlip flip = baked ? made.flip : SDL_FLIP_NONE;
        if (HasWay(bitmap, variant, baked, tint, flip)) {
            continue;
        }
        SDL_Rect part{};
        SDL_Texture* texture =
            baked ? BakedTextureOf(bitmap, variant, tint, flip, part) : TextureOf(bitmap, variant);
        madeAny = madeAny || texture != nullptr;
        if (texture != nullptr && variant == Triangles && _turned) {
            _turned->Prepare(_renderer.get(), bitmap, texture);
        }
    }
    const auto entry = _textures.find(bitmap.Id());
    if (!madeAny || !_software || !_retained || entry == _textures.end()) {
        return;
    }
    // Making a way of another draws that one onto another target, which SDL notes in place of the
    // last: each way blitted is blitted once more when all are made.
    for (const Way& way : entry->second.variants) {
        if (blitted(way)) {
            _primes.push_back(Prime{bitmap.weak_from_this(), way.variant, way.baked ? way.tint : White,
                                    way.baked ? way.flip : SDL_FLIP_NONE});
        }
    }
}

bool Canvas::HasWay(const Bitmap& bitmap, std::uint8_t variant, bool baked, SDL_Color tint,
                    SDL_RendererFlip flip) const {
    const auto found = _textures.find(bitmap.Id());
    if (found == _textures.end() || found->second.owner.expired()) {
        return false;
    }
    return std::any_of(found->second.variants.begin(), found->second.variants.end(), [&](const Way& way) {
        return way.variant == variant && way.baked == baked && (!baked || (way.flip == flip && SameColour(way.tint, tint)));
    });
}

void Canvas::PaintPrimes() {
    if (_primes.empty() || _damage.empty()) {
        return;
    }
    // A pixel that this frame paints again: each picture made ready is blitted onto it alone, as
    // it will be drawn, so that SDL notes it onto this target now rather than when it shows.
    const SDL_Rect pixel{_damage.front().x, _damage.front().y, 1, 1};
    SDL_RenderSetClipRect(_renderer.get(), &pixel);
    for (const Prime& prime : _primes) {
        const std::shared_ptr<const Bitmap> bitmap = prime.bitmap.lock();
        if (!bitmap) {
            continue;
        }
        const int scale = (prime.variant & Scaled) != 0 ? 2 : 1;
        const int w = bitmap->Width() * scale;
        const int h = bitmap->Height() * scale;
        // The middle of where it shows on the pixel (a texture may hold only that part); a
        // stretched one inside the canvas, as a picture stretched past its edges is drawn another way.
        const SDL_Rect shown = Mirrored(bitmap->Visible(), *bitmap, prime.flip);
        int x = pixel.x - (shown.x + shown.w / 2) * scale;
        int y = pixel.y - (shown.y + shown.h / 2) * scale;
        if (scale > 1) {
            x = std::max(0, std::min(x, Width() - w));
            y = std::max(0, std::min(y, Height() - h));
        }
        Blit(*bitmap, {0, 0, bitmap->Width(), bitmap->Height()},
             {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}, prime.tint,
             (prime.variant & Copied) != 0, prime.flip);
    }
    _primes.clear();
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

bool Canvas::CachedTexture::AskedSince(SDL_Color tint, std::uint64_t frame, std::uint64_t since) {
    for (std::size_t i = 0; i < tintsSeen; ++i) {
        if (SameColour(tints[i], tint)) {
            return tintsSince[i] <= since;
        }
    }
    std::copy_backward(tints.begin(), tints.end() - 1, tints.end());
    std::copy_backward(tintsSince.begin(), tintsSince.end() - 1, tintsSince.end());
    tints[0] = tint;
    tintsSince[0] = frame;
    tintsSeen = static_cast<std::uint8_t>(std::min<std::size_t>(tintsSeen + 1u, tints.size()));
    return false;
}

SDL_Texture* Canvas::BakedTextureOf(const Bitmap& bitmap, std::uint8_t variant, SDL_Color tint, SDL_RendererFlip flip,
                                    SDL_Rect& part) {
    // Large pictures are seldom drawn over and over, and their copies would cost memory.
    constexpr int MaxBakedPixels = 256 * 256;
    const bool tinted = (variant & (Tinted | Faded)) != 0;
    if ((!tinted && flip == SDL_FLIP_NONE) || bitmap.weak_from_this().expired()) {
        // A picture that no shared pointer holds has a texture of one draw only.
        return nullptr;
    }
    const auto known = [this, &bitmap] {
        auto found = _textures.find(bitmap.Id());
        const bool made = found != _textures.end() && !found->second.owner.expired() && !found->second.variants.empty();
        return made ? &found->second : nullptr;
    };
    CachedTexture* entry = known();
    if (entry != nullptr) {
        for (Way& way : entry->variants) {
            if (!way.baked || way.variant != variant || way.flip != flip || !SameColour(way.tint, tint)) {
                continue;
            }
            part = way.part;
            return way.texture.get();
        }
    }
    // Half a second, in frames shown.
    constexpr std::uint64_t SteadyFrames = 30;
    // A still call painted into the underlay again, long after it was first drawn, bakes nothing:
    // its tint has stayed, but the underlay is painted seldom, and the bake would come in the
    // middle of play.
    if (tinted && _paintingUnderlay) {
        return nullptr;
    }
    if (tinted && (entry == nullptr ||
                   !entry->AskedSince(tint, _presented, _presented - std::min(_presented, SteadyFrames)) ||
                   _presented < SteadyFrames)) {
        // A tint is drawn as it is first: it may be a fade's step.
        return nullptr;
    }
    // A few tints of one way at most (a text's outline and its shadow, a shape in the colours of
    // a few parts); the others stay tinted as they are drawn, so that none is made again and again.
    constexpr std::ptrdiff_t MaxBakedWays = 4;
    const auto sameWay = [variant](const Way& way) { return way.baked && way.variant == variant; };
    const auto full = [&] {
        return std::count_if(entry->variants.begin(), entry->variants.end(), sameWay) >= MaxBakedWays;
    };
    SDL_Rect from = KeptPart(bitmap, variant);
    if (from.w * from.h > MaxBakedPixels || (entry != nullptr && full())) {
        return nullptr;
    }
    TextureHandle texture;
    if (const SDL_Surface* pixels = bitmap.Surface();
        pixels != nullptr && TextureFormat(*pixels) == SDL_PIXELFORMAT_ARGB8888) {
        // Baked by hand while the picture has its pixels: SDL's mirrored copy makes surfaces of
        // its own at each bake. The picture's first texture is made after, taking the pixels.
        texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, from.w,
                                        from.h));
        if (!texture || !UploadBaked(texture.get(), *pixels, from, tint, flip) ||
            (entry == nullptr && TextureOf(bitmap, variant) == nullptr) || (entry = known()) == nullptr) {
            return nullptr;
        }
    } else {
        SDL_Texture* plain = TextureOf(bitmap, variant, &from);
        entry = known();
        Uint32 format = 0;
        if (plain == nullptr || entry == nullptr || full() ||
            SDL_QueryTexture(plain, &format, nullptr, nullptr, nullptr) != 0) {
            return nullptr;
        }
        texture.reset(SDL_CreateTexture(_renderer.get(), format, SDL_TEXTUREACCESS_TARGET, from.w, from.h));
        if (!texture || !Baked(_renderer.get(), texture.get(), from, plain, from, tint, flip)) {
            return nullptr;
        }
    }
    // The plain texture of the way is not drawn any more, unless it is the first, which holds the
    // pixels; a tint that changes makes it again.
    const auto plainWay = std::find_if(entry->variants.begin() + 1, entry->variants.end(),
                                       [variant](const Way& way) { return !way.baked && way.variant == variant; });
    if (plainWay != entry->variants.end()) {
        entry->variants.erase(plainWay);
        entry->stretched.clear();
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Mirrored, the part held is mirrored in the picture too.
    part = Mirrored(from, bitmap, flip);
    entry->variants.push_back(Way{variant, std::move(texture), part, true, tint, flip});
    return entry->variants.back().texture.get();
}

SDL_Texture* Canvas::StretchedTextureOf(const Bitmap& bitmap, SDL_Texture* texture, const SDL_Rect& from,
                                        const SDL_Rect& onto) {
    constexpr int MaxStretchedPixels = 256 * 256;
    auto found = _textures.find(bitmap.Id());
    if (found == _textures.end() || onto.w <= 0 || onto.h <= 0 || onto.w * onto.h > MaxStretchedPixels) {
        return nullptr;
    }
    std::vector<Stretched>& stretched = found->second.stretched;
    for (const Stretched& made : stretched) {
        if (made.of == texture && SameRect(made.from, from) && made.size.x == onto.w && made.size.y == onto.h) {
            return made.texture.get();
        }
    }
    SDL_Renderer* renderer = _renderer.get();
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    TextureHandle made(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, onto.w, onto.h));
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (!made || SDL_SetRenderTarget(renderer, made.get()) != 0) {
        return nullptr;
    }
    // Stretched as the renderer's own surface is: copied, untinted.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const bool drawn = SDL_RenderCopy(renderer, texture, &from, nullptr) == 0;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer, target);
    if (!drawn) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    stretched.push_back(Stretched{texture, from, {onto.w, onto.h}, std::move(made)});
    return stretched.back().texture.get();
}

std::unordered_map<uint64_t, Canvas::CachedTexture>::iterator Canvas::Refresh(const Bitmap& bitmap) {
    auto previous = _textures.find(bitmap.PreviousId());
    if (previous == _textures.end()) {
        return _textures.end();
    }
    SDL_Surface* surface = bitmap.Surface();
    bool refreshed = surface != nullptr && previous->second.owner.lock().get() == &bitmap;
    for (const Way& way : previous->second.variants) {
        if (way.baked) {
            continue;
        }
        Uint32 format = 0;
        int width = 0;
        int height = 0;
        // Pixels go only into a texture in the order the canvas makes them in, and only into one
        // of the whole picture.
        refreshed = refreshed && IsWhole(way.part, bitmap) &&
                    SDL_QueryTexture(way.texture.get(), &format, nullptr, &width, &height) == 0 &&
                    format == TextureFormat(*surface) && width == surface->w && height == surface->h &&
                    Upload(way.texture.get(), *surface, way.part);
    }
    if (!refreshed) {
        // The old picture is gone: so are its textures.
        _textures.erase(previous);
        return _textures.end();
    }
    // The baked ways take the new pixels baked here, into the textures they had: baked by SDL
    // from another texture, that texture would be mapped anew, allocating, at each change.
    auto& variants = previous->second.variants;
    for (Way& way : variants) {
        // Only a way of the whole picture can take it: the new pixels may show elsewhere.
        if (way.baked && (!IsWhole(way.part, bitmap) || !UploadBaked(way.texture.get(), *surface, way.part,
                                                                       way.tint, way.flip))) {
            way.texture.reset();
        }
    }
    std::erase_if(variants, [](const Way& way) { return !way.texture; });
    previous->second.stretched.clear();
    // Kept under the picture's new id, no new entry made.
    auto entry = _textures.extract(previous);
    entry.key() = bitmap.Id();
    return _textures.insert(std::move(entry)).position;
}

TextureHandle Canvas::CopyTexture(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to) {
    const SDL_Rect shared = Intersection(from, to);
    const SDL_Rect source{shared.x - from.x, shared.y - from.y, shared.w, shared.h};
    const SDL_Rect place{shared.x - to.x, shared.y - to.y, shared.w, shared.h};
    return CopiedIntoNewTexture(_renderer.get(), texture, to.w, to.h, [&](SDL_Renderer* renderer) {
        if (!SameRect(shared, to)) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
        }
        return shared.w <= 0 || shared.h <= 0 || SDL_RenderCopy(renderer, texture, &source, &place) == 0;
    });
}

std::size_t Canvas::TextureCount() const {
    std::size_t count = 0;
    for (const auto& [id, entry] : _textures) {
        count += entry.variants.size() + entry.stretched.size();
    }
    return count;
}

void Canvas::ForgetTextures() {
    ++_shownSerial;
    _textures.clear();
    _uncached.reset();
}

void Canvas::Present() {
    SDL_RenderPresent(_renderer.get());
    ++_presented;
    // A texture's picture can only have gone if some picture went since the last look.
    if (const std::uint64_t gone = Bitmap::GoneCount(); gone != _goneAtSweep) {
        _goneAtSweep = gone;
        std::erase_if(_textures, [](const auto& entry) { return entry.second.owner.expired(); });
    }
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
