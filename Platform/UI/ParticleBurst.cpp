/*
 * Keeps a burst as a start time, a seed and a flag; nothing here ticks, so its age and end are
 * worked out from the clock when asked.
 */
#include "Platform/UI/ParticleBurst.h"

#include "Platform/Engine/ChangeMark.h"
#include "Platform/Engine/Runtime.h"

namespace Platform::UI {

void ParticleBurst::Play() {
    _playing = true;
    _startTime = Engine::Runtime::Current().Clock().UnscaledTime();
    _seed = _nextSeed++;
    MarkChanged();
}

void ParticleBurst::SetSettings(Settings settings) {
    _settings = std::move(settings);
    MarkChanged();
}

void ParticleBurst::Stop() {
    AssignMarked(_playing, false);
}

float ParticleBurst::Elapsed() const {
    if (!_playing) {
        return 0.0f;
    }
    return static_cast<float>(Engine::Runtime::Current().Clock().UnscaledTime() - _startTime);
}

// Elapsed() is 0 while stopped, so the flag has to be tested too.
bool ParticleBurst::IsPlaying() const { return _playing && Elapsed() <= _settings.lifetime; }

} // namespace Platform::UI
