#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Vector.h"

namespace Platform::UI {

// A picture file known by its path in the assets; the window's renderer loads it on first use.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
};

// A region of a texture shown by images. Sprites are shared and compared by identity.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Engine::RectF rect;  // in texture pixels; empty means the whole texture
};

using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Platform::UI
