#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Sdl/Bitmap.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/SdlLibrary.h"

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
    // empty text or a font that cannot open. Bold falls back to the regular font made bold.
    std::shared_ptr<Bitmap> Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                   bool bold = false);

    // Lets go of the pictures not asked for since the previous call.
    void EndFrame();

    std::size_t CachedCount() const { return _cache.size(); }

private:
    TTF_Font* FontAt(int pixelSize, bool bold);

    using Key = std::tuple<std::string, int, int, int, bool>;
    struct Entry {
        std::shared_ptr<Bitmap> bitmap;
        bool used = true;
    };

    std::shared_ptr<SdlLibrary> _library;
    std::string _fontPaths[2];
    std::map<int, FontHandle> _fonts[2];
    std::map<Key, Entry> _cache;
    bool _fontMissing[2] = {false, false};
};

} // namespace Platform::Sdl
