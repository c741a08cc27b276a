#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/Sdl/SdlHandles.h"

namespace Platform::Sdl {

// A picture held in square tiles: a tile's pixels are kept only while it is held, and its memory
// goes back to the system when it is released, for a picture of which only some parts are needed
// at a time (the still layers under what moves on the screen). Each tile lies in memory of its
// own, so the pixels go in and out by copying from and to a surface of the same pixel order.
class TiledSurface {
public:
    // 32 x 32 pixels of four bytes: one page.
    static constexpr int TileSize = 32;

    TiledSurface() = default;
    ~TiledSurface();
    TiledSurface(const TiledSurface&) = delete;
    TiledSurface& operator=(const TiledSurface&) = delete;

    // A picture of that size and pixel order with no tile held; false (none) when it cannot.
    bool Make(int width, int height, Uint32 format);
    void Reset();
    // Whether it was made at that size and in that pixel order.
    bool Matches(int width, int height, Uint32 format) const;

    // The tiles an area reaches, within the picture: columns and rows from the first to past the last.
    struct Span {
        int firstColumn = 0;
        int lastColumn = 0;
        int firstRow = 0;
        int lastRow = 0;
    };
    Span TilesOf(const SDL_Rect& area) const;
    SDL_Rect TileRect(int column, int row) const;
    bool Held(int column, int row) const { return _held[Index(column, row)] != 0; }
    // Whether every tile the area reaches is held.
    bool Holds(const SDL_Rect& area) const;
    std::size_t HeldCount() const;
    // Adds the parts of an area in held tiles, a run of held tiles of a row at a time.
    void AddHeldRuns(std::vector<SDL_Rect>& runs, const SDL_Rect& area) const;

    // Marks a tile held, its pixels to be copied in by the caller, and used in that frame.
    void Hold(int column, int row, std::uint64_t frame);
    // Notes that a tile was used in that frame (a held one is kept while it is used).
    void Use(int column, int row, std::uint64_t frame) { _used[Index(column, row)] = frame; }
    // Releases the held tiles not used since that frame.
    void ReleaseUnusedBefore(std::uint64_t frame);
    void ReleaseAll();

    // Copies an area of a surface in this pixel order into the held tiles it reaches, and back
    // out of them; the parts in tiles not held are left as they are.
    void CopyIn(const SDL_Surface& from, const SDL_Rect& area);
    void CopyOut(SDL_Surface& to, const SDL_Rect& area) const;

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(column);
    }
    Uint8* TilePixels(int column, int row) const;
    void Release(std::size_t tile);
    // Calls copy(tile pixels, surface pixels, bytes) for each row of the area within a held tile.
    template <typename Copy>
    void ForEachHeldRow(const SDL_Surface& surface, const SDL_Rect& area, Copy copy) const;

    void* _memory = nullptr;
    std::size_t _bytes = 0;
    std::size_t _tileBytes = 0;
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _bytesPerPixel = 0;
    Uint32 _format = 0;
    std::vector<std::uint8_t> _held;
    std::vector<std::uint64_t> _used;
};

} // namespace Platform::Sdl
