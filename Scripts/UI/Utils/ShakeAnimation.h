#pragma once

#include <memory>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Tween/ShakeTween.h"
#include "Platform/UI/Image.h"

namespace UI::Utils {

// An endless position shake of an image (a miner on a powered slot); at most one runs at a time
// and it ends with this behaviour's object.
class ShakeAnimation : public Platform::Engine::Behaviour {
public:
    const Platform::Engine::Ref<Platform::UI::Image>& ImageToShake() const { return _imageToShake; }
    void SetImageToShake(Platform::Engine::Ref<Platform::UI::Image> image) { _imageToShake = std::move(image); }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { _isOn = isOn; }

    void StartShaking();
    // Ends the shake at once, without completing it, and puts the image back where it rested.
    void StopShaking();

    const std::shared_ptr<Platform::Tween::ShakeTween>& RunningShake() const { return _tween; }

private:
    Platform::Engine::Ref<Platform::UI::Image> _imageToShake;
    std::shared_ptr<Platform::Tween::ShakeTween> _tween;
    bool _isOn = false;
    Platform::Engine::Vec3 _restPosition{};
};

} // namespace UI::Utils
