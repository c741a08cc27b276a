/*
 * Picks a random spawn point from the marker's current x and its configured y range.
 */
#include "Scripts/UI/Utils/FlyingBonusPanelMarker.h"

#include "Platform/Engine/RectTransform.h"
#include "Platform/Random/EngineRandom.h"

namespace UI::Utils {

Platform::Engine::Vec3 FlyingBonusPanelMarker::GetRandom() const {
    return {Rect().Position().x, Platform::Random::Range(MinPosY, MaxPosY), 0.0f};
}

} // namespace UI::Utils
