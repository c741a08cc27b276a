/*
 * Builds a tween from a getter and a setter, hands shared ownership to the given manager and
 * returns the same object, so a caller may drop the pointer and the tween still runs. Nothing is
 * animated here: the manager's Update later calls the getter and setter, so whatever they capture
 * must outlive the tween, or be covered by SetLink or SetTargetAlive. Settings chained right after
 * the call take effect before the first step.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Tween/JumpTween.h"
#include "Platform/Tween/PunchTween.h"
#include "Platform/Tween/RotationTween.h"
#include "Platform/Tween/ShakeTween.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Tween/ValueTween.h"

// Tweens over any getter and setter, added to the given manager. The scene bindings
// (SceneTweens.h) build on these.
namespace Platform::Tween {

// T comes from the end value: float, Float2, Float3 or Float4.
template <typename T>
std::shared_ptr<ValueTween<T>> To(TweenManager& manager, std::type_identity_t<Getter<T>> getter,
                                  std::type_identity_t<Setter<T>> setter, T end, float duration) {
    // The getter and setter take no part in deducing T, so plain lambdas convert; an end of 1
    // would make T int, 1.0f makes it float. The derived pointer comes back so that From can be
    // called, before SetEase, which returns the base Tween.
    return manager.Add(Common::Utils::MakePooled<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

inline std::shared_ptr<RotationTween> RotateZ(TweenManager& manager, Getter<float> getter, Setter<float> setter,
                                              float endDegrees, float duration, RotateMode mode = RotateMode::Fast) {
    return manager.Add(
        Common::Utils::MakePooled<RotationTween>(std::move(getter), std::move(setter), endDegrees, duration, mode));
}

inline std::shared_ptr<PunchTween> Punch(TweenManager& manager, Getter<Float3> getter, Setter<Float3> setter,
                                         Float3 punch, float duration, int vibrato = 10, float elasticity = 1.0f) {
    return manager.Add(
        Common::Utils::MakePooled<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                              elasticity));
}

// Duration comes before strength here, unlike in Punch, where it follows the vector.
inline std::shared_ptr<ShakeTween> Shake(TweenManager& manager, Getter<Float3> getter, Setter<Float3> setter,
                                         float duration, Float3 strength, int vibrato = 10, float randomness = 90.0f,
                                         bool snapping = false, bool fadeOut = true) {
    return manager.Add(Common::Utils::MakePooled<ShakeTween>(std::move(getter), std::move(setter), duration, strength,
                                                             vibrato, randomness, snapping, fadeOut));
}

// Power, jumps and duration convert silently into one another: passing 2, 0.5f, 1 gives power 2, 0
// jumps and 1 second.
inline std::shared_ptr<JumpTween> Jump(TweenManager& manager, Getter<Float3> getter, Setter<Float3> setter, Float3 end,
                                       float power, int jumps, float duration, bool snapping = false) {
    return manager.Add(
        Common::Utils::MakePooled<JumpTween>(std::move(getter), std::move(setter), end, power, jumps, duration,
                                             snapping));
}

} // namespace Platform::Tween
