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

    explicit TextRasterizer(std::string fontPath = DefaultFontPath);

    // The text's picture, lines broken at wrapWidth pixels (0: only at line breaks); empty for an
    // empty text or a font that cannot open.
    std::shared_ptr<Bitmap> Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align);

    // Lets go of the pictures not asked for since the previous call.
    void EndFrame();

    std::size_t CachedCount() const { return _cache.size(); }

private:
    TTF_Font* FontAt(int pixelSize);

    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        std::shared_ptr<Bitmap> bitmap;
        bool used = true;
    };

    std::shared_ptr<SdlLibrary> _library;
    std::string _fontPath;
    std::map<int, FontHandle> _fonts;
    std::map<Key, Entry> _cache;
    bool _fontMissing = false;
};

} // namespace Platform::Sdl
