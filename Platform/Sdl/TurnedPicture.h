#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/Sdl/SdlHandles.h"

namespace Platform::Sdl {

// Draws a picture turned (a quad whose corners form a parallelogram, not upright) for SDL's
// software renderer, which draws such a quad as two triangles: each walks its whole bounding box
// with two divisions a pixel and blends by its generic path. Here the quad is mapped once into a
// scratch texture the size of its box on screen (kept and grown only when a larger one is needed),
// taking the same pixels of the picture SDL's triangles take, tinted and faded as their vertex
// colour does, transparent outside; that texture is then blended onto the target with a plain blit.
class TurnedPicture {
public:
    TurnedPicture() = default;
    TurnedPicture(const TurnedPicture&) = delete;
    TurnedPicture& operator=(const TurnedPicture&) = delete;

    // Draws the triangles of bitmap (whose texture for triangles is texture) on the renderer's
    // target, clipped as the renderer is; false (nothing drawn) when they are not the two
    // triangles of such a quad, or when this renderer's state is not one it maps as SDL does.
    bool Draw(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_Texture* texture,
              std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Reads the picture's pixels ahead of its first turned draw where its texture (as for Draw)
    // cannot be read in place, and grows the scratch texture for it turned any way at about its
    // size.
    void Prepare(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_Texture* texture);

private:
    struct Pixels {
        std::weak_ptr<const Bitmap> owner;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb; // a row after a row, no padding
    };
    // The pixels of a streaming texture of the software renderer, read in place (its pixels, not
    // a copy) while this lives: ARGB, a row after a row with no padding. Null for another texture.
    class TextureReading {
    public:
        TextureReading(SDL_Texture* texture, int width);
        ~TextureReading();
        TextureReading(const TextureReading&) = delete;
        TextureReading& operator=(const TextureReading&) = delete;
        const std::uint32_t* Pixels() const { return _pixels; }

    private:
        SDL_Texture* _texture = nullptr; // locked
        const std::uint32_t* _pixels = nullptr;
    };
    // For a texture that cannot be read in place, the picture's pixels in ARGB order, read once:
    // from the bitmap when it still holds them, else back from its texture. Null when they cannot
    // be read.
    const Pixels* PixelsOf(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_Texture* texture);
    // Grows the scratch texture to at least width x height; false when it cannot.
    bool Reserve(SDL_Renderer* renderer, int width, int height);

    std::unordered_map<std::uint64_t, Pixels> _pixels;
    std::uint64_t _goneAtSweep = ~std::uint64_t{0};
    TextureHandle _scratch;
    int _scratchWidth = 0;
    int _scratchHeight = 0;
};

} // namespace Platform::Sdl
