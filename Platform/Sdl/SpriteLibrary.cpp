/*
 * Finds the picture for a texture's path, making it on first use and keeping it. Fixed pictures
 * (PNG files, shape: names and those given to Put) live in _bitmaps, one per path; SVG art lives
 * in _rasters, one per path and pixel size, made from the text that SvgText keeps. Both Picture
 * lookups try a small table of recent answers before the maps, and a new _generation makes that
 * table stale when entries are removed or replaced. EndFrame trims rasters no longer drawn and
 * renews the frame's allowance of new ones.
 */
#include "Platform/Sdl/SpriteLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

#include <SDL2/SDL_image.h>

#include "Platform/Log/Log.h"
#include "Platform/Sdl/Shapes.h"

namespace Platform::Sdl {
namespace {

constexpr std::string_view ShapePrefix = "shape:";
constexpr std::string_view SvgSuffix = ".svg";
constexpr int DefaultShapeSide = 64;
// Larger rasters would cost more memory than any screen shows.
constexpr int LargestRasterSide = 4096;

// A missing prefix gives the fallback, and so does a prefix with no number after it, since
// from_chars leaves value alone when it fails: rounded:12 gives 12, a bare rounded the fallback.
int NumberAfter(std::string_view text, std::string_view prefix, int fallback) {
    if (text.substr(0, prefix.size()) != prefix) {
        return fallback;
    }
    int value = fallback;
    const auto rest = text.substr(prefix.size());
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return value;
}

// Round shapes take the smaller side, so 64 by 32 gives a circle of 32; without a number, its
// rounded rectangle gets radius 8 and its ring thickness 4. Null means an unknown name.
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

// The raster side for a screen extent: whole pixels, never zero, never huge (NaN counts as 1).
int RasterSide(double extent) {
    if (!(extent >= 1.0)) {
        return 1;
    }
    // A hair over a whole number is rounding in the scale, not a pixel more.
    return static_cast<int>(std::min(std::ceil(extent - 1.0 / 1024.0), static_cast<double>(LargestRasterSide)));
}

// Whether the root element gives the drawing's size (a viewBox, or a width and a height). SDL_image
// refuses an SVG without one but leaks the parsed picture as it does, so such art stops here.
bool HasSize(std::string_view svg) {
    const auto root = svg.find("<svg");
    if (root == std::string_view::npos) {
        return false;
    }
    const auto end = svg.find('>', root);
    const std::string_view tag = svg.substr(root, end == std::string_view::npos ? std::string_view::npos : end - root);
    // The space before width= and height= keeps an attribute such as stroke-width= from passing
    // for the size.
    return tag.find("viewBox=") != std::string_view::npos ||
           (tag.find(" width=") != std::string_view::npos && tag.find(" height=") != std::string_view::npos);
}

std::shared_ptr<Bitmap> Rasterize(const std::string& svg, int width, int height) {
    if (!HasSize(svg)) {
        // Set here so that the caller's IMG_GetError reports this reason and not an older one.
        SDL_SetError("the SVG root gives no size (a viewBox, or a width and a height)");
        return nullptr;
    }
    // SDL reads the string's own memory without copying it, so svg must stay unchanged until the
    // source is closed. IMG_LoadSizedSVG_RW leaves that closing to this function.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) {
        return nullptr;
    }
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    if (!surface) {
        return nullptr;
    }
    return std::make_shared<Bitmap>(std::move(surface));
}

} // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot)) {}

bool SpriteLibrary::IsScalable(const UI::Texture& texture) {
    return texture.path.size() > SvgSuffix.size() && std::string_view(texture.path).ends_with(SvgSuffix);
}

std::shared_ptr<Bitmap> SpriteLibrary::Get(const UI::Texture& texture) {
    Bitmap* bitmap = Picture(texture);
    return bitmap != nullptr ? bitmap->shared_from_this() : nullptr;
}

std::shared_ptr<Bitmap> SpriteLibrary::Get(const UI::Texture& texture, int pixelWidth, int pixelHeight) {
    Bitmap* bitmap = Picture(texture, pixelWidth, pixelHeight);
    return bitmap != nullptr ? bitmap->shared_from_this() : nullptr;
}

// Picks the one slot for this texture object and size, or null when recalling is off. Different
// lookups can land on the same slot, which is chosen by address, so the caller must compare
// generation and key before using the entry.
SpriteLibrary::Recent* SpriteLibrary::RecentOf(const UI::Texture& texture, int width, int height) {
    if (!_recalling) {
        return nullptr;
    }
    if (_recent.empty()) {
        _recent.resize(RecentSlots);
    }
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&texture));
    bits ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 40 ^
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(height)) << 18;
    bits ^= bits >> 29;
    bits *= 0x9E3779B97F4A7C15ull;
    // The mask reaches all slots only while RecentSlots is a power of two.
    return &_recent[static_cast<std::size_t>(bits >> 40) & (RecentSlots - 1)];
}

Bitmap* SpriteLibrary::Picture(const UI::Texture& texture) {
    if (IsScalable(texture)) {
        return Picture(texture, texture.width > 0 ? texture.width : DefaultShapeSide,
                       texture.height > 0 ? texture.height : DefaultShapeSide);
    }
    Recent* recent = RecentOf(texture, -1, -1);
    // The generation is compared before own->first is read: after a removal, own may point at an
    // entry that is gone.
    if (recent != nullptr && recent->own != nullptr && recent->generation == _generation &&
        recent->own->first == texture.path) {
        return recent->own->second.get();
    }
    auto found = _bitmaps.find(texture.path);
    if (found != _bitmaps.end()) {
        if (recent != nullptr && found->second) {
            *recent = Recent{nullptr, &*found, _generation};
        }
        return found->second.get();
    }
    auto bitmap = Load(texture);
    if (bitmap) {
        bitmap->SetReleasable(_releasable);
    }
    // A failure is kept too, so that a missing file is not tried (and logged) every frame.
    _bitmaps.emplace(texture.path, bitmap);
    return bitmap.get();
}

Bitmap* SpriteLibrary::Picture(const UI::Texture& texture, int pixelWidth, int pixelHeight) {
    if (!IsScalable(texture)) {
        return Picture(texture);
    }
    // Covers the quad in the texture's own aspect: a stretched quad shrinks the picture on one
    // axis rather than blowing it up on the other.
    const double ownWidth = texture.width > 0 ? texture.width : std::max(pixelWidth, 1);
    const double ownHeight = texture.height > 0 ? texture.height : std::max(pixelHeight, 1);
    // The larger ratio wins: a 100 by 50 texture on a 200 by 200 quad has ratios 2 and 4, so it is
    // rasterized at 400 by 200. A texture with neither side given takes the quad's size at scale
    // 1.
    const double scale = std::max(std::max(pixelWidth, 1) / ownWidth, std::max(pixelHeight, 1) / ownHeight);
    const int width = RasterSide(ownWidth * scale);
    const int height = RasterSide(ownHeight * scale);
    // A raster made is the answer of most lookups, looked up first: a path with a picture put in
    // by hand has none (putting one lets them go).
    const RasterLookup lookup{texture.path, width, height};
    Recent* recent = RecentOf(texture, width, height);
    if (recent != nullptr && recent->raster != nullptr && recent->generation == _generation &&
        recent->raster->first == lookup) {
        // A recalled raster needs its frame stamp as much as one found in the map, or EndFrame
        // would come to count it as undrawn.
        recent->raster->second.lastFrame = _frame;
        return recent->raster->second.bitmap.get();
    }
    auto found = _rasters.find(lookup);
    if (found != _rasters.end()) {
        found->second.lastFrame = _frame;
        if (recent != nullptr) {
            *recent = Recent{&*found, nullptr, _generation};
        }
        return found->second.bitmap.get();
    }
    // Pictures put in by hand take the place of the file at every size.
    if (auto put = _bitmaps.find(texture.path); put != _bitmaps.end() && put->second) {
        return put->second.get();
    }
    const std::optional<std::string>& svg = SvgText(texture.path);
    if (!svg) {
        return nullptr;
    }
    // Past the frame's allowance another size of the same art stands in; art with no raster at all
    // is still made, so the count can exceed RastersPerFrame.
    if (_rastersThisFrame >= RastersPerFrame) {
        if (auto nearest = NearestRaster(texture.path, width)) {
            return nearest.get();
        }
    }
    ++_rastersThisFrame;
    auto bitmap = Rasterize(*svg, width, height);
    if (!bitmap) {
        Platform::Log::Error("Could not rasterize the picture " + texture.path + ": " + IMG_GetError());
        // Emptying the text but keeping its entry makes later asks that need a new raster of this
        // path stop at the check above, without parsing and logging again.
        _svgTexts[texture.path].reset();
        return nullptr;
    }
    bitmap->SetReleasable(_releasable);
    _rasters.emplace(RasterKey{texture.path, width, height}, Raster{bitmap, _frame});
    return bitmap.get();
}

// Walks the path's run of entries and compares widths only: with 100 and 160 kept, a wish for 140
// gets 160. The first found wins a tie; null means the path has no raster.
std::shared_ptr<Bitmap> SpriteLibrary::NearestRaster(const std::string& path, int width) const {
    std::shared_ptr<Bitmap> nearest;
    int bestDistance = std::numeric_limits<int>::max();
    for (auto it = _rasters.lower_bound(RasterLookup{path, 0, 0}); it != _rasters.end() && std::get<0>(it->first) == path;
         ++it) {
        const int distance = std::abs(std::get<1>(it->first) - width);
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = it->second.bitmap;
        }
    }
    return nearest;
}

void SpriteLibrary::Put(const std::string& path, std::shared_ptr<Bitmap> bitmap) {
    // Rasters are looked up before _bitmaps, so those of the old art would go on hiding the new
    // picture.
    std::erase_if(_rasters, [&](const auto& entry) { return std::get<0>(entry.first) == path; });
    _bitmaps[path] = std::move(bitmap);
    ++_generation;
}

// Drops pictures whose surface has been let go, so the next ask looks them up afresh. Null entries
// record failures and stay.
void SpriteLibrary::ForgetReleased() {
    const auto released = [](const std::shared_ptr<Bitmap>& bitmap) { return bitmap && bitmap->Surface() == nullptr; };
    const std::size_t gone = std::erase_if(_bitmaps, [&](const auto& entry) { return released(entry.second); }) +
                             std::erase_if(_rasters, [&](const auto& entry) { return released(entry.second.bitmap); });
    if (gone > 0) {
        ++_generation;
    }
}

void SpriteLibrary::EndFrame() {
    // Last drawn in frame 10 with N frames kept, a raster counts as undrawn from the end of frame
    // 11 + N. Adding instead of subtracting keeps early frames from wrapping below zero.
    const auto undrawn = [this](const Raster& raster) { return raster.lastFrame + FramesKept < _frame; };
    const auto bytes = [](const Raster& raster) {
        return static_cast<std::size_t>(raster.bitmap->Width()) * static_cast<std::size_t>(raster.bitmap->Height()) * 4u;
    };
    std::size_t undrawnBytes = 0;
    for (const auto& [key, raster] : _rasters) {
        undrawnBytes += undrawn(raster) ? bytes(raster) : 0u;
    }
    if (undrawnBytes > UndrawnBytesKept) {
        // The most lately drawn are kept first, each while it fits with those kept before it: art
        // larger than what is kept goes without taking small art with it.
        std::size_t keptBytes = 0;
        // Each pass takes the latest frame number below the previous one and handles its rasters.
        // With room for 10, undrawn rasters of 4, 8 and 5, newest first, end as 4 kept, 8 erased
        // (12 is too much) and 5 kept (9).
        for (std::uint64_t below = std::numeric_limits<std::uint64_t>::max();;) {
            std::uint64_t latest = 0; // frames count from 1
            for (const auto& [key, raster] : _rasters) {
                if (undrawn(raster) && raster.lastFrame < below) {
                    latest = std::max(latest, raster.lastFrame);
                }
            }
            if (latest == 0) {
                break;
            }
            below = latest;
            for (auto it = _rasters.begin(); it != _rasters.end();) {
                if (!undrawn(it->second) || it->second.lastFrame != below) {
                    ++it;
                } else if (keptBytes + bytes(it->second) <= UndrawnBytesKept) {
                    keptBytes += bytes(it->second);
                    ++it;
                } else {
                    it = _rasters.erase(it);
                    ++_generation;
                }
            }
        }
    }
    ++_frame;
    _rastersThisFrame = 0;
}

std::filesystem::path SpriteLibrary::Resolve(const std::string& path) const {
    const std::filesystem::path file(path);
    return file.is_absolute() || _root.empty() ? file : _root / file;
}

// Reads the file once per path and keeps the result, a failure as an empty optional, so a missing
// file is logged once. An empty file gives empty text, which HasSize turns down later.
const std::optional<std::string>& SpriteLibrary::SvgText(const std::string& path) {
    auto found = _svgTexts.find(path);
    if (found != _svgTexts.end()) {
        return found->second;
    }
    std::optional<std::string> text;
    const std::filesystem::path file = Resolve(path);
    std::ifstream stream(file, std::ios::binary);
    if (stream) {
        std::ostringstream contents;
        contents << stream.rdbuf();
        text = contents.str();
    } else {
        Platform::Log::Error("Could not load the picture " + file.string());
    }
    return _svgTexts.emplace(path, std::move(text)).first->second;
}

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
    return Bitmap::LoadPng(Resolve(texture.path).string());
}

} // namespace Platform::Sdl
