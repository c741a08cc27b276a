#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Image.h"

namespace Animation {

// The scene-set parameters of one miner launched before the new-miner reveal: its picture, the
// point it first flies to, and the z rotations (degrees) reached on the way there and on the way
// to the end point.
class MinerAnimationSetup final : public Platform::Engine::Behaviour {
public:
    const Platform::Engine::Ref<Platform::UI::Image>& Icon() const { return _icon; }
    void SetIcon(Platform::Engine::Ref<Platform::UI::Image> icon) { _icon = std::move(icon); }

    const Platform::Engine::Ref<Platform::Engine::RectTransform>& Anchor() const { return _anchor; }
    void SetAnchor(Platform::Engine::Ref<Platform::Engine::RectTransform> anchor) { _anchor = std::move(anchor); }

    float RotationStart() const { return _rotationStart; }
    void SetRotationStart(float degrees) { _rotationStart = degrees; }

    float RotationEnd() const { return _rotationEnd; }
    void SetRotationEnd(float degrees) { _rotationEnd = degrees; }

private:
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::Engine::RectTransform> _anchor;
    float _rotationStart = 0.0f;
    float _rotationEnd = 0.0f;
};

} // namespace Animation
