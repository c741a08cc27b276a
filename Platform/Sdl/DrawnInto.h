#pragma once

#include <SDL2/SDL.h>

namespace Platform::Sdl {

// Draws into a target texture: draw(renderer) copies the texture into it, as it is (not tinted,
// faded or blended) unless draw says otherwise; the renderer's target and clip, and the
// texture's tint and blending, are left as they were. False where it could not be drawn.
template <typename Draw>
bool DrawnInto(SDL_Renderer* renderer, SDL_Texture* into, SDL_Texture* texture, const Draw& draw) {
    // Drawing goes on where it was, clipped as it was, once the copy is made.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    bool copied = SDL_SetRenderTarget(renderer, into) == 0;
    if (copied) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        copied = draw(renderer);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, blend);
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return copied;
}

} // namespace Platform::Sdl
