#pragma once

#include <cstdint>

namespace Platform::Engine {

// The frame's time: seconds as single-precision floats, scaled by TimeScale() (tweens, delays and
// delayed destruction run on scaled time).
class FrameClock {
public:
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    // A negative or non-finite scale is taken as 0.
    void SetTimeScale(float scale);
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    std::uint64_t FrameCount() const { return _frameCount; }

    // Starts a frame that lasted the given real seconds (negative or non-finite counts as 0).
    void BeginFrame(float unscaledSeconds);

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::uint64_t _frameCount = 0;
};

} // namespace Platform::Engine
