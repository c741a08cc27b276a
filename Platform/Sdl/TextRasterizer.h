#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/Sdl/PixelPool.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/Sdl/TextKeyLess.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;
struct FT_StreamRec_;

namespace Platform::Sdl {

enum class TextAlign {
    Left,
    Center,
    Right,
};

// Turns texts into white pictures (tinted when drawn) with one TrueType font, opened at each pixel
// size and outline asked for. Pictures are kept while they are asked for each frame and let go
// otherwise; a picture of one line let go is drawn into again for a later text of its size, under a
// new id, so a picture is good for the frame it was asked for.
class TextRasterizer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // A font that made no text for this many frames is closed: each size holds its hinting state
    // (the last size of a file its face's tables), each opening of SDL_ttf's its own copy of the
    // tables and a glyph cache, and a screen's texts are made once, only the changing ones again.
    // Those keep their fonts open, so that a ticking number costs no new opening (nor a font set
    // to another size and emptied of its glyphs) at each change.
    static constexpr std::uint64_t FontFramesKept = 120;
    // A closed font's glyph pictures stay while those of all closed fonts fit in this many bytes
    // (the most lately used first): a one-line text that changes more slowly than fonts are kept
    // (the balance, every two seconds or more) is laid out of them without opening its font again.
    static constexpr std::size_t ClosedGlyphBytesKept = 64 * 1024;

    explicit TextRasterizer(std::string fontPath = DefaultFontPath, std::string boldFontPath = DefaultBoldFontPath);

    // The text's picture, lines broken at wrapWidth pixels (0: only at line breaks); empty for an
    // empty text or a font that cannot open. Bold falls back to the regular font made bold. With
    // an outline of some pixels, the picture is the ring around the glyphs and the glyphs (the
    // outline's own colour is the tint's): outline pixels larger on each side than without, and
    // the text without outline laid on it at (outline, outline) fits the rest exactly.
    std::shared_ptr<Bitmap> Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                   bool bold = false, int outline = 0);
    // As Render, without a share of the picture: the rasterizer holds it until the next EndFrame.
    Bitmap* Picture(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align, bool bold = false,
                    int outline = 0);
    // Whether a text asked for again is found through the note of recent answers (on unless
    // turned off; the answers are the same either way).
    void SetRecalling(bool recalling) { _recalling = recalling; }

    // Lets go of the pictures not asked for since the previous call, and closes the fonts that
    // made nothing for a while.
    void EndFrame();

    // Marks the pictures made from now on as ones whose pixels the canvas that draws them may let
    // go (see Bitmap::SetReleasable), and forgets those that were, so that they are made again.
    void SetReleasable(bool releasable) { _releasable = releasable; }
    void ForgetReleased();

    std::size_t CachedCount() const { return _cache.size(); }
    // Pictures let go of whose pixels a later text of the same size is drawn into.
    std::size_t SpareCount() const { return _spare.size(); }
    std::size_t OpenFontCount() const;
    // The bytes of the glyph pictures kept of closed fonts.
    std::size_t ClosedGlyphBytes() const;

    // At most this many pictures let go are kept for drawing later texts into, and as many pixels
    // of pictures whose texture took them.
    static constexpr std::size_t SparesKept = 16;
    std::size_t PooledPixelsCount() const { return _pixels->Count(); }

private:
    // The picture of a printable ASCII character as SDL_ttf makes it alone, and its metrics, drawn
    // by FreeType with SDL_ttf's settings: a text of such characters is these pictures laid side
    // by side at their advances, their coverages or-ed where they overlap, and its lines broken
    // where SDL_ttf breaks them, exactly as SDL_ttf lays it, without the allocations SDL_ttf
    // makes for every text nor the shaping it runs for each, which for these characters and
    // faces only adds up their advances.
    static constexpr char FirstGlyph = ' ';
    static constexpr char LastGlyph = '~';
    struct Glyph {
        bool loaded = false;
        // False where its picture is taller than the line (it reaches beyond the font's ascent
        // or descent), which would make the line taller: such texts are left to SDL_ttf.
        bool usable = false;
        int minX = 0;
        int maxX = 0;
        int advance = 0;
        // Its ink's box in its picture, and the ink's coverage: the rest of the picture is clear.
        int inkX = 0;
        int inkY = 0;
        int inkWidth = 0;
        int inkHeight = 0;
        std::vector<std::uint8_t> alpha;
    };

    using Key = std::tuple<std::string, int, int, int, bool, int>;
    // A cached text is found without copying it.
    using Lookup = std::tuple<std::string_view, int, int, int, bool, int>;
    struct Entry {
        std::shared_ptr<Bitmap> bitmap;
        bool used = true;
        // Made of glyph pictures and keeping its pixels: drawn into again once let go.
        bool composed = false;
    };

    struct FreeTypeDeleter {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(FT_SizeRec_* size) const;
        void operator()(FT_StreamRec_* stream) const;
    };
    using FaceHandle = std::unique_ptr<FT_FaceRec_, FreeTypeDeleter>;
    using SizeHandle = std::unique_ptr<FT_SizeRec_, FreeTypeDeleter>;

    // A font at one size and outline: its size of the FreeType face its glyphs are drawn from
    // and, for the texts left to SDL_ttf, SDL_ttf's font. Closed (neither) when it made no text
    // for a while, keeping its glyphs and line metrics.
    struct OpenFont {
        FontHandle font;
        SizeHandle face;
        std::uint64_t lastFrame = 0;
        int outline = 0;
        // SDL_ttf's line: its height with the outline, its ascent and the distance between lines.
        int lineHeight = 0;
        int ascent = 0;
        int lineSkip = 0;
        std::vector<Glyph> glyphs; // from ' ' to '~', loaded on first use
        std::size_t glyphBytes = 0;

        bool IsOpen() const { return font != nullptr || face != nullptr; }
    };

    // The font with its FreeType face open, or with SDL_ttf's font open too (withSdlFont).
    OpenFont* FontAt(int pixelSize, bool bold, int outline, bool withSdlFont);
    FontHandle Open(int face, int pixelSize, int outline);
    // The face's size, the face opened once for all its sizes.
    SizeHandle OpenFace(int face, int pixelSize);
    // Whether every character of the text has its glyph loaded (a closed font can lay it out).
    static bool GlyphsLoaded(std::string_view text, const OpenFont& font);
    const Glyph* GlyphOf(OpenFont& font, char character);
    bool DrawGlyph(OpenFont& font, char character, Glyph& glyph);
    // A line of a text laid out of glyphs: its characters, and its extent around its pen.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        int left = 0;
        int width = 0;
    };
    // The text made of its glyphs' pictures, lines broken as SDL_ttf breaks them at wrapWidth
    // (outline included; 0: on one line), into a spare picture of its size when there is one;
    // empty when it is not made of usable glyphs.
    std::shared_ptr<Bitmap> Compose(std::string_view text, OpenFont& font, const Lookup& key, int wrapWidth,
                                    TextAlign align);

    std::shared_ptr<SdlLibrary> _library;
    std::unique_ptr<FT_LibraryRec_, FreeTypeDeleter> _freeType;
    std::string _fontPaths[2];
    // Each font file's face, open while a size of it is (and let go before them), read through
    // its stream: what FreeType reads of the file is read into its own buffers, not mapped.
    std::unique_ptr<FT_StreamRec_, FreeTypeDeleter> _streams[2];
    FaceHandle _faces[2];
    // Fonts by pixel size and outline: SDL_ttf keeps the outline in the font.
    std::map<std::pair<int, int>, OpenFont> _fonts[2];
    std::uint64_t _frame = 0;
    using Cache = std::map<Key, Entry, TextKeyLess>;
    Cache _cache;
    // Recent answers by where the text lies in memory and by its settings: most texts are asked
    // for again every frame, and a search of the cache compares texts all the way down. A note is
    // trusted while no entry has left the cache since it was taken, and only when the entry's key
    // is the question asked.
    struct Recent {
        Cache::iterator entry;
        std::uint64_t generation = 0;
    };
    static constexpr std::size_t RecentSlots = 1024;
    std::vector<Recent> _recent;
    // Raised whenever an entry leaves the cache.
    std::uint64_t _generation = 1;
    bool _recalling = true;
    // Entries let go whose pictures are drawn into again, each with its key's text kept.
    std::vector<Cache::node_type> _spare;
    // The pixels composed pictures let go into their textures, for the next texts of their sizes.
    std::shared_ptr<PixelPool> _pixels = std::make_shared<PixelPool>(SparesKept);
    std::vector<Line> _lines;
    bool _fontMissing[2] = {false, false};
    bool _releasable = false;
};

} // namespace Platform::Sdl
