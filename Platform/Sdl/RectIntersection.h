#pragma once

#include <algorithm>

#include <SDL2/SDL.h>

namespace Platform::Sdl {

// The pixels two rectangles share; empty (no width or height) where they share none.
inline SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace Platform::Sdl
