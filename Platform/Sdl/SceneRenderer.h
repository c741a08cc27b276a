#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Sdl/Canvas.h"
#include "Platform/Sdl/SpriteLibrary.h"
#include "Platform/Sdl/TextRasterizer.h"
#include "Platform/Sdl/Viewport.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ParticleBurst.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Text.h"

namespace Platform::Sdl {

// Draws the runtime's scenes onto a canvas: the roots in draw order, each object before its
// children, children in order; an inactive object hides its whole subtree. The reference
// resolution is scaled to fit the canvas, centred, and nothing is drawn outside it.
class SceneRenderer {
public:
    SceneRenderer(Canvas& canvas, SpriteLibrary& sprites, TextRasterizer& texts);

    // Clears and draws one frame (without presenting it). On a retained canvas (see
    // Canvas::SetRetained) only what differs from the last frame is painted again.
    void Draw(const Engine::Runtime& runtime);
    // Whether the last Draw painted anything that differs from the frame before.
    bool Changed() const { return _changed; }
    // Draws one object and its subtree (walked whole, as Draw walks what changed).
    void DrawObject(const Engine::GameObject& object);

    void SetBackground(SDL_Color inside, SDL_Color bars);
    const Viewport& CurrentViewport() const { return _viewport; }
    // Graphics drawn in the last frame (a measure for tests and benchmarks).
    int DrawnGraphics() const { return _drawn; }
    // Subtrees whose calls the last frame kept from the one before, not walked (a measure for tests).
    int KeptSubtrees() const { return _keptSubtrees; }
    // Whether the last frame showed something that moves by itself (a playing particle burst), so
    // the next frame differs even when nothing in the scene was changed.
    bool DrewAnimation() const { return _animation; }

private:
    using Quad = std::array<SDL_FPoint, 4>;

    // On a retained canvas, a subtree that did not change since the last frame (by its objects'
    // change marks), entered with the same clip, keeps its calls of that frame as they were
    // instead of being walked and drawn again; so does each such subtree inside one that changed.
    // What it asked of the sprite library and the text rasterizer is asked again (so they keep
    // those pictures), and a different answer walks the subtree. Where its drawing depends on
    // what the marks do not follow (a playing burst, a creeping fill), it is always walked.
    void Walk(const Engine::GameObject& object, bool whole);
    void WalkContent(const Engine::GameObject& object, bool whole);
    bool Repeat(const Engine::GameObject& object);
    // The pictures are the libraries' until their EndFrame, after the frame is drawn.
    const Bitmap* AskSprite(const UI::Texture& texture);
    const Bitmap* AskSprite(const UI::Texture& texture, int width, int height);
    const Bitmap* AskText(const UI::Text& text, int pixelSize, int wrap, TextAlign align, int outline);
    void EndReuseFrame(std::uint64_t revision);

    // A picture asked for while drawing a subtree, and the one given.
    struct Ask {
        const UI::Text* text = nullptr;
        const UI::Texture* texture = nullptr;
        int width = 0; // a text's pixel size
        int height = 0; // a text's wrap width
        int outline = 0;
        TextAlign align = TextAlign::Left;
        bool sized = false;
        const Bitmap* bitmap = nullptr;
        std::uint64_t bitmapId = 0;
    };
    // A subtree's calls and asks in a frame.
    struct Drawn {
        const Engine::GameObject* object = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
        std::size_t askFirst = 0;
        std::size_t askCount = 0;
        SDL_Rect clip{};
        int drawn = 0;
    };
    const Drawn* FindLast(const Engine::GameObject* object) const;

    // What a component is to drawing, by its own class (those that draw are final).
    enum class Kind : std::uint8_t { Other, Image, RawImage, Text, Burst, Clipper };
    Kind KindOf(const Engine::Component& component);

    // A sprite's picture and its part: for vector art the picture is made once the drawn size is
    // known (Sharpen).
    struct SpritePicture {
        const Bitmap* bitmap = nullptr;
        std::array<float, 4> uv{0.0f, 0.0f, 1.0f, 1.0f}; // u from left to right, v from top to bottom
        Engine::RectF part;                             // in texture pixels, from the lower left
        Engine::Vec2 textureSize;
        bool scalable = false;
    };
    bool Prepare(const UI::Sprite& sprite, SpritePicture& picture);
    // Makes the picture for the sprite's part drawn at this many screen pixels.
    bool Sharpen(const UI::Sprite& sprite, SpritePicture& picture, float partWidth, float partHeight);

    void DrawImage(const UI::Image& image);
    // The fractions of the image's rectangle (x0, y0, x1, y1) a picture of this aspect fills.
    static std::array<float, 4> FilledPart(const UI::Image& image, float aspect);
    // How much larger than drawn the image's picture is rasterized (its raster scale step).
    static float RasterGrowth(const UI::Image& image);
    // Makes the pictures of the image's prepared sprites as that of the sprite shown, drawn so.
    void PrepareSprites(const UI::Image& image, const Bitmap& shown);
    // Nine parts: the corners keep their size, the edges stretch along, the middle both ways.
    void DrawSliced(const UI::Image& image, const UI::Sprite& sprite, SpritePicture& picture, SDL_Color colour);
    void DrawRawImage(const UI::RawImage& image);
    void DrawText(const UI::Text& text);
    void DrawParticles(const UI::ParticleBurst& burst);
    // The screen corners of a part of the object's rectangle, given as fractions (0 to 1, y up).
    Quad ScreenQuad(const Engine::RectTransform& rect, float x0, float y0, float x1, float y1) const;
    SDL_FPoint ScreenPoint(const Engine::RectTransform& rect, float fx, float fy) const;
    void DrawRadial(const Engine::RectTransform& rect, const Bitmap* bitmap, const std::array<float, 4>& uv,
                    float amount, SDL_Color colour);

    Canvas& _canvas;
    SpriteLibrary& _sprites;
    TextRasterizer& _texts;
    Viewport _viewport;
    SDL_Color _inside{32, 32, 40, 255};
    SDL_Color _bars{0, 0, 0, 255};
    // Where drawing may go now: the viewport, narrowed inside clipping objects.
    SDL_Rect _clip{};
    std::vector<Engine::GameObject*> _roots;
    std::unordered_map<const std::type_info*, Kind> _kinds;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawn = 0;
    bool _animation = false;
    bool _changed = true;
    // Whether this frame keeps subtrees' calls (a Draw on a retained canvas), whether the last
    // frame's may be kept again, and whether the subtree walked now may be kept by the next.
    bool _keeping = false;
    int _keptSubtrees = 0;
    bool _reuse = false;
    bool _keepable = true;
    std::uint64_t _lastRevision = 0;
    std::uint64_t _lastSerial = 0;
    Viewport _lastViewport;
    int _lastWidth = 0;
    int _lastHeight = 0;
    std::vector<Drawn> _drawnNow;
    std::vector<Drawn> _drawnLast;
    std::vector<Ask> _asksNow;
    std::vector<Ask> _asksLast;
    // Open addressing over _drawnLast by object (index + 1; 0 is empty).
    std::vector<std::uint32_t> _lastIndex;
};

// The 0-255 form of an engine colour (channels clamped to 0..1, NaN as 0).
SDL_Color ToSdlColor(const Engine::Color& color);

} // namespace Platform::Sdl
