#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Sdl/SdlHandles.h"

namespace Platform::Sdl {

// Pixels that pictures let go (their texture holds them now), kept for a later picture of the
// same size: a text that changes is laid out into them instead of into pixels allocated anew.
class PixelPool {
public:
    explicit PixelPool(std::size_t kept);

    // Pixels of that size, or none.
    SurfaceHandle Take(int width, int height);
    // Kept while fewer than `kept` are; past that the oldest go.
    void Give(SurfaceHandle pixels);
    std::size_t Count() const { return _pixels.size(); }

private:
    std::size_t _kept;
    std::vector<SurfaceHandle> _pixels; // the oldest first
};

} // namespace Platform::Sdl
