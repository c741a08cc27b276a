#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/Sdl/TextKeyLess.h"
#include "Platform/UI/Sprite.h"

namespace Platform::Sdl {

// The pictures of the engine's textures. A texture's path is one of:
//   a PNG file below the assets folder (or an absolute path), loaded once and kept;
//   an SVG file ("*.svg"), rasterized at the pixel size it is drawn at, so that it stays sharp
//       at any window size; each size is kept while it is drawn and let go some frames after;
//       its root element must give its size (a viewBox, or a width and a height);
//   a shape drawn in code, sized by the texture's width and height (64 when not set):
//       "shape:rect", "shape:circle", "shape:rounded:<radius>", "shape:ring:<thickness>".
// A picture that cannot load is logged once and drawn as nothing.
class SpriteLibrary {
public:
    // Rasterizing is slow next to drawing: a frame makes at most this many new sizes and draws
    // the rest from the nearest size already made (a window resize sharpens over a few frames).
    static constexpr int RastersPerFrame = 24;
    // A size not drawn for this many frames is let go: longer than the hint's hand takes to pulse
    // through its sizes and back (over two seconds), which rasterized each of them again.
    static constexpr std::uint64_t FramesKept = 300;
    // ... unless the sizes undrawn for that long fit together in this many bytes of pixels: art
    // that comes and goes (a flying bonus, every 20 s or so) is then not rasterized and made a
    // texture of again each time it comes. Past it the least lately drawn go first.
    static constexpr std::size_t UndrawnBytesKept = 256 * 1024;

    explicit SpriteLibrary(std::filesystem::path assetsRoot = {});

    // Whether the texture is vector art, drawn through Get(texture, width, height).
    static bool IsScalable(const UI::Texture& texture);

    // The picture at its own size (an SVG at the texture's width and height).
    std::shared_ptr<Bitmap> Get(const UI::Texture& texture);
    // The picture for a quad of about pixelWidth x pixelHeight screen pixels: vector art is
    // rasterized to cover it, keeping its aspect; other pictures are as Get(texture).
    std::shared_ptr<Bitmap> Get(const UI::Texture& texture, int pixelWidth, int pixelHeight);
    // As the two above, without a share of the picture: the library holds it until the next
    // EndFrame, Put or ForgetReleased.
    Bitmap* Picture(const UI::Texture& texture);
    Bitmap* Picture(const UI::Texture& texture, int pixelWidth, int pixelHeight);
    // Whether a picture asked for again is found through the note of recent answers (on unless
    // turned off; the answers are the same either way).
    void SetRecalling(bool recalling) { _recalling = recalling; }
    // Adds or replaces the picture of a path (pictures made at run time, tests).
    void Put(const std::string& path, std::shared_ptr<Bitmap> bitmap);

    // Ends a drawn frame: sizes left undrawn for a while are let go.
    void EndFrame();

    // Marks the pictures made from now on (files, rasters and shapes, not those put in) as ones
    // whose pixels the canvas that draws them may let go (see Bitmap::SetReleasable): a window's
    // library, drawn by that window alone.
    void SetReleasable(bool releasable) { _releasable = releasable; }
    // Forgets the pictures whose pixels were let go, so that they are made again.
    void ForgetReleased();

    std::size_t RasterCount() const { return _rasters.size(); }

private:
    std::shared_ptr<Bitmap> Load(const UI::Texture& texture) const;
    std::filesystem::path Resolve(const std::string& path) const;
    const std::optional<std::string>& SvgText(const std::string& path);
    std::shared_ptr<Bitmap> NearestRaster(const std::string& path, int width) const;

    using RasterKey = std::tuple<std::string, int, int>;
    // Looks a raster up without copying the path: a frame makes hundreds of lookups.
    using RasterLookup = std::tuple<std::string_view, int, int>;
    struct Raster {
        std::shared_ptr<Bitmap> bitmap;
        std::uint64_t lastFrame = 0;
    };

    std::filesystem::path _root;
    std::unordered_map<std::string, std::shared_ptr<Bitmap>> _bitmaps;
    std::unordered_map<std::string, std::optional<std::string>> _svgTexts;
    std::map<RasterKey, Raster, TextKeyLess> _rasters;
    std::uint64_t _frame = 1;
    int _rastersThisFrame = 0;
    bool _releasable = false;
    // Recent answers by the texture asked for (its place in memory) and the size: most pictures
    // are asked for again every frame, and a search compares paths. A note is trusted while no
    // picture has left the library since it was taken, and only when its entry's key is the
    // question asked.
    struct Recent {
        // One of the two: a raster, or a picture at its own size.
        std::pair<const RasterKey, Raster>* raster = nullptr;
        const std::pair<const std::string, std::shared_ptr<Bitmap>>* own = nullptr;
        std::uint64_t generation = 0;
    };
    static constexpr std::size_t RecentSlots = 1024;
    Recent* RecentOf(const UI::Texture& texture, int width, int height);
    std::vector<Recent> _recent;
    // Raised whenever a picture leaves the library or is replaced.
    std::uint64_t _generation = 1;
    bool _recalling = true;
};

} // namespace Platform::Sdl
