#include "Platform/Sdl/Canvas.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL_image.h>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {
namespace {

constexpr std::array<SDL_FPoint, 4> WholePicture{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

std::unique_ptr<Canvas> Canvas::Offscreen(int width, int height) {
    auto library = SdlLibrary::Acquire();
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!target) {
        throw std::runtime_error(std::string("Could not make the offscreen surface: ") + SDL_GetError());
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        throw std::runtime_error(std::string("Could not make the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Canvas>(new Canvas(std::move(library), std::move(target), std::move(renderer)));
}

std::unique_ptr<Canvas> Canvas::ForRenderer(std::shared_ptr<SdlLibrary> library, RendererHandle renderer) {
    if (!renderer) {
        throw std::invalid_argument("A canvas needs a renderer");
    }
    return std::unique_ptr<Canvas>(new Canvas(std::move(library), nullptr, std::move(renderer)));
}

Canvas::Canvas(std::shared_ptr<SdlLibrary> library, SurfaceHandle target, RendererHandle renderer)
    : _library(std::move(library)), _target(std::move(target)), _renderer(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
    // Textures belong to the renderer: they go first, the renderer before its surface.
    _textures.clear();
    _uncached.reset();
    _renderer.reset();
    _target.reset();
}

int Canvas::Width() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return width;
}

int Canvas::Height() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return height;
}

void Canvas::Clear(SDL_Color colour) {
    SDL_SetRenderDrawColor(_renderer.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(_renderer.get());
}

void Canvas::DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners, SDL_Color colour) {
    DrawQuad(bitmap, corners, WholePicture, colour);
}

void Canvas::DrawQuad(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners,
                      const std::array<SDL_FPoint, 4>& uvs, SDL_Color colour) {
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[i] = SDL_Vertex{corners[i], colour, uvs[i]};
    }
    DrawTriangles(bitmap, vertices, QuadIndices);
}

void Canvas::DrawTriangles(const Bitmap* bitmap, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) {
        return;
    }
    SDL_Texture* texture = bitmap != nullptr ? TextureOf(*bitmap) : nullptr;
    if (bitmap != nullptr && texture == nullptr) {
        return;
    }
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

SDL_Texture* Canvas::TextureOf(const Bitmap& bitmap) {
    auto found = _textures.find(bitmap.Id());
    if (found != _textures.end() && !found->second.owner.expired()) {
        return found->second.texture.get();
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(_renderer.get(), bitmap.Surface()));
    if (!texture) {
        Platform::Log::Error(std::string("Could not make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::weak_ptr<const Bitmap> owner = bitmap.weak_from_this();
    if (owner.expired()) {
        // A bitmap that no shared pointer holds can vanish unseen: its texture lives one draw.
        _uncached = std::move(texture);
        return _uncached.get();
    }
    auto& entry = _textures[bitmap.Id()];
    entry.owner = std::move(owner);
    entry.texture = std::move(texture);
    return entry.texture.get();
}

void Canvas::Present() {
    SDL_RenderPresent(_renderer.get());
    std::erase_if(_textures, [](const auto& entry) { return entry.second.owner.expired(); });
}

std::shared_ptr<Bitmap> Canvas::Capture() const {
    const int width = Width();
    const int height = Height();
    auto picture = Bitmap::Blank(width, height);
    SDL_Surface* surface = picture->Surface();
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Platform::Log::Error(std::string("Could not read the drawn pixels: ") + SDL_GetError());
    }
    return picture;
}

bool Canvas::SavePng(const std::string& path) const {
    auto picture = Capture();
    if (IMG_SavePNG(picture->Surface(), path.c_str()) != 0) {
        Platform::Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Platform::Sdl
