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
    void SetTexture(TexturePtr texture) { Engine::ChangeMark::Assign(_texture, std::move(texture)); }
    Engine::RectF UvRect() const { return _uvRect; }
    void SetUvRect(Engine::RectF rect) { Engine::ChangeMark::Assign(_uvRect, rect); }

private:
    TexturePtr _texture;
    Engine::RectF _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Platform::UI
