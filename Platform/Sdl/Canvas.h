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
#include "Platform/Sdl/TiledSurface.h"
#include "Platform/Sdl/TurnedPicture.h"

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
    // Makes the textures of a picture for each way the canvas has drawn model in so far (a tint
    // baked as for a drawn picture, once it has been asked for a while), drawing nothing: a
    // picture that takes the model's place later shows without anything being made.
    void PrepareLike(const Bitmap& bitmap, const Bitmap& model);
    // Triangles of a bitmap (or solid ones); the vertices' tex_coord are the picture's coordinates.
    void DrawTriangles(const Bitmap* bitmap, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    // Shows the frame (a window) and lets go of textures whose bitmaps are gone.
    void Present();
    // Lets go of every texture (a renderer that lost its device lost their contents); pictures
    // whose pixels went with them draw nothing until they are made again.
    void ForgetTextures();

    // Clips later drawing to the rectangle (none: the whole canvas). Clip here, never on the SDL
    // renderer itself: a retained canvas keeps the clip with each call it keeps.
    void SetClip(const SDL_Rect* rect);

    // Retained drawing (a window's canvas): the calls between BeginFrame and EndFrame are kept,
    // not made; EndFrame compares them with the last frame's and paints again only the parts of
    // a kept picture of the screen that differ, then copies the picture onto the canvas (a
    // canvas whose pixels stay as they were shown, SDL's software renderer's, is the picture). It says
    // whether anything differed: when not, nothing was painted and the frame needs no showing.
    // Without retained drawing, every call paints at once and EndFrame always says true.
    void SetRetained(bool retained);
    void BeginFrame();
    bool EndFrame();
    // Copies the kept picture onto the canvas again (an uncovered window shows it anew).
    void ShowKeptPicture();
    // Whether calls are being kept (between BeginFrame and EndFrame of retained drawing), and how
    // many so far.
    bool Recording() const { return _recording; }
    std::size_t KeptCount() const { return _keptCount; }
    // Changes with every frame ended and whenever the frames kept are let go: the calls of the
    // last frame ended may be kept again (RepeatShown) while it reads as it did then.
    std::uint64_t ShownSerial() const { return _shownSerial; }
    // Keeps count calls of the last frame ended from first again, as they were; false (nothing
    // kept) when not recording, when they are not all there, or when one holds no picture of
    // its own. Calls kept again at the place they had are known to be the same, not compared.
    bool RepeatShown(std::size_t first, std::size_t count);
    bool Tracing() const { return _trace != nullptr; }
    // The pixels painted again by the last EndFrame that differed (a measure for tests).
    std::int64_t RepaintedPixels() const { return _repaintedPixels; }
    // The tiles of the underlay held on a canvas that paints its own pixels.
    std::size_t UnderlayTilesHeld() const { return _underTiles.HeldCount(); }
    // The textures made of pictures and kept (a measure for tests).
    std::size_t TextureCount() const;

    // The drawn pixels, as a picture.
    std::shared_ptr<Bitmap> Capture() const;
    // Writes the drawn pixels to a PNG file; false (and a logged reason) on failure.
    bool SavePng(const std::string& path) const;

    SDL_Renderer* Renderer() const { return _renderer.get(); }

    // Appends every later drawing call to the trace (none: stop tracing).
    void SetTrace(std::vector<DrawCall>* trace) { _trace = trace; }

private:
    Canvas(std::shared_ptr<SdlLibrary> library, SurfaceHandle target, RendererHandle renderer);
    // The texture of a bitmap for one way of drawing it (see TextureVariant): SDL's software
    // renderer maps a texture anew, allocating, whenever the way it is drawn changes (scaled or
    // not, tinted or not, blended or not), so each way has a texture of its own. part, when given,
    // takes the part of the picture the texture holds: a picture whose pixels the canvas lets go
    // keeps, for the ways drawn a pixel to a pixel, only the rectangle where it shows.
    SDL_Texture* TextureOf(const Bitmap& bitmap, std::uint8_t variant = 0, SDL_Rect* part = nullptr);
    // The pixel order of the canvas's textures of a picture in that surface's order.
    Uint32 TextureFormat(const SDL_Surface& pixels) const;
    // Puts a part of the pixels into a texture of the part's size, in the texture's pixel order.
    bool Upload(SDL_Texture* texture, const SDL_Surface& pixels, const SDL_Rect& part);
    // Puts the converted pixels of the scratch into the texture; a large scratch is let go after.
    bool UploadConverted(SDL_Texture* texture, int pitch);
    TextureHandle TextureFromPixels(const Bitmap& bitmap, const SDL_Rect& part,
                                    SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);
    // Puts a part of the pixels, tinted and mirrored as SDL's copy does, into a baked way's
    // texture of the part's size.
    bool UploadBaked(SDL_Texture* texture, const SDL_Surface& pixels, const SDL_Rect& part, SDL_Color tint,
                     SDL_RendererFlip flip);
    bool DrawUpright(const Bitmap* bitmap, const std::array<SDL_FPoint, 4>& corners,
                     const std::array<SDL_FPoint, 4>& uvs, SDL_Color colour);
    // Blits a part of a bitmap (copy: without blending, for an opaque picture).
    void Blit(const Bitmap& bitmap, const SDL_Rect& source, const SDL_FRect& target, SDL_Color colour, bool copy,
              SDL_RendererFlip flip);

    struct Way {
        std::uint8_t variant = 0;
        TextureHandle texture;
        SDL_Rect part{}; // of the picture, in its pixels
        // A baked way holds the picture already tinted and mirrored so, drawn plainly.
        bool baked = false;
        SDL_Color tint{255, 255, 255, 255};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    bool HasWay(const Bitmap& bitmap, std::uint8_t variant, bool baked, SDL_Color tint, SDL_RendererFlip flip) const;
    // A way made ready for a picture not drawn yet (see PrepareLike), blitted once where the next
    // repaint paints over: SDL's software renderer notes a texture onto its target at its first
    // blit, allocating.
    struct Prime {
        std::weak_ptr<const Bitmap> bitmap;
        std::uint8_t variant = 0;
        SDL_Color tint{255, 255, 255, 255};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    void PaintPrimes();
    std::vector<Prime> _primes;

    // A part of one way's texture stretched to a size, made once (see StretchedTextureOf).
    struct Stretched {
        const SDL_Texture* of = nullptr;
        SDL_Rect from{};
        SDL_Point size{};
        TextureHandle texture;
    };
    struct CachedTexture {
        std::weak_ptr<const Bitmap> owner;
        std::vector<Way> variants;
        // Let go whenever a way is: each is made of one.
        std::vector<Stretched> stretched;
        // The last tints asked for, with the frame each was first asked in: a tint is baked only
        // once it has stayed a while, not for a fade's steps.
        std::array<SDL_Color, 4> tints{};
        std::array<std::uint64_t, 4> tintsSince{};
        std::uint8_t tintsSeen = 0;
        // Whether the tint has been asked for since frame `since` or earlier; remembers it if new.
        bool AskedSince(SDL_Color tint, std::uint64_t frame, std::uint64_t since);
    };
    // In the software renderer, whose tinted blits cost three plain ones and whose mirrored ones
    // allocate on every draw: a texture of the picture tinted and mirrored as asked, made once and
    // drawn plainly, for a small picture drawn so again and again. Null where the way is not
    // baked; part takes the part of the picture it holds.
    SDL_Texture* BakedTextureOf(const Bitmap& bitmap, std::uint8_t variant, SDL_Color tint, SDL_RendererFlip flip,
                                SDL_Rect& part);
    // SDL's software renderer draws a part of a texture stretched onto a rectangle that reaches
    // past the canvas's edges through a surface that it makes and frees at each draw, stretched
    // whole and then blitted: that part of the texture stretched so, made once and drawn at its
    // size, draws the same. Null when there is none (the picture has no textures kept, or the
    // rectangle is large).
    SDL_Texture* StretchedTextureOf(const Bitmap& bitmap, SDL_Texture* texture, const SDL_Rect& from,
                                    const SDL_Rect& onto);
    // The textures made of a renewed bitmap's former pixels, given its new pixels and filed under
    // its new id; none (and those textures let go) when they cannot take them.
    std::unordered_map<uint64_t, CachedTexture>::iterator Refresh(const Bitmap& bitmap);
    // A texture of the part to of a picture, copied from one that holds its part from (its
    // bitmap's pixels may be gone by then); what from lacks is transparent.
    TextureHandle CopyTexture(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to);
    // One kept call of retained drawing, with what it needs to be made later and compared.
    struct Kept {
        enum class Kind : std::uint8_t { Fill, Blit, Triangles };
        Kind kind = Kind::Fill;
        // Holds the picture until the call is made and compared with the next frame's.
        std::shared_ptr<const Bitmap> picture;
        const Bitmap* bitmap = nullptr;
        std::uint64_t bitmapId = 0;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_Color colour{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        bool blend = true;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool clipped = false;
        SDL_Rect clip{};
        SDL_Rect bounds{}; // the pixels it may touch
        SDL_Rect reach{};  // its whole rectangle, transparent parts too (where it may be cut)
        SDL_Rect covered{}; // the pixels it paints over whole (opaque calls), hiding what came before
    };
    Kept& Keep(Kept::Kind kind, const Bitmap* bitmap);
    void Make(const Kept& call);
    static bool Same(const Kept& a, const Kept& b);
    static void AddDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect);
    void Repaint();
    // Paints one area of the current target. Over the underlay: only the calls that moved lately,
    // over a copy of it; false (nothing painted) where those would not be drawn in their order.
    // Else every call that reaches it (for the underlay itself, every still one). Gives the
    // pixels painted.
    enum class Layers : std::uint8_t { All, Still, OverUnderlay };
    // painted, when given, takes the area painted: the one asked for, grown where it would cut a
    // stretched picture.
    std::int64_t PaintArea(SDL_Rect area, Layers layers, SDL_Rect* painted = nullptr);
    // Makes one kept call clipped to the area (and its own clip).
    void PaintCall(const Kept& call, const SDL_Rect& area);
    bool Includes(Layers layers, std::size_t call) const;
    // Brings the underlay up to this frame's still calls: painted whole, or where they changed.
    void UpdateUnderlay(bool whole);
    // The same for a canvas that paints its own pixels: the still calls are painted there and
    // copied, and the places of the calls that move within them join this frame's damage.
    void UpdateUnderlayPixels(bool whole);
    // Copies the underlay's part of an area onto the canvas (under what is drawn after it).
    void ShowUnderlay(const SDL_Rect& area);
    // The pixels the renderer paints, for a canvas that keeps them (see KeepsPixels).
    SDL_Surface* OwnPixels() const;
    // Counts a frame with changes; a while after some calls stopped moving, they join the still ones.
    void AdaptUnderlay();
    Uint32 PixelFormat() const;

    std::shared_ptr<SdlLibrary> _library;
    SurfaceHandle _target;
    RendererHandle _renderer;
    std::unordered_map<uint64_t, CachedTexture> _textures;
    // Pixels on their way into a texture of another pixel order, kept for the next.
    std::vector<Uint8> _converted;
    std::uint64_t _goneAtSweep = ~std::uint64_t{0};
    std::uint64_t _presented = 0;
    TextureHandle _uncached;
    std::vector<DrawCall>* _trace = nullptr;

    bool _retained = false;
    bool _recording = false;
    bool _clipped = false;
    SDL_Rect _clip{};
    std::vector<Kept> _kept;
    std::size_t _keptCount = 0;
    static constexpr int CallsBetweenFlushes = 64;
    int _callsQueued = 0;
    std::vector<Kept> _shown;
    std::size_t _shownCount = 0;
    std::uint64_t _shownSerial = 1;
    // By kept call: whether it was kept again from the same place of the frame shown.
    std::vector<std::uint8_t> _known;
    std::vector<SDL_Rect> _damage;
    // The still layers under what moves: the calls of the frame shown that did not change for a
    // while, painted alone. An area that changed is painted again by copying them and drawing the
    // calls that moved, not every call that reaches it.
    TextureHandle _under;
    // On a canvas that paints its own pixels, the underlay is not a texture: SDL maps a texture
    // anew, allocating, whenever it is drawn onto another surface than the last, so the still calls
    // are drawn onto the canvas alone and their pixels copied from there. It holds only the tiles
    // that frames lately repainted over (counted in frames with changes).
    TiledSurface _underTiles;
    bool _paintingUnderlay = false;
    std::uint64_t _underFrame = 0;
    std::vector<SDL_Rect> _underPaint;
    bool _underValid = false;
    int _underWidth = 0;
    int _underHeight = 0;
    std::vector<SDL_Rect> _underDamage;
    std::vector<SDL_Rect> _conflicts;
    // This frame's calls that are not in the underlay, and those that hide what is under them
    // (in their order), so that painting an area looks at those alone; the calls reaching an area.
    std::vector<std::size_t> _movingCalls;
    std::vector<std::size_t> _opaqueCalls;
    std::vector<std::size_t> _inArea;
    // By call: whether it differed from the frame before lately (it is not in the underlay), and
    // whether it did in the frames with changes counted since the last look.
    std::vector<std::uint8_t> _moving;
    std::vector<std::uint8_t> _movedLately;
    int _windowFrames = 0;
    TextureHandle _picture;
    int _pictureWidth = 0;
    int _pictureHeight = 0;
    std::int64_t _repaintedPixels = 0;
    // Whether the canvas holds the whole kept picture, so that copying the repainted parts suffices.
    bool _copiedWhole = false;
    // Whether the canvas's own pixels are the kept picture (they stay as they were shown), and
    // whether they hold the last frame.
    bool KeepsPixels() const;
    bool _direct = false;
    bool _directKept = false;
    // SDL's software renderer, whose scaled blits are the slow ones.
    bool _software = false;
    // Its turned pictures, drawn without its triangles.
    std::unique_ptr<TurnedPicture> _turned;
};

} // namespace Platform::Sdl
