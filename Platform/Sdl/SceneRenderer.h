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
    void DrawObject(const Engine::GameObject& object);

    void SetBackground(SDL_Color inside, SDL_Color bars);
    const Viewport& CurrentViewport() const { return _viewport; }
    // Graphics drawn in the last frame (a measure for tests and benchmarks).
    int DrawnGraphics() const { return _drawn; }
    // Whether the last frame showed something that moves by itself (a playing particle burst), so
    // the next frame differs even when nothing in the scene was changed.
    bool DrewAnimation() const { return _animation; }

private:
    using Quad = std::array<SDL_FPoint, 4>;

    // What a component is to drawing, by its own class (those that draw are final).
    enum class Kind : std::uint8_t { Other, Image, RawImage, Text, Burst, Clipper };
    Kind KindOf(const Engine::Component& component);

    // A sprite's picture and its part: for vector art the picture is made once the drawn size is
    // known (Sharpen).
    struct SpritePicture {
        std::shared_ptr<Bitmap> bitmap;
        std::array<float, 4> uv{0.0f, 0.0f, 1.0f, 1.0f}; // u from left to right, v from top to bottom
        Engine::RectF part;                             // in texture pixels, from the lower left
        Engine::Vec2 textureSize;
        bool scalable = false;
    };
    bool Prepare(const UI::Sprite& sprite, SpritePicture& picture);
    // Makes the picture for the sprite's part drawn at this many screen pixels.
    bool Sharpen(const UI::Sprite& sprite, SpritePicture& picture, float partWidth, float partHeight);

    void DrawImage(const UI::Image& image);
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
};

// The 0-255 form of an engine colour (channels clamped to 0..1, NaN as 0).
SDL_Color ToSdlColor(const Engine::Color& color);

} // namespace Platform::Sdl
