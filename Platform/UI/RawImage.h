#pragma once

#include "Platform/Engine/Vector.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

// A texture drawn in the rectangle through a texture rectangle in normalized units (x, y, width,
// height); values beyond 0..1 repeat the texture, so moving the offset scrolls it.
class RawImage final : public Graphic {
public:
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { AssignMarked(_texture, std::move(texture)); }
    Engine::RectF UvRect() const { return _uvRect; }
    // Without a texture the rectangle shows its colour alone, so a scrolling offset changes
    // nothing on screen until a texture comes (which raises the mark itself).
    void SetUvRect(Engine::RectF rect) {
        if (_texture) {
            AssignMarked(_uvRect, rect);
        } else {
            _uvRect = rect;
        }
    }

private:
    TexturePtr _texture;
    Engine::RectF _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Platform::UI
