#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/UI/ParticleBurst.h"

namespace Assets::Gameplay {

// The merge field's particle effects as the scene editor authors them: the dust of a box landing
// in its cell and the coin burst over a powered cell a miner was dropped on.
Platform::Engine::Template<Platform::UI::ParticleBurst> MakeDustEffectTemplate();
Platform::Engine::Template<Platform::UI::ParticleBurst> MakeCoinEffectTemplate();

} // namespace Assets::Gameplay
