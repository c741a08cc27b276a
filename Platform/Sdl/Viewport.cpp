/*
 * Converts between reference units and target pixels with one scale and two offsets, which Fit
 * computes and ToScreen and ToWorld apply in opposite directions. Fit replaces unusable sizes with
 * 1 to avoid dividing by zero.
 */
#include "Platform/Sdl/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {

Viewport Viewport::Fit(float referenceWidth, float referenceHeight, int targetWidth, int targetHeight) {
    Viewport viewport;
    viewport.referenceWidth = std::isfinite(referenceWidth) && referenceWidth > 0.0f ? referenceWidth : 1.0f;
    viewport.referenceHeight = std::isfinite(referenceHeight) && referenceHeight > 0.0f ? referenceHeight : 1.0f;
    const float width = static_cast<float>(std::max(targetWidth, 1));
    const float height = static_cast<float>(std::max(targetHeight, 1));
    // The smaller ratio fits both axes: 1080 x 1920 in 540 x 1200 gives 0.5 and 0.625, so the
    // scale is 0.5 and offsetY is 120.
    viewport.scale = std::min(width / viewport.referenceWidth, height / viewport.referenceHeight);
    viewport.offsetX = (width - viewport.referenceWidth * viewport.scale) / 2.0f;
    viewport.offsetY = (height - viewport.referenceHeight * viewport.scale) / 2.0f;
    return viewport;
}

SDL_FPoint Viewport::ToScreen(float worldX, float worldY) const {
    return {offsetX + worldX * scale, offsetY + (referenceHeight - worldY) * scale};
}

SDL_FPoint Viewport::ToWorld(float screenX, float screenY) const {
    return {(screenX - offsetX) / scale, referenceHeight - (screenY - offsetY) / scale};
}

} // namespace Platform::Sdl
