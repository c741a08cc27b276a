#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Sdl/SdlHandles.h"

namespace Platform::Sdl {

// A picture in memory (32-bit RGBA), shared by the canvases that draw it; each canvas makes its
// own texture of it on first use, so its pixels are fixed once it has been drawn (until Renew).
class PixelPool;

class Bitmap : public std::enable_shared_from_this<Bitmap> {
public:
    explicit Bitmap(SurfaceHandle surface);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    // How many bitmaps have gone so far: a canvas looks for textures to let go only after one did.
    static std::uint64_t GoneCount() noexcept;

    // An empty result (and a logged reason) when the file is missing or not a PNG.
    static std::shared_ptr<Bitmap> LoadPng(const std::string& path);
    // A fresh, fully transparent picture.
    static std::shared_ptr<Bitmap> Blank(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The pixels; null once they were let go.
    SDL_Surface* Surface() const { return _surface.get(); }
    uint64_t Id() const { return _id; }

    // After its owner drew new pixels into the same surface (same size): the picture takes a new
    // id, so that canvases see another picture, and remembers the one it had, so that a canvas can
    // refresh the textures it made of it instead of making new ones.
    void Renew();
    uint64_t PreviousId() const { return _previousId; }

    // Whether a canvas may let the pixels go once it has made its texture of them: set by makers
    // that can make the picture again (rasterized art and texts of a window), whose other users
    // then draw nothing of it. The sizes and Opaque() keep their answers.
    void SetReleasable(bool releasable) { _releasable = releasable; }
    bool Releasable() const { return _releasable; }
    // Lets the pixels go, into the pool when one is set and still there.
    void ReleasePixels() const;
    // For a picture its maker draws into again (Renew): where its pixels go when let go, and how
    // it gets pixels of its size back to be drawn into. A canvas keeps textures of the whole of
    // such a picture, which can take its new pixels.
    void SetPixelPool(std::weak_ptr<PixelPool> pool) { _pool = std::move(pool); }
    bool Renewable() const { return !_pool.expired(); }
    void TakePixels(SurfaceHandle pixels);

    // Writes and reads one pixel as RGBA; out-of-range positions are ignored (reads give 0).
    void SetPixel(int x, int y, SDL_Color colour);
    SDL_Color PixelAt(int x, int y) const;
    // Whether every pixel is fully opaque; found on first asking (a drawn picture's pixels are
    // fixed), again after SetPixel.
    bool Opaque() const;
    // The smallest rectangle that holds every pixel not wholly transparent (empty when none is);
    // found on first asking, again after SetPixel.
    SDL_Rect Visible() const;

private:
    // Mutable: a canvas that only reads the picture lets its pixels go.
    mutable SurfaceHandle _surface;
    int _width = 0;
    int _height = 0;
    uint64_t _id;
    uint64_t _previousId = 0;
    mutable int _opaque = -1; // unknown, no, yes
    mutable bool _visibleKnown = false;
    mutable SDL_Rect _visible{};
    bool _releasable = false;
    std::weak_ptr<PixelPool> _pool;

};

} // namespace Platform::Sdl
