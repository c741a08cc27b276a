#pragma once

#include <cstdint>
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

// Turns texts into white pictures (tinted when drawn) with one TrueType font, opened at each pixel
// size and outline asked for. Pictures are kept while they are asked for each frame and let go
// otherwise.
class TextRasterizer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // A font that made no text for this many frames is closed: each opening holds its own copy of
    // the face's tables and a glyph cache, some hundred KiB, and a screen's texts are made once,
    // only the changing ones again. Those keep their fonts open, so that a ticking number costs
    // no new opening (nor a font set to another size and emptied of its glyphs) at each change.
    static constexpr std::uint64_t FontFramesKept = 120;

    explicit TextRasterizer(std::string fontPath = DefaultFontPath, std::string boldFontPath = DefaultBoldFontPath);

    // The text's picture, lines broken at wrapWidth pixels (0: only at line breaks); empty for an
    // empty text or a font that cannot open. Bold falls back to the regular font made bold. With
    // an outline of some pixels, the picture is the ring around the glyphs and the glyphs (the
    // outline's own colour is the tint's): outline pixels larger on each side than without, and
    // the text without outline laid on it at (outline, outline) fits the rest exactly.
    std::shared_ptr<Bitmap> Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                   bool bold = false, int outline = 0);

    // Lets go of the pictures not asked for since the previous call, and closes the fonts that
    // made nothing for a while.
    void EndFrame();

    // Marks the pictures made from now on as ones whose pixels the canvas that draws them may let
    // go (see Bitmap::SetReleasable), and forgets those that were, so that they are made again.
    void SetReleasable(bool releasable) { _releasable = releasable; }
    void ForgetReleased();

    std::size_t CachedCount() const { return _cache.size(); }
    std::size_t OpenFontCount() const { return _fonts[0].size() + _fonts[1].size(); }

private:
    TTF_Font* FontAt(int pixelSize, bool bold, int outline);

    using Key = std::tuple<std::string, int, int, int, bool, int>;
    // A cached text is found without copying it.
    using Lookup = std::tuple<std::string_view, int, int, int, bool, int>;
    struct Entry {
        std::shared_ptr<Bitmap> bitmap;
        bool used = true;
    };

    struct OpenFont {
        FontHandle font;
        std::uint64_t lastFrame = 0;
    };

    std::shared_ptr<SdlLibrary> _library;
    std::string _fontPaths[2];
    // Fonts by pixel size and outline: SDL_ttf keeps the outline in the font.
    std::map<std::pair<int, int>, OpenFont> _fonts[2];
    std::uint64_t _frame = 0;
    std::map<Key, Entry, TextKeyLess> _cache;
    bool _fontMissing[2] = {false, false};
    bool _releasable = false;
};

} // namespace Platform::Sdl
