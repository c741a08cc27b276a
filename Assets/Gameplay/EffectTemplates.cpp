/*
 * Describes two particle effects as templates: each function fills in a Settings and passes it to
 * Burst, which wraps it in a function that builds the effect under a given parent.
 */
#include "Assets/Gameplay/EffectTemplates.h"

#include <string>
#include <utility>

namespace Assets::Gameplay {

namespace {

Platform::Engine::Template<Platform::UI::ParticleBurst> Burst(std::string name, Platform::UI::ParticleBurst::Settings settings) {
    return Platform::Engine::Template<Platform::UI::ParticleBurst>(
        [name = std::move(name), settings = std::move(settings)](Platform::Engine::GameObject& parent)
            -> Platform::UI::ParticleBurst& {
            auto& burst = parent.CreateChild(name).AddComponent<Platform::UI::ParticleBurst>();
            burst.SetSettings(settings);
            return burst;
        });
}

} // namespace

Platform::Engine::Template<Platform::UI::ParticleBurst> MakeDustEffectTemplate() {
    Platform::UI::ParticleBurst::Settings dust;
    dust.count = 10;
    dust.lifetime = 0.6f;
    dust.speed = 180.0f;
    dust.size = 28.0f;
    // Dust isn't pulled in any direction, unlike the coins below.
    dust.gravity = 0.0f;
    dust.color = {0.85f, 0.8f, 0.7f, 0.8f};
    return Burst("Dust", dust);
}

Platform::Engine::Template<Platform::UI::ParticleBurst> MakeCoinEffectTemplate() {
    Platform::UI::ParticleBurst::Settings coins;
    coins.count = 12;
    coins.lifetime = 1.0f;
    coins.speed = 420.0f;
    coins.size = 40.0f;
    coins.gravity = -900.0f;
    coins.color = {1.0f, 0.85f, 0.2f, 1.0f};
    return Burst("Coins", coins);
}

} // namespace Assets::Gameplay
