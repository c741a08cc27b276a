#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/UI/Sprite.h"

namespace Platform::Sdl {

// The pictures of the engine's textures, loaded on first use and kept. A texture's path is a PNG
// file below the assets folder (or an absolute path), or a shape drawn in code, sized by the
// texture's width and height (64 when not set):
//   "shape:rect", "shape:circle", "shape:rounded:<radius>", "shape:ring:<thickness>".
// A picture that cannot load is logged once and drawn as nothing.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path assetsRoot = {});

    std::shared_ptr<Bitmap> Get(const UI::Texture& texture);
    // Adds or replaces the picture of a path (pictures made at run time, tests).
    void Put(const std::string& path, std::shared_ptr<Bitmap> bitmap);

private:
    std::shared_ptr<Bitmap> Load(const UI::Texture& texture) const;

    std::filesystem::path _root;
    std::unordered_map<std::string, std::shared_ptr<Bitmap>> _bitmaps;
};

} // namespace Platform::Sdl
