#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/SdlLibrary.h"

namespace Platform::Sdl {

// A drawing target in screen pixels (origin top left, y down): a window's renderer or, for
// screenshots without any display, a software renderer onto a surface in memory.
class Canvas {
public:
    // One drawing call as the canvas made it: a blit (or a solid fill when there is no bitmap) of
    // a source rectangle to a target, or triangles when there are vertices. A trace of them
    // replays the same frame without the scene (benchmarks set one).
    struct DrawCall {
        const Bitmap* bitmap = nullptr;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_Color colour{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // A canvas of its own pixels, drawn by SDL's software renderer; needs no display.
    static std::unique_ptr<Canvas> Offscreen(int width, int height);
    // A canvas over a window's renderer (the window keeps the renderer's window alive).
    static std::unique_ptr<Canvas> ForRenderer(std::shared_ptr<SdlLibrary> library, RendererHandle renderer);

    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const;
    int Height() const;

    void Clear(SDL_Color colour);
    // A quad given by its four corners in order (top left, top right, bottom right, bottom left of
    // the picture), tinted by colour; with no bitmap, a solid quad of that colour. uvs are the
    // picture's coordinates (0 to 1) at the corners.
    void DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners,
                  const std::array<SDL_FPoint, 4>& uvs, SDL_Color colour);
    void DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners, SDL_Color colour);
    // Triangles of a bitmap (or solid ones); the vertices' tex_coord are the picture's coordinates.
    void DrawTriangles(const Bitmap* bitmap, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    // Shows the frame (a window) and lets go of textures whose bitmaps are gone.
    void Present();

    // The drawn pixels, as a picture.
    std::shared_ptr<Bitmap> Capture() const;
    // Writes the drawn pixels to a PNG file; false (and a logged reason) on failure.
    bool SavePng(const std::string& path) const;

    SDL_Renderer* Renderer() const { return _renderer.get(); }

    // Appends every later drawing call to the trace (none: stop tracing).
    void SetTrace(std::vector<DrawCall>* trace) { _trace = trace; }

private:
    Canvas(std::shared_ptr<SdlLibrary> library, SurfaceHandle target, RendererHandle renderer);
    SDL_Texture* TextureOf(const Bitmap& bitmap);
    bool DrawUpright(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners,
                     const std::array<SDL_FPoint, 4>& uvs, SDL_Color colour);

    struct CachedTexture {
        std::weak_ptr<const Bitmap> owner;
        TextureHandle texture;
    };

    std::shared_ptr<SdlLibrary> _library;
    SurfaceHandle _target;
    RendererHandle _renderer;
    std::unordered_map<uint64_t, CachedTexture> _textures;
    TextureHandle _uncached;
    std::vector<DrawCall>* _trace = nullptr;
};

} // namespace Platform::Sdl
