/*
 * Keeps a picture as 32-bit RGBA pixels that may be let go and given back while its size, id and
 * answers about transparency stay. The constructor converts the surface it gets where needed, and
 * LoadPng and Blank build through it. Opaque and Visible scan the pixels once and keep the result
 * until SetPixel or Renew discards it; ReleasePixels asks both first so that they can still answer
 * afterwards.
 */
#include "Platform/Sdl/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL2/SDL_image.h>

#include "Platform/Log/Log.h"
#include "Platform/Sdl/PixelPool.h"

namespace Platform::Sdl {
namespace {

// Ids count up from 1, and the atomic counter keeps them distinct when bitmaps are made on several
// threads.
uint64_t NextBitmapId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

std::atomic<std::uint64_t> gone{0};

// An empty handle passes straight through and a failed conversion also yields one, so the
// constructor's single check catches both.
SurfaceHandle AsRgba(SurfaceHandle surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    return SurfaceHandle(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace

Bitmap::Bitmap(SurfaceHandle surface) : _surface(AsRgba(std::move(surface))), _id(NextBitmapId()) {
    if (!_surface) {
        throw std::runtime_error(std::string("A bitmap needs pixels: ") + SDL_GetError());
    }
    _width = _surface->w;
    _height = _surface->h;
}

Bitmap::~Bitmap() { gone.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t Bitmap::GoneCount() noexcept { return gone.load(std::memory_order_relaxed); }

// Needed after the pixels are changed other than through SetPixel, or Opaque and Visible would go
// on answering for the old ones. The id it had until now stays in _previousId.
void Bitmap::Renew() {
    _previousId = _id;
    _id = NextBitmapId();
    _opaque = -1;
    _visibleKnown = false;
}

void Bitmap::ReleasePixels() const {
    if (_surface) {
        // Both are worked out while there are pixels to scan; once those are gone, an unknown
        // Opaque answers false and an unknown Visible the whole picture.
        Opaque();
        Visible();
        if (auto pool = _pool.lock()) {
            pool->Give(std::move(_surface));
        }
        _surface.reset();
    }
}

// Pixels of another size, or none, are ignored. The id and the cached answers stay, so what comes
// in is taken to be the same picture.
void Bitmap::TakePixels(SurfaceHandle pixels) {
    if (pixels && pixels->w == _width && pixels->h == _height) {
        _surface = AsRgba(std::move(pixels));
    }
}

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::string& path) {
    SurfaceHandle loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Platform::Log::Error("Could not load the picture " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return std::make_shared<Bitmap>(std::move(loaded));
}

std::shared_ptr<Bitmap> Bitmap::Blank(int width, int height) {
    // Sizes below 1 are raised to 1. Should creation still fail, the empty handle makes the
    // constructor throw.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                         SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    }
    return std::make_shared<Bitmap>(std::move(surface));
}

void Bitmap::SetPixel(int x, int y, SDL_Color colour) {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        return;
    }
    auto* row = static_cast<uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(_surface->format, colour.r, colour.g, colour.b, colour.a);
    _opaque = -1;
    _visibleKnown = false;
}

bool Bitmap::Opaque() const {
    if (_opaque < 0 && _surface) {
        const Uint32 alpha = _surface->format->Amask;
        bool opaque = _surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(_surface.get());
        for (int y = 0; opaque && alpha != 0 && y < _surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(_surface->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * _surface->pitch);
            for (int x = 0; x < _surface->w; ++x) {
                if ((row[x] & alpha) != alpha) {
                    opaque = false;
                    break;
                }
            }
        }
        _opaque = opaque ? 1 : 0;
    }
    return _opaque == 1;
}

SDL_Rect Bitmap::Visible() const {
    if (_visibleKnown) {
        return _visible;
    }
    const SDL_Rect whole{0, 0, _width, _height};
    if (!_surface || _surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(_surface.get()) ||
        _surface->format->Amask == 0) {
        // Pixels let go before anyone asked count as all shown.
        _visible = whole;
        // Without pixels the answer is not kept, so a later call can scan them once TakePixels has
        // brought them back.
        _visibleKnown = _surface != nullptr;
        return whole;
    }
    const Uint32 alpha = _surface->format->Amask;
    int left = _width;
    int right = -1;
    int top = _height;
    int bottom = -1;
    for (int y = 0; y < _surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(_surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        for (int x = 0; x < _surface->w; ++x) {
            if ((row[x] & alpha) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // Both edges are inclusive, hence the + 1: shown columns 2 to 5 give a width of 4. When no
    // pixel shows, right is still -1 and the rectangle is empty.
    _visible = right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    _visibleKnown = true;
    return _visible;
}

SDL_Color Bitmap::PixelAt(int x, int y) const {
    SDL_Color colour{0, 0, 0, 0};
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        return colour;
    }
    const auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], _surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

} // namespace Platform::Sdl
