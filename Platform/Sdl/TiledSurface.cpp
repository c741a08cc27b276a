/*
 * Keeps a picture as separately releasable square tiles inside one anonymous memory mapping. Make
 * reserves address space for the whole grid, and a flag and a last-used frame per tile say which
 * tiles count. A caller marks a tile with Hold and then fills it with CopyIn; CopyOut, Holds and
 * AddHeldRuns go by the flags alone. Releasing a tile clears its flag and hands its pages back
 * while the mapping stays in place, so the tile can be held again without a new Make.
 */
#include "Platform/Sdl/TiledSurface.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include "Platform/Sdl/RectIntersection.h"

namespace Platform::Sdl {

TiledSurface::~TiledSurface() { Reset(); }

// Whatever was held before is dropped first, so a failed call leaves no picture rather than the
// old one.
bool TiledSurface::Make(int width, int height, Uint32 format) {
    Reset();
    const int bytesPerPixel = SDL_BYTESPERPIXEL(format);
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) {
        return false;
    }
    // Each tile a whole number of pages, which the system can take back alone; memory mapped, not
    // allocated, is not in memory until it is written.
    const auto page = static_cast<std::size_t>(std::max(sysconf(_SC_PAGESIZE), 1L));
    const std::size_t tileBytes = static_cast<std::size_t>(TileSize * TileSize * bytesPerPixel);
    // Rounded up to whole pages: with 4096-byte pages, a tile of two-byte pixels needs 2048 bytes
    // and takes 4096.
    _tileBytes = (tileBytes + page - 1) / page * page;
    // Rounded up so that a partial tile covers the edge: a width of 100 gives 4 columns, the last
    // with 4 pixels in use.
    _columns = (width + TileSize - 1) / TileSize;
    const int rows = (height + TileSize - 1) / TileSize;
    _bytes = _tileBytes * static_cast<std::size_t>(_columns) * static_cast<std::size_t>(rows);
    void* memory = mmap(nullptr, _bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, not null, so the result is checked before it reaches
    // _memory, which Reset would unmap.
    if (memory == MAP_FAILED) {
        Reset();
        return false;
    }
    _memory = memory;
    _width = width;
    _height = height;
    _bytesPerPixel = bytesPerPixel;
    _format = format;
    _held.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(rows), 0);
    _used.assign(_held.size(), 0);
    return true;
}

void TiledSurface::Reset() {
    if (_memory != nullptr) {
        // Needs the exact length that was mapped, so _bytes is cleared only afterwards.
        munmap(_memory, _bytes);
    }
    _memory = nullptr;
    _bytes = 0;
    _width = 0;
    _height = 0;
    _columns = 0;
    _format = 0;
    _held.clear();
    _used.clear();
}

bool TiledSurface::Matches(int width, int height, Uint32 format) const {
    return _memory != nullptr && _width == width && _height == height && _format == format;
}

// Clamping to the picture keeps later tile indexes in range, and with no picture the size is zero,
// so every area gives an empty span. In a picture 100 wide, x = 30 and w = 10 cover pixels 30 to
// 39, hence columns 0 up to but not including 2.
TiledSurface::Span TiledSurface::TilesOf(const SDL_Rect& area) const {
    const int left = std::clamp(area.x, 0, _width);
    const int right = std::clamp(area.x + std::max(area.w, 0), 0, _width);
    const int top = std::clamp(area.y, 0, _height);
    const int bottom = std::clamp(area.y + std::max(area.h, 0), 0, _height);
    if (left >= right || top >= bottom) {
        return {};
    }
    return {left / TileSize, (right - 1) / TileSize + 1, top / TileSize, (bottom - 1) / TileSize + 1};
}

SDL_Rect TiledSurface::TileRect(int column, int row) const {
    const int x = column * TileSize;
    const int y = row * TileSize;
    return {x, y, std::min(TileSize, _width - x), std::min(TileSize, _height - y)};
}

// An area that reaches no tile counts as held.
bool TiledSurface::Holds(const SDL_Rect& area) const {
    const Span span = TilesOf(area);
    for (int row = span.firstRow; row < span.lastRow; ++row) {
        for (int column = span.firstColumn; column < span.lastColumn; ++column) {
            if (!Held(column, row)) {
                return false;
            }
        }
    }
    return true;
}

std::size_t TiledSurface::HeldCount() const {
    return static_cast<std::size_t>(std::count(_held.begin(), _held.end(), std::uint8_t{1}));
}

// Appends to runs without clearing it. Runs join neighbours in one tile row only: with a 100 x 32
// picture asked for whole and only column 2 not held, it adds {0, 0, 64, 32} and {96, 0, 4, 32}.
void TiledSurface::AddHeldRuns(std::vector<SDL_Rect>& runs, const SDL_Rect& area) const {
    const Span span = TilesOf(area);
    for (int row = span.firstRow; row < span.lastRow; ++row) {
        for (int column = span.firstColumn; column < span.lastColumn;) {
            if (!Held(column, row)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < span.lastColumn && Held(end, row)) {
                ++end;
            }
            const SDL_Rect first = TileRect(column, row);
            const SDL_Rect last = TileRect(end - 1, row);
            const SDL_Rect run = Intersection(area, {first.x, first.y, last.x + last.w - first.x, first.h});
            if (run.w > 0 && run.h > 0) {
                runs.push_back(run);
            }
            column = end;
        }
    }
}

// Column and row must lie within the grid, as they are not checked.
void TiledSurface::Hold(int column, int row, std::uint64_t frame) {
    _held[Index(column, row)] = 1;
    _used[Index(column, row)] = frame;
}

void TiledSurface::ReleaseUnusedBefore(std::uint64_t frame) {
    for (std::size_t tile = 0; tile < _held.size(); ++tile) {
        // Strictly earlier: given frame 10, a tile last used in 9 goes and one used in 10 stays.
        if (_held[tile] != 0 && _used[tile] < frame) {
            Release(tile);
        }
    }
}

void TiledSurface::ReleaseAll() {
    for (std::size_t tile = 0; tile < _held.size(); ++tile) {
        if (_held[tile] != 0) {
            Release(tile);
        }
    }
}

// madvise wants a page-aligned address, which holds because the mapping starts on a page and
// _tileBytes is a multiple of one. The stale _used value does no harm: it is read only for held
// tiles, and Hold overwrites it.
void TiledSurface::Release(std::size_t tile) {
    _held[tile] = 0;
    // Its pages read as zeros until written again, and hold no memory until then.
    madvise(static_cast<Uint8*>(_memory) + _tileBytes * tile, _tileBytes, MADV_DONTNEED);
}

Uint8* TiledSurface::TilePixels(int column, int row) const {
    return static_cast<Uint8*>(_memory) + _tileBytes * Index(column, row);
}

template <typename Copy>
void TiledSurface::ForEachHeldRow(const SDL_Surface& surface, const SDL_Rect& area, Copy copy) const {
    // On a mismatch nothing is copied and the caller is not told. A larger surface is accepted,
    // since both sides use the same coordinates from the top left.
    if (_memory == nullptr || surface.format->format != _format || surface.w < _width || surface.h < _height) {
        return;
    }
    const Span span = TilesOf(area);
    // Rows lie a full tile width apart even in the narrower tiles at the right edge.
    const auto tilePitch = static_cast<std::size_t>(TileSize * _bytesPerPixel);
    for (int row = span.firstRow; row < span.lastRow; ++row) {
        for (int column = span.firstColumn; column < span.lastColumn; ++column) {
            if (!Held(column, row)) {
                continue;
            }
            const SDL_Rect tile = TileRect(column, row);
            const SDL_Rect part = Intersection(area, tile);
            const auto bytes = static_cast<std::size_t>(part.w * _bytesPerPixel);
            // Starts at the area's left edge within the tile: for x = 40 in column 1, 8 pixels in.
            Uint8* pixels = TilePixels(column, row) + static_cast<std::size_t>((part.x - tile.x) * _bytesPerPixel);
            for (int y = part.y; y < part.y + part.h; ++y) {
                Uint8* onSurface = static_cast<Uint8*>(surface.pixels) +
                                   static_cast<std::ptrdiff_t>(y) * surface.pitch + part.x * _bytesPerPixel;
                copy(pixels + static_cast<std::size_t>(y - tile.y) * tilePitch, onSurface, bytes);
            }
        }
    }
}

void TiledSurface::CopyIn(const SDL_Surface& from, const SDL_Rect& area) {
    ForEachHeldRow(from, area, [](Uint8* tile, const Uint8* surface, std::size_t bytes) {
        std::memcpy(tile, surface, bytes);
    });
}

void TiledSurface::CopyOut(SDL_Surface& to, const SDL_Rect& area) const {
    ForEachHeldRow(to, area, [](const Uint8* tile, Uint8* surface, std::size_t bytes) {
        std::memcpy(surface, tile, bytes);
    });
}

} // namespace Platform::Sdl
