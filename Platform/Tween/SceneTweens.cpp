/*
 * Makes tweens for scene objects by joining a property's getter and setter to the general tween
 * factories. Each function wraps its target in a Ref, captures that Ref by value in both lambdas,
 * creates the tween on TweenManager::Main() and passes it through Bound, which sets up the frame
 * driving and the test of whether the target lives. Engine vectors and colours are converted to
 * the tween's own float types on the way in and back again on each write.
 */
#include "Platform/Tween/SceneTweens.h"

#include <utility>

#include "Platform/Engine/Ref.h"
#include "Platform/Tween/TweenFrameHook.h"

namespace Platform::Tween {
namespace {

using Engine::Ref;
using Engine::RectTransform;

// Takes the finished tween and returns the same pointer, so that callers can go on configuring it
// with its concrete type.
template <typename TweenType, typename Target>
std::shared_ptr<TweenType> Bound(std::shared_ptr<TweenType> tween, const Ref<Target>& target) {
    // Called for every tween made here, so no separate setup call is needed before the first one.
    DriveMainTweens();
    // The getters and setters below dereference their Ref without a test of their own; this is
    // where the tween is given one.
    tween->SetTargetAlive([target] { return target.IsAlive(); });
    return tween;
}

} // namespace

Float2 ToFloat2(Engine::Vec2 v) { return {v.x, v.y}; }
Float3 ToFloat3(Engine::Vec3 v) { return {v.x, v.y, v.z}; }
Engine::Vec2 ToVec2(const Float2& v) { return {v.x, v.y}; }
Engine::Vec3 ToVec3(const Float3& v) { return {v.x, v.y, v.z}; }
// Colour channels travel as x = r, y = g, z = b, w = a; ToColor must undo the same order.
Float4 ToFloat4(const Engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
Engine::Color ToColor(const Float4& v) { return {v.x, v.y, v.z, v.w}; }

std::shared_ptr<ValueTween<Float3>> ScaleTo(RectTransform& target, Engine::Vec3 end, float duration) {
    // The lambdas outlive this call, so they hold a copy of the Ref and not the reference
    // parameter.
    Ref<RectTransform> ref(target);
    return Bound(To<Float3>(TweenManager::Main(), [ref] { return ToFloat3(ref->LocalScale()); },
                            [ref](const Float3& v) { ref->SetLocalScale(ToVec3(v)); }, ToFloat3(end), duration),
                 ref);
}

// Uniform scale: an end of 1.5 becomes {1.5, 1.5, 1.5}, replacing any difference between the axes
// by the time it ends.
std::shared_ptr<ValueTween<Float3>> ScaleTo(RectTransform& target, float end, float duration) {
    return ScaleTo(target, Engine::Vec3{end, end, end}, duration);
}

// Works on Position(), while LocalMoveTo works on LocalPosition(); the end must be given in the
// matching space.
std::shared_ptr<ValueTween<Float3>> MoveTo(RectTransform& target, Engine::Vec3 end, float duration) {
    Ref<RectTransform> ref(target);
    return Bound(To<Float3>(TweenManager::Main(), [ref] { return ToFloat3(ref->Position()); },
                            [ref](const Float3& v) { ref->SetPosition(ToVec3(v)); }, ToFloat3(end), duration),
                 ref);
}

std::shared_ptr<ValueTween<Float3>> LocalMoveTo(RectTransform& target, Engine::Vec3 end, float duration) {
    Ref<RectTransform> ref(target);
    return Bound(To<Float3>(TweenManager::Main(), [ref] { return ToFloat3(ref->LocalPosition()); },
                            [ref](const Float3& v) { ref->SetLocalPosition(ToVec3(v)); }, ToFloat3(end), duration),
                 ref);
}

// Two components only, so this tween reads and writes nothing but the anchored position.
std::shared_ptr<ValueTween<Float2>> AnchorPosTo(RectTransform& target, Engine::Vec2 end, float duration) {
    Ref<RectTransform> ref(target);
    return Bound(To<Float2>(TweenManager::Main(), [ref] { return ToFloat2(ref->AnchoredPosition()); },
                            [ref](const Float2& v) { ref->SetAnchoredPosition(ToVec2(v)); }, ToFloat2(end),
                            duration),
                 ref);
}

// Only endEuler.z is used, in degrees; x and y are ignored. The mode decides the way round: from
// 350 to 10, Fast turns forward by 20 to 370, while FastBeyond360 turns back by 340.
std::shared_ptr<RotationTween> RotateTo(RectTransform& target, Engine::Vec3 endEuler, float duration, RotateMode mode) {
    Ref<RectTransform> ref(target);
    return Bound(RotateZ(TweenManager::Main(), [ref] { return ref->Rotation(); },
                         [ref](const float& degrees) { ref->SetRotation(degrees); }, endEuler.z, duration, mode),
                 ref);
}

std::shared_ptr<RotationTween> LocalRotateTo(RectTransform& target, Engine::Vec3 endEuler, float duration,
                                             RotateMode mode) {
    Ref<RectTransform> ref(target);
    return Bound(RotateZ(TweenManager::Main(), [ref] { return ref->LocalRotation(); },
                         [ref](const float& degrees) { ref->SetLocalRotation(degrees); }, endEuler.z, duration, mode),
                 ref);
}

std::shared_ptr<PunchTween> PunchScale(RectTransform& target, Engine::Vec3 punch, float duration, int vibrato,
                                       float elasticity) {
    Ref<RectTransform> ref(target);
    return Bound(Punch(TweenManager::Main(), [ref] { return ToFloat3(ref->LocalScale()); },
                       [ref](const Float3& v) { ref->SetLocalScale(ToVec3(v)); }, ToFloat3(punch), duration, vibrato,
                       elasticity),
                 ref);
}

// Shakes the local position. Duration comes before strength here, unlike in the other functions,
// where the vector comes first.
std::shared_ptr<ShakeTween> ShakePosition(RectTransform& target, float duration, Engine::Vec3 strength, int vibrato,
                                          float randomness, bool snapping, bool fadeOut) {
    Ref<RectTransform> ref(target);
    return Bound(Shake(TweenManager::Main(), [ref] { return ToFloat3(ref->LocalPosition()); },
                       [ref](const Float3& v) { ref->SetLocalPosition(ToVec3(v)); }, duration, ToFloat3(strength),
                       vibrato, randomness, snapping, fadeOut),
                 ref);
}

// The end and the arcs are in the space of Position(), as in MoveTo, so the jump rises along that
// space's y.
std::shared_ptr<JumpTween> JumpTo(RectTransform& target, Engine::Vec3 end, float power, int jumps, float duration,
                                  bool snapping) {
    Ref<RectTransform> ref(target);
    return Bound(Jump(TweenManager::Main(), [ref] { return ToFloat3(ref->Position()); },
                      [ref](const Float3& v) { ref->SetPosition(ToVec3(v)); }, ToFloat3(end), power, jumps, duration,
                      snapping),
                 ref);
}

// Alpha is tweened along with the colour, so this and a FadeTo running on the same graphic both
// write it. To keep the present alpha, pass it in end.
std::shared_ptr<ValueTween<Float4>> ColorTo(UI::Graphic& target, Engine::Color end, float duration) {
    Ref<UI::Graphic> ref(target);
    return Bound(To<Float4>(TweenManager::Main(), [ref] { return ToFloat4(ref->GetColor()); },
                            [ref](const Float4& v) { ref->SetColor(ToColor(v)); }, ToFloat4(end), duration),
                 ref);
}

// Goes through Alpha() and SetAlpha() instead of the whole colour, so a single float is enough.
std::shared_ptr<ValueTween<float>> FadeTo(UI::Graphic& target, float endAlpha, float duration) {
    Ref<UI::Graphic> ref(target);
    return Bound(To<float>(TweenManager::Main(), [ref] { return ref->Alpha(); },
                           [ref](const float& alpha) { ref->SetAlpha(alpha); }, endAlpha, duration),
                 ref);
}

} // namespace Platform::Tween
