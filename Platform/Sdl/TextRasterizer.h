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

// Turns texts into white pictures (tinted when drawn) with one TrueType font, opened at each pixel
// size asked for. Pictures are kept while they are asked for each frame and let go otherwise.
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

    std::shared_ptr<SdlLibrary> _library;
    std::string _fontPaths[2];
    // Fonts by pixel size and outline: SDL_ttf keeps the outline in the font.
    std::map<std::pair<int, int>, FontHandle> _fonts[2];
    std::map<Key, Entry, TextKeyLess> _cache;
    bool _fontMissing[2] = {false, false};
    bool _releasable = false;
};

} // namespace Platform::Sdl
