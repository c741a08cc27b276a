/*
 * Turns UTF-8 text into white bitmaps whose alpha is the glyphs' coverage, and keeps them in a
 * cache from frame to frame. A request goes through a note of recent answers, then the cache, then
 * composition from glyphs drawn once with FreeType, and last SDL_ttf, which lays out what
 * composition declines. Composition therefore copies SDL_ttf's metrics, line breaking and ink
 * placement. Fonts, glyphs and pictures carry marks of their last use, which the end of each frame
 * reads to close, recycle or drop them, so EndFrame has to follow every drawn frame.
 */
#include "Platform/Sdl/TextRasterizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_SIZES_H
#include FT_STROKER_H

#include "Platform/Log/Log.h"

namespace Platform::Sdl {
namespace {

// Sizes outside this range are clamped: a huge size would ask for a huge glyph cache.
constexpr int SmallestSize = 1;
constexpr int LargestSize = 512;
constexpr int LargestOutline = 64;

// Picks the slot of the recent notes for a question. It hashes the text's address and length, not
// its characters, so two questions can meet in one slot and the caller has to compare the whole
// key.
std::size_t RecentSlot(std::string_view text, int pixelSize, int wrapWidth, int align, bool bold, int outline,
                       std::size_t slots) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text.data()));
    bits ^= static_cast<std::uint64_t>(text.size()) << 48;
    bits ^= static_cast<std::uint64_t>(pixelSize) << 20 ^ static_cast<std::uint64_t>(wrapWidth) << 32;
    // With the clamped ranges the fields stay apart: an outline of at most 64 ends at bit 19, and
    // the pixel size begins at bit 20.
    bits ^= static_cast<std::uint64_t>(align) << 10 ^ static_cast<std::uint64_t>(bold) << 12 ^
            static_cast<std::uint64_t>(outline) << 13;
    bits ^= bits >> 29;
    bits *= 0x9E3779B97F4A7C15ull;
    // The multiplication carries the mixing upward, so the slot is taken from the top 24 bits. The
    // mask stays within the table and reaches all of it only when slots is a power of two.
    return static_cast<std::size_t>(bits >> 40) & (slots - 1);
}

// FreeType's read of a font file through its descriptor; a read of no bytes is a seek.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    // FreeType wants an error code from a seek, with 0 for success, but a byte count from a read.
    // Nothing has to move here, since each read names its own offset.
    if (count == 0) {
        return offset <= stream->size ? 0 : 1;
    }
    unsigned long done = 0;
    while (done < count) {
        // pread may return fewer bytes than asked, so the loop goes on from where it stopped. At
        // the end of the file or on an error the short count tells FreeType that the read failed.
        const ssize_t read = ::pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                     static_cast<off_t>(offset + done));
        if (read <= 0) {
            break;
        }
        done += static_cast<unsigned long>(read);
    }
    return done;
}

// FreeType's 26.6 fixed point to whole pixels, as SDL_ttf rounds them.
int Floor26(FT_Pos value) { return static_cast<int>((value & -64) / 64); }
// Adding 63 before flooring rounds up: 65 gives 2 and 64 stays 1. Floor26 masks before it divides
// so that negative values round down too: -70 becomes -128 and then -2, where a plain division
// would give -1.
int Ceil26(FT_Pos value) { return Floor26(value + 63); }

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

void TextRasterizer::FreeTypeDeleter::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

// A face reads its file through its stream and owns the sizes made from it, so its sizes must be
// released before it and its stream after it.
void TextRasterizer::FreeTypeDeleter::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

void TextRasterizer::FreeTypeDeleter::operator()(FT_SizeRec_* size) const { FT_Done_Size(size); }

// The stream owns the file descriptor, so both end together.
void TextRasterizer::FreeTypeDeleter::operator()(FT_StreamRec_* stream) const {
    ::close(static_cast<int>(stream->descriptor.value));
    delete stream;
}

// Opens no font yet: each file is opened when a text first needs it. Index 0 is the regular face
// and index 1 the bold one, here and in the other per-face arrays.
TextRasterizer::TextRasterizer(std::string fontPath, std::string boldFontPath)
    : _library(SdlLibrary::Acquire()), _fontPaths{std::move(fontPath), std::move(boldFontPath)} {}

// Finds or opens the entry of a face, size and outline, holding the kind of font asked for. One
// entry can hold both kinds, as well as glyphs left from an earlier opening. Returns null once the
// regular font is missing too.
TextRasterizer::OpenFont* TextRasterizer::FontAt(int pixelSize, bool bold, int outline, bool withSdlFont) {
    const int face = bold ? 1 : 0;
    auto found = _fonts[face].find({pixelSize, outline});
    // An entry without the handle asked for falls through and is opened again below, keeping its
    // metrics and glyphs.
    if (found != _fonts[face].end() && (withSdlFont ? found->second.font != nullptr : found->second.face != nullptr)) {
        found->second.lastFrame = _frame;
        return &found->second;
    }
    if (_fontMissing[face]) {
        if (!bold) {
            return nullptr;
        }
        // No bold face: the regular one, drawn bold.
        OpenFont* regular = FontAt(pixelSize, false, outline, withSdlFont);
        // The style is set on the very font that regular texts use, so Picture sets it back to
        // normal before it renders a regular text.
        if (regular != nullptr && regular->font) {
            TTF_SetFontStyle(regular->font.get(), TTF_STYLE_BOLD);
        }
        return regular;
    }
    // SDL_ttf's font for the texts it lays out; FreeType's face alone for those laid out here.
    FontHandle font;
    SizeHandle opened;
    if (withSdlFont) {
        font = Open(face, pixelSize, outline);
    } else {
        opened = OpenFace(face, pixelSize);
    }
    if (!font && !opened) {
        Platform::Log::Error("Could not open the font " + _fontPaths[face] +
                             (withSdlFont ? std::string(": ") + TTF_GetError() : std::string()));
        // The mark stops further attempts and log lines for this face. The call below then ends: a
        // bold request moves to the regular face, and a regular one returns null.
        _fontMissing[face] = true;
        if (found != _fonts[face].end()) {
            _fonts[face].erase(found);
        }
        return FontAt(pixelSize, bold, outline, withSdlFont);
    }
    // The entry is added only after a font has opened, so a failure leaves no empty entry behind.
    if (found == _fonts[face].end()) {
        found = _fonts[face].emplace(std::pair{pixelSize, outline}, OpenFont{}).first;
    }
    OpenFont& entry = found->second;
    entry.outline = outline;
    entry.lastFrame = _frame;
    // Zero means not measured yet. The metrics outlive the closing of the font, which lets kept
    // glyphs be composed without opening it. A face that is not scalable leaves them at zero, and
    // DrawGlyph then declines.
    if (entry.lineHeight == 0) {
        // SDL_ttf's line metrics, the same from its font as from the face at this size; an
        // outline grows the line by its width above and below.
        if (font) {
            entry.lineHeight = TTF_FontHeight(font.get()) + 2 * outline;
            entry.ascent = TTF_FontAscent(font.get());
            entry.lineSkip = TTF_FontLineSkip(font.get());
        } else if (const FT_Face faceOf = opened->face; FT_IS_SCALABLE(faceOf)) {
            // The scale is a 16.16 factor from font units to 26.6 pixels. At 16 pixels with 2048
            // units to the em it is 0.5, so an ascender of 1900 gives 950, or 14.84 pixels,
            // rounded up to 15. The descender is negative, hence the subtraction for the full
            // height.
            const FT_Fixed scale = opened->metrics.y_scale;
            entry.lineHeight = Ceil26(FT_MulFix(faceOf->ascender - faceOf->descender, scale)) + 2 * outline;
            entry.ascent = Ceil26(FT_MulFix(faceOf->ascender, scale));
            entry.lineSkip = Ceil26(FT_MulFix(faceOf->height, scale));
        }
    }
    if (font) {
        entry.font = std::move(font);
    } else {
        entry.face = std::move(opened);
    }
    return &entry;
}

// The outline is set once at opening, because fonts are kept apart by outline as well as by size.
FontHandle TextRasterizer::Open(int face, int pixelSize, int outline) {
    FontHandle font(TTF_OpenFont(_fontPaths[face].c_str(), pixelSize));
    if (font && outline > 0) {
        TTF_SetFontOutline(font.get(), outline);
    }
    return font;
}

// Makes one size of a face. The FreeType library and the face are opened at the first need and
// shared by all sizes of that file, so a size must be activated before the face is used at it.
// Null means that some step failed, and the handles release what was opened.
TextRasterizer::SizeHandle TextRasterizer::OpenFace(int face, int pixelSize) {
    if (!_freeType) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            return nullptr;
        }
        _freeType.reset(library);
    }
    if (!_faces[face]) {
        const int descriptor = ::open(_fontPaths[face].c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0) {
            return nullptr;
        }
        // From here the handle owns the descriptor, so the early returns below close it.
        auto stream = std::unique_ptr<FT_StreamRec_, FreeTypeDeleter>(new FT_StreamRec_{});
        stream->descriptor.value = descriptor;
        if (::fstat(descriptor, &status) != 0 || status.st_size <= 0) {
            return nullptr;
        }
        stream->size = static_cast<unsigned long>(status.st_size);
        stream->read = ReadFontFile;
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        arguments.stream = stream.get();
        FT_Face opened = nullptr;
        if (FT_Open_Face(_freeType.get(), &arguments, 0, &opened) != 0 || opened == nullptr) {
            return nullptr;
        }
        // FreeType keeps using the stream after opening the face, so it is stored for as long as
        // the face is.
        _streams[face] = std::move(stream);
        _faces[face].reset(opened);
        // The character map SDL_ttf picks: a full Unicode one first, then any other Unicode one.
        FT_CharMap chosen = nullptr;
        for (int i = 0; i < opened->num_charmaps && chosen == nullptr; ++i) {
            const FT_CharMap map = opened->charmaps[i];
            if (map->platform_id == 3 && map->encoding_id == 10) {
                chosen = map;
            }
        }
        for (int i = 0; i < opened->num_charmaps && chosen == nullptr; ++i) {
            const FT_CharMap map = opened->charmaps[i];
            if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
                (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
                chosen = map;
            }
        }
        // When no map matches, the face keeps the one FreeType selected on opening.
        if (chosen != nullptr) {
            FT_Set_Charmap(opened, chosen);
        }
    }
    FT_Face opened = _faces[face].get();
    FT_Size size = nullptr;
    if (FT_New_Size(opened, &size) != 0) {
        return nullptr;
    }
    SizeHandle handle(size);
    // FT_Set_Char_Size changes the face's active size, so the new one is activated first or
    // another text's size would be altered. With both resolutions zero FreeType takes 72 dpi,
    // where a point is a pixel: 24 pixels are passed as 1536.
    if (FT_Activate_Size(size) != 0 ||
        (FT_IS_SCALABLE(opened) && FT_Set_Char_Size(opened, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0)) {
        return nullptr;
    }
    return handle;
}

// Whether the text can be tried without opening a font. A glyph that was drawn and found unusable
// counts as loaded too, so Compose can still decline afterwards.
bool TextRasterizer::GlyphsLoaded(std::string_view text, const OpenFont& font) {
    if (font.glyphs.empty()) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [&](char character) {
        return character >= FirstGlyph && character <= LastGlyph &&
               font.glyphs[static_cast<std::size_t>(character - FirstGlyph)].loaded;
    });
}

// Entries that are closed and only keep their glyphs are not counted.
std::size_t TextRasterizer::OpenFontCount() const {
    std::size_t count = 0;
    for (const auto& fonts : _fonts) {
        count += static_cast<std::size_t>(
            std::count_if(fonts.begin(), fonts.end(), [](const auto& entry) { return entry.second.IsOpen(); }));
    }
    return count;
}

// The same sum that EndFrame holds against ClosedGlyphBytesKept.
std::size_t TextRasterizer::ClosedGlyphBytes() const {
    std::size_t bytes = 0;
    for (const auto& fonts : _fonts) {
        for (const auto& [key, font] : fonts) {
            bytes += font.IsOpen() ? 0u : font.glyphBytes;
        }
    }
    return bytes;
}

// Gives the glyph of a character, drawing it at its first use. Null means that the text cannot be
// composed from this entry, at least while its face is closed.
const TextRasterizer::Glyph* TextRasterizer::GlyphOf(OpenFont& font, char character) {
    if (character < FirstGlyph || character > LastGlyph) {
        return nullptr;
    }
    if (font.glyphs.empty()) {
        // The whole range is made at once and not resized again, so references to glyphs stay
        // valid while others are drawn.
        font.glyphs.resize(static_cast<std::size_t>(LastGlyph - FirstGlyph + 1));
        font.glyphBytes += font.glyphs.size() * sizeof(Glyph);
    }
    Glyph& glyph = font.glyphs[static_cast<std::size_t>(character - FirstGlyph)];
    if (glyph.loaded) {
        return glyph.usable ? &glyph : nullptr;
    }
    // The glyph is not marked as loaded here, so it is still drawn once the face is open.
    if (!font.face) {
        return nullptr;
    }
    // Marked before drawing, so a glyph that cannot be used is not tried again for each text.
    glyph.loaded = true;
    glyph.usable = DrawGlyph(font, character, glyph);
    font.glyphBytes += glyph.alpha.capacity();
    return glyph.usable ? &glyph : nullptr;
}

// Measures and draws one glyph as SDL_ttf would, keeping only its ink. It returns false whenever
// the result could differ from SDL_ttf's, and the text is then left to SDL_ttf.
bool TextRasterizer::DrawGlyph(OpenFont& font, char character, Glyph& glyph) {
    FT_Face face = font.face->face;
    const int outline = font.outline;
    // The face is shared between sizes and may have been left at another one, so this entry's size
    // is made active again.
    if (!FT_IS_SCALABLE(face) || font.lineHeight <= 0 || FT_Activate_Size(font.face.get()) != 0) {
        return false;
    }
    // SDL_ttf's loading: hinted, for gray rendering.
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<unsigned char>(character)));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) {
        return false;
    }
    FT_GlyphSlot slot = face->glyph;
    // The glyph's box, before any outline, as SDL_ttf measures it.
    int boxLeft = slot->bitmap_left;
    int boxTop = slot->bitmap_top;
    int boxRows = static_cast<int>(slot->bitmap.rows);
    int boxWidth = static_cast<int>(slot->bitmap.width);
    // With no bitmap box the box comes from the metrics. A bearing of 30 and a width of 500, in
    // 64ths, give a left edge of 0 and a right edge of 530/64 rounded up, which is 9.
    if (boxLeft == 0 && boxTop == 0 && boxRows == 0 && boxWidth == 0) {
        const FT_Glyph_Metrics& metrics = slot->metrics;
        const int minX = Floor26(metrics.horiBearingX);
        const int maxX = Ceil26(metrics.horiBearingX + metrics.width);
        const int maxY = Floor26(metrics.horiBearingY);
        const int minY = maxY - Ceil26(metrics.height);
        boxLeft = minX;
        boxTop = maxY;
        boxRows = maxY - minY;
        boxWidth = maxX - minX;
    }
    // Texts are laid out at whole-pixel advances, as hinting makes them.
    const FT_Pos advance = slot->metrics.horiAdvance;
    // A fractional advance, or one that differs from the slot's own, would put later glyphs
    // elsewhere than whole-pixel steps do, so such a glyph is declined.
    if (advance % 64 != 0 || slot->advance.x != advance) {
        return false;
    }
    glyph.minX = boxLeft;
    // The right edge includes the outline of both sides while the left edge has none. A box at 1
    // that is 8 wide, with an outline of 2, gives 1 and 13, and Compose takes the 4 off again when
    // it breaks lines.
    glyph.maxX = boxLeft + boxWidth + 2 * outline;
    glyph.advance = Ceil26(advance);

    // The glyph's picture alone: its box and its pen's end, the outline's width around.
    const int minX = std::min(0, boxLeft);
    // The box is widened to hold the pen's start and end: a left edge of -2, a width of 10 and an
    // advance of 7 span -2 to 8, so the picture is 10 wide before the outline.
    const int maxX = std::max({0, boxLeft + boxWidth, glyph.advance});
    const int minY = std::min(0, font.ascent - boxTop);
    const int maxY = std::max(font.lineHeight - 2 * outline, font.ascent - boxTop + boxRows);
    int width = maxX - minX;
    if (width != 0) {
        width += 2 * outline;
    }
    // A glyph reaching beyond the line would make the line taller.
    if (width <= 0 || maxY - minY + 2 * outline != font.lineHeight) {
        return false;
    }
    const int height = font.lineHeight;

    // Its ink, drawn as SDL_ttf draws it: stroked for an outline.
    FT_Glyph stroked = nullptr;
    const FT_Bitmap* bitmap = nullptr;
    int left = 0;
    int top = 0;
    if ((outline > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) || slot->format == FT_GLYPH_FORMAT_BITMAP) {
        // This copy belongs to the code here, so every way out from now on has to free it with
        // FT_Done_Glyph.
        if (FT_Get_Glyph(slot, &stroked) != 0) {
            return false;
        }
        if (outline > 0) {
            FT_Stroker stroker = nullptr;
            if (FT_Stroker_New(_freeType.get(), &stroker) != 0) {
                FT_Done_Glyph(stroked);
                return false;
            }
            // The radius is in 26.6 units, so an outline of 2 is passed as 128.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&stroked, stroker, 1);
            FT_Stroker_Done(stroker);
        }
        // The last argument frees the outline once it has been replaced by its bitmap. On failure
        // the outline is still there and is freed below.
        if (FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(stroked);
            return false;
        }
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(stroked);
        bitmap = &drawn->bitmap;
        left = drawn->left;
        top = drawn->top;
    } else {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            return false;
        }
        bitmap = &slot->bitmap;
        left = slot->bitmap_left;
        top = slot->bitmap_top;
    }
    const int inkWidth = static_cast<int>(bitmap->width);
    const int inkRows = inkWidth == 0 ? 0 : static_cast<int>(bitmap->rows);
    // The copy below takes one byte per pixel as coverage from 0 to 255, so monochrome and colour
    // bitmaps are declined. A glyph without ink, such as a space, passes with an empty picture and
    // still moves the pen.
    const bool gray = inkRows == 0 || (bitmap->pixel_mode == FT_PIXEL_MODE_GRAY && bitmap->num_grays == 256);
    if (gray) {
        // Where SDL_ttf puts the ink in the picture, cut to the picture.
        const int x = (minX < 0 ? -minX : 0) + outline + left;
        // Rows count down from the line's top: with an ascent of 15 and ink rising 12 above the
        // baseline, the ink starts at row 3 when there is no outline.
        const int y = (minY < 0 ? -minY : 0) + outline + font.ascent - top;
        const int x0 = std::clamp(x, 0, width);
        const int y0 = std::clamp(y, 0, height);
        const int x1 = std::clamp(x + inkWidth, 0, width);
        const int y1 = std::clamp(y + inkRows, 0, height);
        // Only the part inside the picture is kept. Ink 9 wide at x = -1 in a picture 10 wide
        // becomes 8 wide at 0, and the copy starts at the source's column 1.
        glyph.inkX = x0;
        glyph.inkY = y0;
        glyph.inkWidth = x1 - x0;
        glyph.inkHeight = y1 - y0;
        glyph.alpha.assign(static_cast<std::size_t>(glyph.inkWidth) * static_cast<std::size_t>(glyph.inkHeight), 0);
        for (int row = y0; row < y1; ++row) {
            // Rows lie pitch bytes apart, which can be more than the ink's width.
            const unsigned char* source = bitmap->buffer + static_cast<std::ptrdiff_t>(row - y) * bitmap->pitch;
            std::copy(source + (x0 - x), source + (x1 - x),
                      glyph.alpha.begin() + static_cast<std::ptrdiff_t>(row - y0) * glyph.inkWidth);
        }
    }
    // Freed only now, because the bitmap copied above can lie inside it.
    if (stroked != nullptr) {
        FT_Done_Glyph(stroked);
    }
    return gray;
}

// Lays out and draws a text from kept glyphs and puts the picture into the cache under the given
// key. The key must not be in the cache yet. Null means that the text cannot be composed this way,
// and nothing has been cached then.
std::shared_ptr<Bitmap> TextRasterizer::Compose(std::string_view text, OpenFont& font, const Lookup& key,
                                                int wrapWidth, TextAlign align) {
    // All glyphs are checked before any layout, so the code below can index them by character
    // without a test.
    for (const char character : text) {
        if (GlyphOf(font, character) == nullptr) {
            return nullptr;
        }
    }
    const auto glyphAt = [&](std::size_t at) -> const Glyph& {
        return font.glyphs[static_cast<std::size_t>(text[at] - FirstGlyph)];
    };
    // A line's extent around its pen: SDL_ttf's box of every glyph and of the pen's end (the
    // outline's width on both sides included).
    const auto measure = [&](Line& line) {
        int pen = 0;
        int left = 0;
        int right = 0;
        for (std::size_t at = line.begin; at < line.end; ++at) {
            const Glyph& glyph = glyphAt(at);
            left = std::min(left, pen + glyph.minX);
            right = std::max(right, pen + glyph.maxX);
            pen += glyph.advance;
        }
        right = std::max(right, pen + 2 * font.outline);
        line.left = left;
        line.width = right - left;
    };
    // Measured even when the text wraps, since a single left-aligned line takes its width from
    // here.
    Line whole{0, text.size()};
    measure(whole);
    if (whole.width <= 0) {
        return nullptr;
    }
    // Kept from text to text: a text that changes makes no allocation for its lines.
    std::vector<Line>& lines = _lines;
    lines.clear();
    if (wrapWidth <= 0) {
        lines.push_back(whole);
    } else {
        // SDL_ttf's breaking: as many characters as fit the width (at least one), cut after the
        // last space among them unless they reach the end.
        for (std::size_t begin = 0; begin < text.size();) {
            // With advances of 10 and a width of 40, "ab cd" fits four characters, "ab c". The
            // text goes on after them, so the line is cut after the space, giving "ab " and then
            // "cd".
            std::size_t fit = 0;
            int pen = 0;
            int minX = 0;
            int maxX = 0;
            for (std::size_t at = begin; at < text.size(); ++at) {
                const Glyph& glyph = glyphAt(at);
                const int boxWidth = glyph.maxX - glyph.minX - 2 * font.outline;
                minX = std::min(minX, pen + glyph.minX);
                maxX = std::max(maxX, pen + glyph.minX + boxWidth);
                pen += glyph.advance;
                const int extent = std::max(maxX, pen) - minX + 2 * font.outline;
                if (extent <= wrapWidth) {
                    ++fit;
                }
                if (extent >= wrapWidth) {
                    break;
                }
            }
            // Taking at least one character moves every line forward, so the loop ends even when
            // one glyph is wider than the wrap width.
            fit = std::max<std::size_t>(fit, 1);
            std::size_t end = begin;
            std::size_t afterSpace = 0;
            for (std::size_t counted = 0; end < text.size() && counted < fit; ++counted) {
                if (text[end++] == ' ') {
                    afterSpace = end;
                }
            }
            // Without a space among the fitting characters the word itself is cut. A line that
            // reaches the end of the text is kept whole.
            if (afterSpace != 0 && end < text.size()) {
                end = afterSpace;
            }
            Line line{begin, end};
            measure(line);
            lines.push_back(line);
            begin = end;
        }
    }
    int width = whole.width;
    if (wrapWidth > 0) {
        // One left-aligned line is only as wide as its text, up to the wrap width. Several lines,
        // or another alignment, need the full width to be placed in: with a wrap of 200, a text 80
        // wide gives 80 on the left but 200 when centred.
        width = lines.size() <= 1 && align == TextAlign::Left ? std::min(wrapWidth, whole.width) : wrapWidth;
    }
    const int lineSkip = font.lineSkip;
    // Three lines with a line height of 20 and a skip of 22 take 22 + 2 * 22 = 66 rows.
    const int height =
        std::max(font.lineHeight, lineSkip) + lineSkip * static_cast<int>(lines.size() - 1);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    Cache::node_type node;
    // A spare is a cache entry that EndFrame took out whole. Only one of exactly this size fits,
    // as its surface is drawn into again as it is.
    for (auto spare = _spare.begin(); spare != _spare.end(); ++spare) {
        const Bitmap& picture = *spare->mapped().bitmap;
        if (picture.Width() == width && picture.Height() == height) {
            node = std::move(*spare);
            _spare.erase(spare);
            break;
        }
    }
    // Pixels a picture of this size let go, or new ones.
    const auto pixels = [&] {
        SurfaceHandle pooled = _pixels->Take(width, height);
        return pooled ? std::move(pooled)
                      : SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    };
    std::shared_ptr<Bitmap> bitmap;
    if (node) {
        bitmap = node.mapped().bitmap;
        bitmap->Renew();
        if (bitmap->Surface() == nullptr) {
            bitmap->TakePixels(pixels());
        }
    } else if (SurfaceHandle made = pixels()) {
        bitmap = std::make_shared<Bitmap>(std::move(made));
        bitmap->SetPixelPool(_pixels);
    }
    SDL_Surface* surface = bitmap != nullptr ? bitmap->Surface() : nullptr;
    if (surface == nullptr) {
        return nullptr;
    }
    // SDL_ttf's pixels: white everywhere, the glyphs' coverage as alpha.
    const Uint32 clear = SDL_MapRGBA(surface->format, 255, 255, 255, 0);
    const int alphaShift = surface->format->Ashift;
    // Every pixel is cleared first, because reused pixels still hold an earlier picture and the
    // glyphs are only added to what is there.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::fill(row, row + width, clear);
    }
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const Line& line = lines[number];
        int offset = 0;
        // In a width of 200 a line of 80 starts at 120 on the right and at 60 in the centre. A
        // space left at the end of a line counts in its width.
        if (wrapWidth > 0 && align == TextAlign::Right) {
            offset = width - line.width;
        } else if (wrapWidth > 0 && align == TextAlign::Center) {
            offset = width / 2 - line.width / 2;
        }
        const int top = static_cast<int>(number) * lineSkip;
        int pen = 0;
        for (std::size_t at = line.begin; at < line.end; ++at) {
            const Glyph& glyph = glyphAt(at);
            // A glyph's own picture starts where its ink does, or at its pen when the ink starts right of it.
            const int column = offset + pen - line.left - std::max(0, -glyph.minX) + glyph.inkX;
            pen += glyph.advance;
            // The ink is cut to the picture, as a line can be wider than the wrap width: at column
            // -3 the first three ink columns are skipped.
            const int x0 = std::max(0, -column);
            const int x1 = std::min(glyph.inkWidth, width - column);
            for (int y = 0; y < glyph.inkHeight; ++y) {
                const int at_y = top + glyph.inkY + y;
                if (at_y < 0 || at_y >= height) {
                    continue;
                }
                auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(at_y) * surface->pitch);
                const std::uint8_t* coverage =
                    glyph.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.inkWidth);
                for (int x = x0; x < x1; ++x) {
                    // The colour bits stay white and only alpha is added. Where two glyphs overlap
                    // their bits are joined, so 128 and 64 give 192, and a later glyph does not
                    // erase an earlier one.
                    row[column + x] |= static_cast<Uint32>(coverage[x]) << alphaShift;
                }
            }
        }
    }
    // Drawn into again later: its pixels go into the pool when its texture takes them.
    bitmap->SetReleasable(_releasable);
    if (node) {
        // A key may be changed only while its node is outside the map. Assigning into the old
        // string reuses its memory when the new text fits.
        Key& owned = node.key();
        std::get<0>(owned).assign(text.data(), text.size());
        std::get<1>(owned) = std::get<1>(key);
        std::get<2>(owned) = std::get<2>(key);
        std::get<3>(owned) = std::get<3>(key);
        std::get<4>(owned) = std::get<4>(key);
        std::get<5>(owned) = std::get<5>(key);
        // Marked as drawn, or the next EndFrame would take the new picture out at once.
        node.mapped().used = true;
        _cache.insert(std::move(node));
    } else {
        _cache.emplace(Key{std::string(text), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key),
                           std::get<5>(key)},
                       Entry{bitmap, true, true});
    }
    return bitmap;
}

// The same picture with a share of its own, for callers that hold it beyond the cache's keeping.
std::shared_ptr<Bitmap> TextRasterizer::Render(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align,
                                               bool bold, int outline) {
    Bitmap* bitmap = Picture(utf8, pixelSize, wrapWidth, align, bold, outline);
    return bitmap != nullptr ? bitmap->shared_from_this() : nullptr;
}

// Finds or makes the picture and returns it without a share. The cache keeps it, so the pointer is
// for the current frame: EndFrame and ForgetReleased can let it go. Null means an empty text, no
// font or a failed rendering.
Bitmap* TextRasterizer::Picture(std::string_view utf8, int pixelSize, int wrapWidth, TextAlign align, bool bold,
                                int outline) {
    // SDL_ttf reads C strings: a text is cut at an embedded NUL as it would be anyway.
    const std::string_view text = utf8.substr(0, utf8.find('\0'));
    if (text.empty()) {
        return nullptr;
    }
    // Clamped before the lookup, so that requests with the same result share one entry: sizes 600
    // and 512 are both cached as 512, and a negative wrap width as 0, which is no wrapping.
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
        // The generation has to be compared first: after an entry has left the cache the note's
        // iterator may point at nothing. The key is compared as well, because another question can
        // share the slot, or the same memory can hold a new text.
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
    // A text of glyphs a closed font kept needs no font; one of its own face's glyphs needs only
    // the face (a bold made from the regular face changes the glyphs with the style).
    const int wrapLength = wrapWidth > 0 ? wrapWidth + 2 * outline : 0;
    // Asked again after FontAt, which can find a face missing while it tries to open it.
    const auto composable = [&] { return !_fontMissing[0] && !_fontMissing[1]; };
    if (composable()) {
        auto& fonts = _fonts[bold ? 1 : 0];
        if (auto known = fonts.find({pixelSize, outline});
            known != fonts.end() && GlyphsLoaded(text, known->second)) {
            // This path does not go through FontAt, so the use is noted here to keep the glyphs
            // from being dropped as old.
            known->second.lastFrame = _frame;
            if (auto composed = Compose(text, known->second, lookup, wrapLength, align)) {
                // The cache holds its own share, so the pointer stays valid after this one ends.
                return composed.get();
            }
        }
        OpenFont* face = FontAt(pixelSize, bold, outline, false);
        if (face != nullptr && composable()) {
            if (auto composed = Compose(text, *face, lookup, wrapLength, align)) {
                return composed.get();
            }
        }
    }
    OpenFont* open = FontAt(pixelSize, bold, outline, true);
    if (open == nullptr) {
        return nullptr;
    }
    TTF_Font* font = open->font.get();
    if (!bold && !_fontMissing[0]) {
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    // The alignment is a setting of the font, which texts of every alignment share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // The key owns a copy of the text, which also gives SDL_ttf the closing NUL that a view does
    // not promise.
    Key key{std::string(text), pixelSize, wrapWidth, static_cast<int>(align), bold, outline};
    SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapLength)));
    if (!surface) {
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(std::move(surface));
    bitmap->SetReleasable(_releasable);
    _cache.emplace(std::move(key), Entry{bitmap, true});
    return bitmap.get();
}

// Drops the pictures without pixels, so that the next request makes them again. The generation is
// raised because recent notes may point at the entries erased.
void TextRasterizer::ForgetReleased() {
    if (std::erase_if(_cache, [](const auto& entry) { return entry.second.bitmap->Surface() == nullptr; }) > 0) {
        ++_generation;
    }
}

// Takes out the pictures not asked for since the last call, closes fonts left idle and then trims
// the glyphs of closed fonts to their budget.
void TextRasterizer::EndFrame() {
    for (auto entry = _cache.begin(); entry != _cache.end();) {
        if (entry->second.used) {
            // Cleared for the coming frame: a picture not asked for by the next call is taken out
            // then.
            entry->second.used = false;
            ++entry;
            continue;
        }
        // Raised before the entry goes, so that no recent note to it is followed again.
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
        // The spare kept longest makes room for the new one.
        if (_spare.size() >= SparesKept) {
            _spare.erase(_spare.begin());
        }
        _spare.push_back(_cache.extract(entry));
        entry = next;
    }
    std::size_t closedBytes = 0;
    for (auto& fonts : _fonts) {
        for (auto& [key, font] : fonts) {
            // Only the font handles are closed. The glyphs and metrics stay, so the entry can
            // still serve texts made of glyphs already drawn.
            if (font.IsOpen() && font.lastFrame + FontFramesKept < _frame) {
                font.font.reset();
                font.face.reset();
            }
            closedBytes += font.IsOpen() ? 0u : font.glyphBytes;
        }
    }
    for (int face = 0; face < 2; ++face) {
        // A face may go only when no entry holds a size of it, since closing it destroys its
        // sizes. The stream goes after it, as the face reads through it.
        if (_faces[face] && std::none_of(_fonts[face].begin(), _fonts[face].end(),
                                         [](const auto& entry) { return entry.second.face != nullptr; })) {
            _faces[face].reset();
            _streams[face].reset();
        }
    }
    if (closedBytes > ClosedGlyphBytesKept) {
        // The most lately used are kept first, each while it fits with those kept before it:
        // large glyphs go without taking small ones with them.
        std::size_t keptBytes = 0;
        // Each pass takes the latest frame below the previous one, so closed entries are met from
        // newest to oldest. With room for 100 bytes and entries of 60, 70 and 30, the first is
        // kept, the second would make 130 and goes, and the third is kept at 90.
        for (std::uint64_t below = std::numeric_limits<std::uint64_t>::max();;) {
            std::uint64_t latest = 0;
            bool any = false;
            for (const auto& fonts : _fonts) {
                for (const auto& [key, font] : fonts) {
                    if (!font.IsOpen() && font.lastFrame < below && (!any || font.lastFrame > latest)) {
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
                    // Entries last used in the same frame are weighed one by one in the map's
                    // order. Open fonts are passed over, whatever their glyphs take.
                    if (it->second.IsOpen() || it->second.lastFrame != latest) {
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
    // Raised last, so that the ages above are counted from the frame just drawn.
    ++_frame;
}

} // namespace Platform::Sdl
