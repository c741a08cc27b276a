#include "Platform/Sdl/SpriteLibrary.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "Platform/Log/Log.h"
#include "Platform/Sdl/Shapes.h"

namespace Platform::Sdl {
namespace {

constexpr std::string_view ShapePrefix = "shape:";
constexpr int DefaultShapeSide = 64;

int NumberAfter(std::string_view text, std::string_view prefix, int fallback) {
    if (text.substr(0, prefix.size()) != prefix) {
        return fallback;
    }
    int value = fallback;
    const auto rest = text.substr(prefix.size());
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return value;
}

std::shared_ptr<Bitmap> Shape(std::string_view name, int width, int height) {
    if (name == "rect") {
        return Shapes::Rectangle(width, height);
    }
    if (name == "circle") {
        return Shapes::Circle(std::min(width, height));
    }
    if (name.starts_with("rounded")) {
        return Shapes::RoundedRectangle(width, height, NumberAfter(name, "rounded:", std::min(width, height) / 4));
    }
    if (name.starts_with("ring")) {
        return Shapes::Ring(std::min(width, height), NumberAfter(name, "ring:", std::min(width, height) / 8));
    }
    return nullptr;
}

} // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot)) {}

std::shared_ptr<Bitmap> SpriteLibrary::Get(const UI::Texture& texture) {
    auto found = _bitmaps.find(texture.path);
    if (found != _bitmaps.end()) {
        return found->second;
    }
    auto bitmap = Load(texture);
    // A failure is kept too, so that a missing file is not tried (and logged) every frame.
    _bitmaps.emplace(texture.path, bitmap);
    return bitmap;
}

void SpriteLibrary::Put(const std::string& path, std::shared_ptr<Bitmap> bitmap) { _bitmaps[path] = std::move(bitmap); }

std::shared_ptr<Bitmap> SpriteLibrary::Load(const UI::Texture& texture) const {
    const std::string_view path = texture.path;
    if (path.starts_with(ShapePrefix)) {
        const int width = texture.width > 0 ? texture.width : DefaultShapeSide;
        const int height = texture.height > 0 ? texture.height : DefaultShapeSide;
        auto shape = Shape(path.substr(ShapePrefix.size()), width, height);
        if (!shape) {
            Platform::Log::Error("Unknown shape " + texture.path);
        }
        return shape;
    }
    if (path.empty()) {
        return nullptr;
    }
    const std::filesystem::path file(texture.path);
    return Bitmap::LoadPng((file.is_absolute() || _root.empty() ? file : _root / file).string());
}

} // namespace Platform::Sdl
