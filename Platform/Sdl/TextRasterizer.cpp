#include "Platform/Sdl/TextRasterizer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {
namespace {

// Sizes outside this range are clamped: a huge size would ask for a huge glyph cache.
constexpr int SmallestSize = 1;
constexpr int LargestSize = 512;
constexpr int LargestOutline = 64;

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

TextRasterizer::TextRasterizer(std::string fontPath, std::string boldFontPath)
    : _library(SdlLibrary::Acquire()), _fontPaths{std::move(fontPath), std::move(boldFontPath)} {}

TTF_Font* TextRasterizer::FontAt(int pixelSize, bool bold, int outline) {
    const int face = bold ? 1 : 0;
    auto found = _fonts[face].find({pixelSize, outline});
    if (found != _fonts[face].end()) {
        found->second.lastFrame = _frame;
        return found->second.font.get();
    }
    if (_fontMissing[face]) {
        if (!bold) {
            return nullptr;
        }
        // No bold face: the regular one, drawn bold.
        TTF_Font* regular = FontAt(pixelSize, false, outline);
        if (regular != nullptr) {
            TTF_SetFontStyle(regular, TTF_STYLE_BOLD);
        }
        return regular;
    }
    FontHandle font(TTF_OpenFont(_fontPaths[face].c_str(), pixelSize));
    if (!font) {
        Platform::Log::Error("Could not open the font " + _fontPaths[face] + ": " + TTF_GetError());
        _fontMissing[face] = true;
        return FontAt(pixelSize, bold, outline);
    }
    if (outline > 0) {
        TTF_SetFontOutline(font.get(), outline);
    }
    auto& opened = _fonts[face].emplace(std::pair{pixelSize, outline}, OpenFont{std::move(font), _frame}).first->second;
    return opened.font.get();
}

std::shared_ptr<Bitmap> TextRasterizer::Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                               bool bold, int outline) {
    // SDL_ttf reads C strings: a text is cut at an embedded NUL as it would be anyway.
    const std::string_view text = utf8.substr(0, utf8.find('\0'));
    if (text.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, SmallestSize, LargestSize);
    wrapWidth = std::max(wrapWidth, 0);
    outline = std::clamp(outline, 0, LargestOutline);
    auto found = _cache.find(Lookup{text, pixelSize, wrapWidth, static_cast<int>(align), bold, outline});
    if (found != _cache.end()) {
        found->second.used = true;
        return found->second.bitmap;
    }
    TTF_Font* font = FontAt(pixelSize, bold, outline);
    if (font == nullptr) {
        return nullptr;
    }
    if (!bold && !_fontMissing[0]) {
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    Key key{std::string(text), pixelSize, wrapWidth, static_cast<int>(align), bold, outline};
    SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapWidth > 0 ? wrapWidth + 2 * outline : 0)));
    if (!surface) {
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(std::move(surface));
    bitmap->SetReleasable(_releasable);
    _cache.emplace(std::move(key), Entry{bitmap, true});
    return bitmap;
}

void TextRasterizer::ForgetReleased() {
    std::erase_if(_cache, [](const auto& entry) { return entry.second.bitmap->Surface() == nullptr; });
}

void TextRasterizer::EndFrame() {
    std::erase_if(_cache, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, entry] : _cache) {
        entry.used = false;
    }
    for (auto& fonts : _fonts) {
        std::erase_if(fonts, [this](const auto& entry) { return entry.second.lastFrame + FontFramesKept < _frame; });
    }
    ++_frame;
}

} // namespace Platform::Sdl
