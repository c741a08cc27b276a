#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Vector.h"

namespace UI::Utils {

// A vertical line at the screen edge, at the marker's own world x, from MinPosY to MaxPosY.
class FlyingBonusPanelMarker final : public Platform::Engine::Behaviour {
public:
    float MinPosY = 0.0f;
    float MaxPosY = 0.0f;

    // A point on the line, its y drawn uniformly (both ends included) from the engine's shared
    // generator; z is 0.
    Platform::Engine::Vec3 GetRandom() const;
};

} // namespace UI::Utils
