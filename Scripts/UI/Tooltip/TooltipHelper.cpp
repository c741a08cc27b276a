/*
 * Plays the hand's tap and move as coroutines: place the hidden hand, fade it in, act, fade it
 * out, then call back. Every awaited step takes the token, so a cancel ends the sequence where it
 * stands, while HideOnCancel clears the colour. Callers get no task back, which leaves the
 * callback as their sign that a sequence has finished.
 */
#include "Scripts/UI/Tooltip/TooltipHelper.h"

#include <utility>

#include "Platform/Engine/Color.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenTask.h"

namespace UI::Tooltip {

using Platform::Engine::Color;
using Platform::Engine::Ref;
using Platform::Engine::Vec3;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
using Platform::Tween::AwaitEnd;

const float TooltipHelper::ScaleHover = 1.25f;
const float TooltipHelper::PunchPower = 0.25f;

namespace {

// Hides the hand when the token is cancelled, for as long as the sequence runs.
class HideOnCancel final {
public:
    // The handler keeps its own copy of the reference and tests it, as the image may be gone when
    // the token is cancelled.
    HideOnCancel(const Ref<Platform::UI::Image>& tooltip, const CancellationToken& token)
        : _registration(token.Register([tooltip] {
              if (tooltip) {
                  tooltip->SetColor(Color::Clear());
              }
          })) {}
    // Ends the registration together with the sequence, so cancelling the token later no longer
    // touches the hand.
    ~HideOnCancel() { _registration.Dispose(); }
    HideOnCancel(const HideOnCancel&) = delete;
    HideOnCancel& operator=(const HideOnCancel&) = delete;

private:
    Platform::Tasks::CancellationRegistration _registration;
};

// Resets colour, position and scale together, because a sequence cancelled midway clears only the
// colour and leaves the rest as it was.
void Prepare(Platform::UI::Image& hand, Vec3 position) {
    hand.SetColor(Color::Clear());
    hand.Rect().SetPosition(position);
    hand.Rect().SetLocalScale(Vec3{1.0f, 1.0f, 1.0f} * TooltipHelper::ScaleHover);
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's objects could dangle after the first suspension.
Task<void> TapSequence(Ref<Platform::UI::Image> tooltip, Vec3 target, int count,
                       Common::Utils::PooledFunction<void()> callback,
                       CancellationToken token) {
    HideOnCancel hide(tooltip, token);
    // A token cancelled beforehand stops the sequence here, before Prepare moves the hand.
    token.ThrowIfCancellationRequested();
    Prepare(*tooltip, target);
    co_await AwaitEnd(Platform::Tween::ColorTo(*tooltip, Color::White(), 0.3f), token);
    // Negative, so the hand shrinks with each tap instead of growing.
    const float punch = -TooltipHelper::PunchPower;
    for (int tap = 0; tap < count; ++tap) {
        // The pause falls only between taps: a count of 3 gives three punches and two pauses.
        if (tap > 0) {
            co_await Platform::Tasks::Delay(0.1f, token);
        }
        co_await AwaitEnd(Platform::Tween::PunchScale(tooltip->Rect(), {punch, punch, punch}, 0.3f, 3, 0.25f), token);
    }
    co_await AwaitEnd(Platform::Tween::ColorTo(*tooltip, Color::Clear(), 0.3f), token);
    if (!token.IsCancellationRequested() && callback) {
        callback();
    }
}

Task<void> MoveSequence(Ref<Platform::UI::Image> tooltip, Vec3 from, Vec3 to,
                        Common::Utils::PooledFunction<void()> callback,
                        CancellationToken token) {
    HideOnCancel hide(tooltip, token);
    token.ThrowIfCancellationRequested();
    Prepare(*tooltip, from);
    co_await AwaitEnd(Platform::Tween::ColorTo(*tooltip, Color::White(), 0.3f), token);
    // The hand shrinks from 1.25 to 1 before it moves and grows back afterwards, so its scale
    // tells pressed from lifted.
    co_await AwaitEnd(Platform::Tween::ScaleTo(tooltip->Rect(), Vec3{1.0f, 1.0f, 1.0f}, 0.5f), token);
    co_await AwaitEnd(Platform::Tween::MoveTo(tooltip->Rect(), to, 0.5f), token);
    co_await AwaitEnd(Platform::Tween::ScaleTo(tooltip->Rect(), TooltipHelper::ScaleHover, 0.5f), token);
    co_await AwaitEnd(Platform::Tween::ColorTo(*tooltip, Color::Clear(), 0.3f), token);
    // Checked once more after the last step, since the callback from TooltipController would start
    // the next repeat despite a cancel.
    if (!token.IsCancellationRequested() && callback) {
        callback();
    }
}

} // namespace

void TooltipHelper::AnimateTap(Ref<Platform::UI::Image> tooltip, Vec3 target, int count,
                               Common::Utils::PooledFunction<void()> callback,
                               CancellationToken token) {
    // Forget leaves the sequence running with no owner, so the token is the caller's only means of
    // stopping it.
    TapSequence(std::move(tooltip), target, count, std::move(callback), std::move(token)).Forget();
}

void TooltipHelper::AnimateMove(Ref<Platform::UI::Image> tooltip, Vec3 from, Vec3 to,
                                Common::Utils::PooledFunction<void()> callback,
                                CancellationToken token) {
    MoveSequence(std::move(tooltip), from, to, std::move(callback), std::move(token)).Forget();
}

} // namespace UI::Tooltip
