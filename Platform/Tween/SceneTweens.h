#pragma once

#include <memory>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Vector.h"
#include "Platform/UI/Graphic.h"
#include "Platform/Tween/Tweens.h"

// Tweens of scene objects, on the main manager, which the current runtime drives at its tween
// phase from the first such tween on (see TweenFrameHook.h). Each tween stops touching its object
// once the object is destroyed (it is then killed); link it with SetLink to end it with another
// object. Tweens keep running while their object is inactive.
namespace Platform::Tween {

// Local scale.
std::shared_ptr<ValueTween<Float3>> ScaleTo(Engine::RectTransform& target, Engine::Vec3 end, float duration);
std::shared_ptr<ValueTween<Float3>> ScaleTo(Engine::RectTransform& target, float end, float duration);
// World position of the pivot.
std::shared_ptr<ValueTween<Float3>> MoveTo(Engine::RectTransform& target, Engine::Vec3 end, float duration);
// Position in the parent's space.
std::shared_ptr<ValueTween<Float3>> LocalMoveTo(Engine::RectTransform& target, Engine::Vec3 end, float duration);
// Anchored position (x, y).
std::shared_ptr<ValueTween<Float2>> AnchorPosTo(Engine::RectTransform& target, Engine::Vec2 end, float duration);
// World and local rotation about z, in degrees; only the z of an Euler-angles target counts.
std::shared_ptr<RotationTween> RotateTo(Engine::RectTransform& target, Engine::Vec3 endEuler, float duration,
                                        RotateMode mode = RotateMode::Fast);
std::shared_ptr<RotationTween> LocalRotateTo(Engine::RectTransform& target, Engine::Vec3 endEuler, float duration,
                                             RotateMode mode = RotateMode::Fast);

std::shared_ptr<PunchTween> PunchScale(Engine::RectTransform& target, Engine::Vec3 punch, float duration,
                                       int vibrato = 10, float elasticity = 1.0f);
// Shakes the local position (so a moving parent carries the shaking child along).
std::shared_ptr<ShakeTween> ShakePosition(Engine::RectTransform& target, float duration, Engine::Vec3 strength,
                                          int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                          bool fadeOut = true);
// Jumps the world position to the end.
std::shared_ptr<JumpTween> JumpTo(Engine::RectTransform& target, Engine::Vec3 end, float power, int jumps,
                                  float duration, bool snapping = false);

// Colour (all four channels) and alpha alone of an image, a raw image or a text.
std::shared_ptr<ValueTween<Float4>> ColorTo(UI::Graphic& target, Engine::Color end, float duration);
std::shared_ptr<ValueTween<float>> FadeTo(UI::Graphic& target, float endAlpha, float duration);

Float2 ToFloat2(Engine::Vec2 v);
Float3 ToFloat3(Engine::Vec3 v);
Engine::Vec2 ToVec2(const Float2& v);
Engine::Vec3 ToVec3(const Float3& v);
Float4 ToFloat4(const Engine::Color& c);
Engine::Color ToColor(const Float4& v);

} // namespace Platform::Tween
