#include "Platform/Sdl/TextRasterizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "Platform/Log/Log.h"

namespace Platform::Sdl {
namespace {

// Sizes outside this range are clamped: a huge size would ask for a huge glyph cache.
constexpr int SmallestSize = 1;
constexpr int LargestSize = 512;
constexpr int LargestOutline = 64;

std::size_t RecentSlot(std::string_view text, int pixelSize, int wrapWidth, int align, bool bold, int outline,
                       std::size_t slots) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text.data()));
    bits ^= static_cast<std::uint64_t>(text.size()) << 48;
    bits ^= static_cast<std::uint64_t>(pixelSize) << 20 ^ static_cast<std::uint64_t>(wrapWidth) << 32;
    bits ^= static_cast<std::uint64_t>(align) << 10 ^ static_cast<std::uint64_t>(bold) << 12 ^
            static_cast<std::uint64_t>(outline) << 13;
    bits ^= bits >> 29;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 40) & (slots - 1);
}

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

TextRasterizer::OpenFont* TextRasterizer::FontAt(int pixelSize, bool bold, int outline) {
    const int face = bold ? 1 : 0;
    auto found = _fonts[face].find({pixelSize, outline});
    if (found != _fonts[face].end() && found->second.font) {
        found->second.lastFrame = _frame;
        return &found->second;
    }
    if (_fontMissing[face]) {
        if (!bold) {
            return nullptr;
        }
        // No bold face: the regular one, drawn bold.
        OpenFont* regular = FontAt(pixelSize, false, outline);
        if (regular != nullptr) {
            TTF_SetFontStyle(regular->font.get(), TTF_STYLE_BOLD);
        }
        return regular;
    }
    FontHandle font = Open(face, pixelSize, outline);
    if (!font) {
        Platform::Log::Error("Could not open the font " + _fontPaths[face] + ": " + TTF_GetError());
        _fontMissing[face] = true;
        if (found != _fonts[face].end()) {
            _fonts[face].erase(found);
        }
        return FontAt(pixelSize, bold, outline);
    }
    if (found != _fonts[face].end()) {
        // Opened again, with the glyphs it kept closed.
        found->second.font = std::move(font);
        found->second.lastFrame = _frame;
        return &found->second;
    }
    OpenFont opened{std::move(font), _frame, outline, 0, {}, 0};
    return &_fonts[face].emplace(std::pair{pixelSize, outline}, std::move(opened)).first->second;
}

FontHandle TextRasterizer::Open(int face, int pixelSize, int outline) {
    FontHandle font(TTF_OpenFont(_fontPaths[face].c_str(), pixelSize));
    if (font && outline > 0) {
        TTF_SetFontOutline(font.get(), outline);
    }
    return font;
}

bool TextRasterizer::GlyphsLoaded(std::string_view text, const OpenFont& font) {
    if (font.glyphs.empty()) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [&](char character) {
        return character >= FirstGlyph && character <= LastGlyph &&
               font.glyphs[static_cast<std::size_t>(character - FirstGlyph)].loaded;
    });
}

std::size_t TextRasterizer::OpenFontCount() const {
    std::size_t count = 0;
    for (const auto& fonts : _fonts) {
        count += static_cast<std::size_t>(
            std::count_if(fonts.begin(), fonts.end(), [](const auto& entry) { return entry.second.font != nullptr; }));
    }
    return count;
}

std::size_t TextRasterizer::ClosedGlyphBytes() const {
    std::size_t bytes = 0;
    for (const auto& fonts : _fonts) {
        for (const auto& [key, font] : fonts) {
            bytes += font.font ? 0u : font.glyphBytes;
        }
    }
    return bytes;
}

const TextRasterizer::Glyph* TextRasterizer::GlyphOf(OpenFont& font, char character) {
    if (character < FirstGlyph || character > LastGlyph) {
        return nullptr;
    }
    if (font.glyphs.empty()) {
        font.glyphs.resize(static_cast<std::size_t>(LastGlyph - FirstGlyph + 1));
        font.glyphBytes += font.glyphs.size() * sizeof(Glyph);
        // An outline grows the line by its width above and below.
        font.lineHeight = TTF_FontHeight(font.font.get()) + 2 * font.outline;
    }
    Glyph& glyph = font.glyphs[static_cast<std::size_t>(character - FirstGlyph)];
    if (glyph.loaded) {
        return glyph.usable ? &glyph : nullptr;
    }
    glyph.loaded = true;
    int minY = 0;
    int maxY = 0;
    const auto code = static_cast<Uint32>(character);
    if (TTF_GlyphMetrics32(font.font.get(), code, &glyph.minX, &glyph.maxX, &minY, &maxY, &glyph.advance) != 0) {
        return nullptr;
    }
    SurfaceHandle picture(TTF_RenderGlyph32_Blended(font.font.get(), code, SDL_Color{255, 255, 255, 255}));
    if (!picture || picture->h != font.lineHeight || picture->format->BytesPerPixel != 4 ||
        SDL_MUSTLOCK(picture.get())) {
        return nullptr;
    }
    glyph.width = picture->w;
    glyph.alpha.resize(static_cast<std::size_t>(picture->w) * static_cast<std::size_t>(picture->h));
    font.glyphBytes += glyph.alpha.size();
    std::size_t at = 0;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            Uint8 a = 0;
            SDL_GetRGBA(row[x], picture->format, &r, &g, &b, &a);
            glyph.alpha[at++] = a;
        }
    }
    glyph.usable = true;
    return &glyph;
}

std::shared_ptr<Bitmap> TextRasterizer::Compose(std::string_view text, OpenFont& font, const Lookup& key) {
    // The line's extent around its pen: SDL_ttf's box of every glyph and of the pen's end (the
    // outline's width on both sides included).
    int pen = 0;
    int left = 0;
    int right = 0;
    for (const char character : text) {
        const Glyph* glyph = GlyphOf(font, character);
        if (glyph == nullptr) {
            return nullptr;
        }
        left = std::min(left, pen + glyph->minX);
        right = std::max(right, pen + glyph->maxX);
        pen += glyph->advance;
    }
    right = std::max(right, pen + 2 * font.outline);
    const int width = right - left;
    const int height = font.lineHeight;
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    Cache::node_type node;
    for (auto spare = _spare.begin(); spare != _spare.end(); ++spare) {
        const Bitmap& picture = *spare->mapped().bitmap;
        if (picture.Width() == width && picture.Height() == height) {
            node = std::move(*spare);
            _spare.erase(spare);
            break;
        }
    }
    std::shared_ptr<Bitmap> bitmap;
    if (node) {
        bitmap = node.mapped().bitmap;
        bitmap->Renew();
    } else {
        SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!surface) {
            return nullptr;
        }
        bitmap = std::make_shared<Bitmap>(std::move(surface));
    }
    SDL_Surface* surface = bitmap->Surface();
    // SDL_ttf's pixels: white everywhere, the glyphs' coverage as alpha.
    const Uint32 clear = SDL_MapRGBA(surface->format, 255, 255, 255, 0);
    const int alphaShift = surface->format->Ashift;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::fill(row, row + width, clear);
    }
    pen = 0;
    for (const char character : text) {
        const Glyph& glyph = *GlyphOf(font, character);
        // A glyph's own picture starts where its ink does, or at its pen when the ink starts right of it.
        const int column = pen - left - std::max(0, -glyph.minX);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch);
            const std::uint8_t* coverage =
                glyph.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width);
            for (int x = 0; x < glyph.width; ++x) {
                const int at = column + x;
                if (coverage[x] != 0 && at >= 0 && at < width) {
                    row[at] |= static_cast<Uint32>(coverage[x]) << alphaShift;
                }
            }
        }
        pen += glyph.advance;
    }
    // Drawn into again later, so its pixels stay.
    bitmap->SetReleasable(false);
    if (node) {
        Key& owned = node.key();
        std::get<0>(owned).assign(text.data(), text.size());
        std::get<1>(owned) = std::get<1>(key);
        std::get<2>(owned) = std::get<2>(key);
        std::get<3>(owned) = std::get<3>(key);
        std::get<4>(owned) = std::get<4>(key);
        std::get<5>(owned) = std::get<5>(key);
        node.mapped().used = true;
        _cache.insert(std::move(node));
    } else {
        _cache.emplace(Key{std::string(text), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key),
                           std::get<5>(key)},
                       Entry{bitmap, true, true});
    }
    return bitmap;
}

std::shared_ptr<Bitmap> TextRasterizer::Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                               bool bold, int outline) {
    Bitmap* bitmap = Picture(utf8, pixelSize, wrapWidth, align, bold, outline);
    return bitmap != nullptr ? bitmap->shared_from_this() : nullptr;
}

Bitmap* TextRasterizer::Picture(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align, bool bold,
                                int outline) {
    // SDL_ttf reads C strings: a text is cut at an embedded NUL as it would be anyway.
    const std::string_view text = utf8.substr(0, utf8.find('\0'));
    if (text.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, SmallestSize, LargestSize);
    wrapWidth = std::max(wrapWidth, 0);
    outline = std::clamp(outline, 0, LargestOutline);
    const Lookup lookup{text, pixelSize, wrapWidth, static_cast<int>(align), bold, outline};
    Recent* recent = nullptr;
    if (_recalling) {
        if (_recent.empty()) {
            _recent.resize(RecentSlots);
        }
        recent = &_recent[RecentSlot(text, pixelSize, wrapWidth, static_cast<int>(align), bold, outline, RecentSlots)];
        if (recent->generation == _generation && recent->entry->first == lookup) {
            recent->entry->second.used = true;
            return recent->entry->second.bitmap.get();
        }
    }
    auto found = _cache.find(lookup);
    if (found != _cache.end()) {
        found->second.used = true;
        if (recent != nullptr) {
            *recent = Recent{found, _generation};
        }
        return found->second.bitmap.get();
    }
    // One line of glyphs a closed font kept needs no font.
    const bool oneLine = wrapWidth == 0 && !_fontMissing[0] && !_fontMissing[1];
    if (oneLine) {
        auto& fonts = _fonts[bold ? 1 : 0];
        if (auto closed = fonts.find({pixelSize, outline});
            closed != fonts.end() && !closed->second.font && GlyphsLoaded(text, closed->second)) {
            closed->second.lastFrame = _frame;
            if (auto composed = Compose(text, closed->second, lookup)) {
                return composed.get();
            }
        }
    }
    OpenFont* open = FontAt(pixelSize, bold, outline);
    if (open == nullptr) {
        return nullptr;
    }
    TTF_Font* font = open->font.get();
    if (!bold && !_fontMissing[0]) {
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    // One line of its own face's glyphs (a bold made from the regular face changes the glyphs
    // with the style); alignment changes nothing on a single line.
    if (oneLine) {
        if (auto composed = Compose(text, *open, lookup)) {
            return composed.get();
        }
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
    return bitmap.get();
}

void TextRasterizer::ForgetReleased() {
    if (std::erase_if(_cache, [](const auto& entry) { return entry.second.bitmap->Surface() == nullptr; }) > 0) {
        ++_generation;
    }
}

void TextRasterizer::EndFrame() {
    for (auto entry = _cache.begin(); entry != _cache.end();) {
        if (entry->second.used) {
            entry->second.used = false;
            ++entry;
            continue;
        }
        ++_generation;
        if (!entry->second.composed) {
            entry = _cache.erase(entry);
            continue;
        }
        // The next text of its size is drawn into it, its entry and key reused.
        auto next = std::next(entry);
        if (_spare.capacity() == 0) {
            _spare.reserve(SparesKept);
        }
        if (_spare.size() >= SparesKept) {
            _spare.erase(_spare.begin());
        }
        _spare.push_back(_cache.extract(entry));
        entry = next;
    }
    std::size_t closedBytes = 0;
    for (auto& fonts : _fonts) {
        for (auto& [key, font] : fonts) {
            if (font.font && font.lastFrame + FontFramesKept < _frame) {
                font.font.reset();
            }
            closedBytes += font.font ? 0u : font.glyphBytes;
        }
    }
    if (closedBytes > ClosedGlyphBytesKept) {
        // The most lately used are kept first, each while it fits with those kept before it:
        // large glyphs go without taking small ones with them.
        std::size_t keptBytes = 0;
        for (std::uint64_t below = std::numeric_limits<std::uint64_t>::max();;) {
            std::uint64_t latest = 0;
            bool any = false;
            for (const auto& fonts : _fonts) {
                for (const auto& [key, font] : fonts) {
                    if (!font.font && font.lastFrame < below && (!any || font.lastFrame > latest)) {
                        latest = font.lastFrame;
                        any = true;
                    }
                }
            }
            if (!any) {
                break;
            }
            below = latest;
            for (auto& fonts : _fonts) {
                for (auto it = fonts.begin(); it != fonts.end();) {
                    if (it->second.font || it->second.lastFrame != latest) {
                        ++it;
                    } else if (keptBytes + it->second.glyphBytes <= ClosedGlyphBytesKept) {
                        keptBytes += it->second.glyphBytes;
                        ++it;
                    } else {
                        it = fonts.erase(it);
                    }
                }
            }
        }
    }
    ++_frame;
}

} // namespace Platform::Sdl
