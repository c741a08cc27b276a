#pragma once

#include <cstdint>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

// A one-shot burst of UI particles (a coin burst), described as data: the window's renderer
// draws it from the moment Play() was called, headless runs only keep the state.
class ParticleBurst final : public Engine::Component {
public:
    struct Settings {
        SpritePtr sprite;
        int count = 12;
        float lifetime = 1.0f;
        float speed = 400.0f;
        float size = 48.0f;
        float gravity = -900.0f;
        Engine::Color color = Engine::Color::White();
    };

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(Settings settings);

    // Starts the burst at the current unscaled time of the runtime; playing again restarts it.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds since Play(), in unscaled time.
    float Elapsed() const;
    // Varies the particles' directions from one burst to the next.
    std::uint32_t Seed() const { return _seed; }

private:
    Settings _settings;
    bool _playing = false;
    double _startTime = 0.0;
    std::uint32_t _seed = 0;
    static inline std::uint32_t _nextSeed = 1;
};

} // namespace Platform::UI
