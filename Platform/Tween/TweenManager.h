#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Tween/Tween.h"

namespace Platform::Tween {

// Owns the running tweens and advances them once a frame, at the frame's tween phase, by the
// frame's scaled seconds. Tweens made during an update start moving at the next one.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the engine's frame drives; the tween functions use it unless given another.
    static TweenManager& Main();

    template <typename T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        _tweens.push_back(tween);
        return tween;
    }

    void Update(float scaledSeconds);

    // Kills every tween, without completing (as at a scene change).
    void KillAll(bool complete = false);

    std::size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
    bool _updating = false;
};

} // namespace Platform::Tween
