#include "Platform/Tween/TweenManager.h"

#include <algorithm>

#include "Platform/Log/Guarded.h"

namespace Platform::Tween {

TweenManager::~TweenManager() {
    // Nobody is told at the manager's end; dropping the callbacks unties tweens held by their own
    // callbacks so that they are freed.
    for (auto& tween : _tweens) {
        tween->_onComplete = nullptr;
        tween->_endListeners.clear();
        tween->_ended = true;
    }
}

TweenManager& TweenManager::Main() {
    static TweenManager main;
    return main;
}

void TweenManager::Update(float scaledSeconds) {
    if (_updating) {
        return;
    }
    _updating = true;
    // Tweens added meanwhile are appended behind this count and wait for the next update.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        bool ok = Log::Guarded("a tween's update", [&] { tween->Advance(scaledSeconds); });
        if (!ok) {
            tween->Kill(false);
        }
    }
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(),
                                 [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); }),
                  _tweens.end());
    _updating = false;
}

void TweenManager::KillAll(bool complete) {
    // Over a copy: callbacks may add tweens while these end. During an update the ended tweens are
    // swept at its end; otherwise at once, and tweens the callbacks added are killed as well.
    // A bounded number of rounds, so that a callback that always starts a new tween ends too.
    for (int round = 0; round < 8 && !_tweens.empty(); ++round) {
        auto tweens = _tweens;
        for (auto& tween : tweens) {
            tween->Kill(complete);
        }
        if (_updating) {
            return;
        }
        _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(),
                                     [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); }),
                      _tweens.end());
    }
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

} // namespace Platform::Tween
