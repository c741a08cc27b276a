#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Sdl/SdlHandles.h"

namespace Platform::Sdl {

// A surface held in bands of rows: a band's pixels are kept only while it is held, and its memory
// goes back to the system when it is released, for a picture of which only some parts are needed
// at a time (the still layers under what moves on the screen).
class BandedSurface {
public:
    static constexpr int BandRows = 16;

    BandedSurface() = default;
    ~BandedSurface();
    BandedSurface(const BandedSurface&) = delete;
    BandedSurface& operator=(const BandedSurface&) = delete;

    // A surface of that size and pixel order with no band held; false (none) when it cannot.
    bool Make(int width, int height, Uint32 format);
    void Reset();
    SDL_Surface* Surface() const { return _surface.get(); }

    int Bands() const { return static_cast<int>(_held.size()); }
    // The bands a span of rows reaches (first, past the last), within the surface.
    std::pair<int, int> BandsOf(int top, int height) const;
    SDL_Rect BandRect(int band) const;
    bool Held(int band) const { return _held[static_cast<std::size_t>(band)] != 0; }
    // Whether every band the rows reach is held.
    bool Holds(int top, int height) const;
    std::size_t HeldCount() const;

    // Marks a band held, its pixels painted by the caller, and used in that frame.
    void Hold(int band, std::uint64_t frame);
    // Notes that a band was used in that frame (a held one is kept while it is used).
    void Use(int band, std::uint64_t frame) { _used[static_cast<std::size_t>(band)] = frame; }
    std::uint64_t LastUse(int band) const { return _used[static_cast<std::size_t>(band)]; }
    // Releases the held bands not used since that frame.
    void ReleaseUnusedBefore(std::uint64_t frame);
    void ReleaseAll();

private:
    void Release(int band);

    SurfaceHandle _surface;
    void* _memory = nullptr;
    std::size_t _bytes = 0;
    std::size_t _bandBytes = 0;
    std::vector<std::uint8_t> _held;
    std::vector<std::uint64_t> _used;
};

} // namespace Platform::Sdl
