#pragma once

#include <SDL2/SDL_rect.h>

namespace Platform::Sdl {

// How the UI's reference area (world units, origin bottom left, y up) sits in a drawing target
// (pixels, origin top left, y down): scaled uniformly to fit, centred, the rest left as bars.
struct Viewport {
    float referenceWidth = 1.0f;
    float referenceHeight = 1.0f;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static Viewport Fit(float referenceWidth, float referenceHeight, int targetWidth, int targetHeight);

    SDL_FPoint ToScreen(float worldX, float worldY) const;
    // A screen point in world units (outside the reference area when it is on a bar).
    SDL_FPoint ToWorld(float screenX, float screenY) const;
};

} // namespace Platform::Sdl
