/*
 * Turns a frame's real length into scaled and unscaled deltas and running sums: 0.02 s at scale
 * 0.5 adds 0.01 to scaled time and 0.02 to unscaled.
 */
#include "Platform/Engine/FrameClock.h"

#include <cmath>

namespace Platform::Engine {

void FrameClock::SetTimeScale(float scale) { _timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }

void FrameClock::BeginFrame(float unscaledSeconds) {
    _unscaledDeltaTime = std::isfinite(unscaledSeconds) && unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += _unscaledDeltaTime;
    ++_frameCount;
}

} // namespace Platform::Engine
