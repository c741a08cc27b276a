#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Common.Utils/IDisposable.h"
#include "Core/Common.Utils/PooledFunction.h"
#include "Core/Common.Utils/SmallBlockPool.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Link.h"

namespace Platform::Tween {

class TweenManager;

// How a tween ended, as told to those who wait for it.
enum class TweenEnd {
    Completed,
    Killed,
};

// One running animation. Tweens are made by the functions of Tweens.h, owned by their manager and
// advanced by its Update in scaled time. A holder's shared pointer stays safe after the tween
// ended: it then only answers IsActive() false.
//
// Start values are read at the tween's first update (unless given by From), so values set after
// making the tween, in the same frame, are the ones it starts from.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // A loop count meaning endless, as is 2147483647.
    static constexpr int32_t Endless = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // The number of times the tween plays, each loop restarting from the start values. -1 and
    // 2147483647 are endless; counts below 1 play once.
    Tween& SetLoops(int32_t loops);
    // Runs once when the tween completes, whether by reaching its end or by Kill(true).
    Tween& OnComplete(Common::Utils::PooledFunction<void()> callback);
    Tween& SetLink(Link link);
    // A test of the animated thing's liveness (set by the scene bindings); once it fails the
    // tween is killed before it touches the thing again.
    Tween& SetTargetAlive(Common::Utils::PooledFunction<bool()> alive);

    // Ends the tween now. With complete, its values jump to where the last loop ends and the
    // completion callback runs; without, the values stay where they are.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Tells the listener once, when the tween ends (completed or killed). Nothing is told when the
    // tween has already ended: test IsActive() first. Disposing the handle stops the listening.
    Common::Utils::DisposablePtr SubscribeEnd(Common::Utils::PooledFunction<void(TweenEnd)> listener);

    bool IsActive() const { return !_ended; }
    bool IsCompleted() const { return _ended && _completed; }
    bool IsInfinite() const { return _loops == Endless; }
    float Duration() const { return _duration; }
    Ease GetEase() const { return _ease; }
    int32_t Loops() const { return _loops; }
    int32_t CompletedLoops() const { return _completedLoops; }

protected:
    explicit Tween(float duration);

    // Reads the start values; called once, at the first update.
    virtual void Begin() = 0;
    // Sets the values for the eased fraction of one loop (0 at its start, 1 at its end).
    virtual void Apply(float eased) = 0;
    // Called when a loop ends and the next begins from the start values.
    virtual void Restart() {}

private:
    friend class TweenManager;

    // Advances by the frame's scaled seconds; true once the tween has ended.
    bool Advance(float seconds);
    void Finish(TweenEnd end);
    void ApplyProgress(float loopTime);

    float _duration;
    float _loopTime = 0.0f;
    Ease _ease = DefaultEase;
    int32_t _loops = 1;
    int32_t _completedLoops = 0;
    bool _begun = false;
    bool _ended = false;
    bool _completed = false;
    Link _link;
    Common::Utils::PooledFunction<bool()> _targetAlive;
    Common::Utils::PooledFunction<void()> _onComplete;
    struct EndListener {
        uint64_t id;
        Common::Utils::PooledFunction<void(TweenEnd)> listener;
    };
    std::vector<EndListener, Common::Utils::PoolAllocator<EndListener>> _endListeners;
    uint64_t _nextListenerId = 1;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace Platform::Tween
