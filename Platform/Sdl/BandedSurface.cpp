#include "Platform/Sdl/BandedSurface.h"

#include <algorithm>
#include <utility>

#include <sys/mman.h>

namespace Platform::Sdl {

BandedSurface::~BandedSurface() { Reset(); }

bool BandedSurface::Make(int width, int height, Uint32 format) {
    Reset();
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Rows a multiple of 256 bytes long make each band a whole number of pages, which the system
    // can take back alone; memory mapped, not allocated, is not in memory until it is written.
    const int bytesPerPixel = SDL_BYTESPERPIXEL(format);
    const std::size_t pitch = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel) + 255u) & ~std::size_t{255};
    const int bands = (height + BandRows - 1) / BandRows;
    _bandBytes = pitch * BandRows;
    _bytes = _bandBytes * static_cast<std::size_t>(bands);
    void* memory = mmap(nullptr, _bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        _bytes = 0;
        return false;
    }
    _memory = memory;
    _surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(_memory, width, height, SDL_BITSPERPIXEL(format),
                                                      static_cast<int>(pitch), format));
    if (!_surface) {
        Reset();
        return false;
    }
    _held.assign(static_cast<std::size_t>(bands), 0);
    _used.assign(static_cast<std::size_t>(bands), 0);
    return true;
}

void BandedSurface::Reset() {
    // The surface does not own the pixels it was made over: it goes first.
    _surface.reset();
    if (_memory != nullptr) {
        munmap(_memory, _bytes);
    }
    _memory = nullptr;
    _bytes = 0;
    _held.clear();
    _used.clear();
}

std::pair<int, int> BandedSurface::BandsOf(int top, int height) const {
    const int rows = _surface ? _surface->h : 0;
    const int from = std::clamp(top, 0, rows);
    const int to = std::clamp(top + std::max(height, 0), 0, rows);
    if (from >= to) {
        return {0, 0};
    }
    return {from / BandRows, (to - 1) / BandRows + 1};
}

SDL_Rect BandedSurface::BandRect(int band) const {
    const int top = band * BandRows;
    return {0, top, _surface->w, std::min(BandRows, _surface->h - top)};
}

bool BandedSurface::Holds(int top, int height) const {
    const auto [first, last] = BandsOf(top, height);
    for (int band = first; band < last; ++band) {
        if (!Held(band)) {
            return false;
        }
    }
    return true;
}

std::size_t BandedSurface::HeldCount() const {
    return static_cast<std::size_t>(std::count(_held.begin(), _held.end(), std::uint8_t{1}));
}

void BandedSurface::Hold(int band, std::uint64_t frame) {
    _held[static_cast<std::size_t>(band)] = 1;
    _used[static_cast<std::size_t>(band)] = frame;
}

void BandedSurface::ReleaseUnusedBefore(std::uint64_t frame) {
    for (int band = 0; band < Bands(); ++band) {
        if (Held(band) && LastUse(band) < frame) {
            Release(band);
        }
    }
}

void BandedSurface::ReleaseAll() {
    for (int band = 0; band < Bands(); ++band) {
        if (Held(band)) {
            Release(band);
        }
    }
}

void BandedSurface::Release(int band) {
    _held[static_cast<std::size_t>(band)] = 0;
    // Its pages read as zeros until written again, and hold no memory until then.
    madvise(static_cast<char*>(_memory) + _bandBytes * static_cast<std::size_t>(band), _bandBytes, MADV_DONTNEED);
}

} // namespace Platform::Sdl
