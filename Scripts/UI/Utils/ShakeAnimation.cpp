/*
 * Starts and stops a looping shake, remembering the image's local position from before the tween
 * so that stopping can restore it.
 */
#include "Scripts/UI/Utils/ShakeAnimation.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/SceneTweens.h"

namespace UI::Utils {

void ShakeAnimation::StartShaking() {
    // A second start would record an already displaced position as the rest position.
    if (_isOn) {
        return;
    }
    _restPosition = _imageToShake->Rect().LocalPosition();
    auto shake = Platform::Tween::ShakePosition(_imageToShake->Rect(), 0.5f, Platform::Engine::Vec3{20.0f, 10.0f, 0.0f},
                                                10, 90.0f, false, true);
    shake->SetEase(Platform::Tween::Ease::Linear);
    shake->SetLoops(2147483647);
    shake->SetLink(Platform::Tween::Link(GetGameObject().SelfRef()));
    _tween = std::move(shake);
    _isOn = true;
}

void ShakeAnimation::StopShaking() {
    _isOn = false;
    // Tests the tween, not _isOn, because SetIsOn can change the flag without touching the tween.
    if (_tween != nullptr) {
        _tween->Kill(false);
        _tween.reset();
        // Killed mid-cycle, the shake would leave the image off its place.
        if (Platform::UI::Image* image = _imageToShake.Get(); image != nullptr) {
            image->Rect().SetLocalPosition(_restPosition);
        }
    }
}

} // namespace UI::Utils
