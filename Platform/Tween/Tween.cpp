/*
 * Drives a tween from its first update to its end. Advance checks that the target still lives,
 * calls Begin once, adds the elapsed time, counts finished loops and passes the eased progress to
 * Apply. Completion and killing both go through Finish, which acts only once. Setters and
 * callbacks may end the tween while it is being advanced, so _ended is tested again after such
 * calls.
 */
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Platform/Log/Guarded.h"

namespace Platform::Tween {
namespace {

// Serves both as a second way to ask for endless loops and as the ceiling of the loop count.
constexpr int32_t EndlessCount = std::numeric_limits<int32_t>::max();

class EndSubscription final : public Common::Utils::IDisposable {
public:
    explicit EndSubscription(Common::Utils::PooledFunction<void()> remove) : _remove(std::move(remove)) {}

    void Dispose() override {
        // Moved out before the call, so a repeated Dispose does nothing.
        auto remove = std::move(_remove);
        _remove = nullptr;
        if (remove) {
            remove();
        }
    }

private:
    Common::Utils::PooledFunction<void()> _remove;
};

} // namespace

// A negative or non-finite duration becomes 0, which Advance handles without dividing by it.
Tween::Tween(float duration) : _duration(std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops) {
    if (loops == Endless || loops == EndlessCount) {
        _loops = Endless;
    } else {
        // Any other count below 1 becomes one loop.
        _loops = std::max(loops, 1);
    }
    return *this;
}

Tween& Tween::OnComplete(Common::Utils::PooledFunction<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(Link link) {
    _link = std::move(link);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_ended) {
        return;
    }
    if (complete) {
        bool applied = Log::Guarded("a tween's setter", [&] {
            // A tween completed before its first update must still read its start value.
            if (!_begun) {
                _begun = true;
                Begin();
            }
            Apply(1.0f);
        });
        if (!_ended) {
            _completedLoops = _loops == Endless ? _completedLoops : _loops;
            // If the setter failed, the tween ends as killed and its completion callback does not
            // run.
            Finish(applied ? TweenEnd::Completed : TweenEnd::Killed);
        }
        return;
    }
    Finish(TweenEnd::Killed);
}

Tween& Tween::SetTargetAlive(Common::Utils::PooledFunction<bool()> alive) {
    _targetAlive = std::move(alive);
    return *this;
}

Common::Utils::DisposablePtr Tween::SubscribeEnd(Common::Utils::PooledFunction<void(TweenEnd)> listener) {
    uint64_t id = _nextListenerId++;
    if (!_ended) {
        _endListeners.push_back({id, std::move(listener)});
    }
    // Held weakly, so a subscription neither keeps the tween alive nor touches it after its
    // destruction.
    std::weak_ptr<Tween> self = weak_from_this();
    return Common::Utils::MakePooled<EndSubscription>([self, id] {
        if (auto tween = self.lock()) {
            auto& listeners = tween->_endListeners;
            listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                           [id](const EndListener& entry) { return entry.id == id; }),
                            listeners.end());
        }
    });
}

bool Tween::Advance(float seconds) {
    if (_ended) {
        return true;
    }
    // Tested before Begin and Apply, which may reach into the target.
    if (_link.IsGone() || (_targetAlive && !_targetAlive())) {
        Finish(TweenEnd::Killed);
        return true;
    }
    if (!_begun) {
        _begun = true;
        Begin();
        if (_ended) {
            return true;
        }
    }
    if (std::isfinite(seconds) && seconds > 0.0f) {
        _loopTime += seconds;
    }
    if (_duration <= 0.0f) {
        Apply(1.0f);
        // An endless tween of no duration applies its end value at each update and never completes
        // by itself.
        if (_loops != Endless && !_ended) {
            _completedLoops = _loops;
            Finish(TweenEnd::Completed);
        }
        return _ended;
    }
    if (_loopTime >= _duration) {
        // Several loops may pass in one long frame; count them without stepping through each.
        double passed = std::floor(static_cast<double>(_loopTime) / _duration);
        double left = _loops == Endless ? std::numeric_limits<double>::max()
                                        : static_cast<double>(_loops - _completedLoops);
        if (passed >= left) {
            Apply(1.0f);
            if (!_ended) {
                _completedLoops = _loops;
                Finish(TweenEnd::Completed);
            }
            return true;
        }
        if (_loops != Endless) {
            _completedLoops += static_cast<int32_t>(passed);
        } else if (_completedLoops < EndlessCount) {
            // Added as doubles and capped, so the count of an endless tween cannot overflow.
            _completedLoops = static_cast<int32_t>(
                std::min<double>(static_cast<double>(_completedLoops) + passed, EndlessCount));
        }
        _loopTime = static_cast<float>(std::fmod(static_cast<double>(_loopTime), _duration));
        // Comes before ApplyProgress, so the new loop's first value already uses what Restart set
        // up.
        Restart();
    }
    ApplyProgress(_loopTime);
    return _ended;
}

void Tween::ApplyProgress(float loopTime) {
    Apply(Evaluate(_ease, loopTime / _duration));
}

void Tween::Finish(TweenEnd end) {
    if (_ended) {
        return;
    }
    // Set before any callback runs, so a Kill from inside one returns at once.
    _ended = true;
    _completed = end == TweenEnd::Completed;
    // Dropping the callbacks after the end breaks cycles of callbacks that hold their own tween.
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (_completed && onComplete) {
        Log::Guarded("a tween's completion callback", onComplete);
    }
    while (!_endListeners.empty()) {
        // Each listener leaves the list before it is called, so it may dispose its own or
        // another's subscription; one removed this way while still waiting is not called.
        auto entry = std::move(_endListeners.front());
        _endListeners.erase(_endListeners.begin());
        Log::Guarded("a tween's end listener", [&] { entry.listener(end); });
    }
    _link = Link();
    _targetAlive = nullptr;
}

} // namespace Platform::Tween
