#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Vector.h"

namespace Platform::UI {

// A picture known by its path in the assets (PNG, SVG or a code-drawn shape); the window's
// renderer loads it on first use. width and height are its size in pixels, which for SVG art is
// the size of its own drawing (it is rasterized at the size it takes on screen).
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
};

// The edges of a sprite that keep their size when a sliced image stretches it, in texture pixels
// (which are reference units on screen).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsEmpty() const { return !(left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f); }
};

// A region of a texture shown by images. Sprites are shared and compared by identity.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Engine::RectF rect;  // in texture pixels; empty means the whole texture
    SpriteBorder border{}; // for sliced images; empty: a sliced image draws as a simple one
};

using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Platform::UI
