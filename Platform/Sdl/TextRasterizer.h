#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/Sdl/TextKeyLess.h"

namespace Platform::Sdl {

enum class TextAlign {
    Left,
    Center,
    Right,
};

// Turns texts into white pictures (tinted when drawn) with one TrueType font. Each face is opened
// once and set to the pixel size and outline of the text at hand: every opening holds a copy of
// the face's tables and a glyph cache of its own, some hundred KiB. Pictures are kept while they
// are asked for each frame and let go otherwise.
class TextRasterizer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextRasterizer(std::string fontPath = DefaultFontPath, std::string boldFontPath = DefaultBoldFontPath);

    // The text's picture, lines broken at wrapWidth pixels (0: only at line breaks); empty for an
    // empty text or a font that cannot open. Bold falls back to the regular font made bold. With
    // an outline of some pixels, the picture is the ring around the glyphs and the glyphs (the
    // outline's own colour is the tint's): outline pixels larger on each side than without, and
    // the text without outline laid on it at (outline, outline) fits the rest exactly.
    std::shared_ptr<Bitmap> Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                   bool bold = false, int outline = 0);

    // Lets go of the pictures not asked for since the previous call.
    void EndFrame();

    // Marks the pictures made from now on as ones whose pixels the canvas that draws them may let
    // go (see Bitmap::SetReleasable), and forgets those that were, so that they are made again.
    void SetReleasable(bool releasable) { _releasable = releasable; }
    void ForgetReleased();

    std::size_t CachedCount() const { return _cache.size(); }

private:
    TTF_Font* FontAt(int pixelSize, bool bold, int outline);

    using Key = std::tuple<std::string, int, int, int, bool, int>;
    // A cached text is found without copying it.
    using Lookup = std::tuple<std::string_view, int, int, int, bool, int>;
    struct Entry {
        std::shared_ptr<Bitmap> bitmap;
        bool used = true;
    };

    // An open face and the pixel size and outline it is set to (SDL_ttf keeps both in the font,
    // and setting either empties the font's glyph cache).
    struct Face {
        FontHandle font;
        int pixelSize = 0;
        int outline = 0;
        bool missing = false;
    };

    std::shared_ptr<SdlLibrary> _library;
    std::string _fontPaths[2];
    Face _faces[2];
    std::map<Key, Entry, TextKeyLess> _cache;
    bool _releasable = false;
};

} // namespace Platform::Sdl
