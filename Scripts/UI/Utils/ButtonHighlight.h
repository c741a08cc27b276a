#pragma once

#include "Platform/Engine/Behaviour.h"

namespace UI::Utils {

// Shows or hides the image on its own object through its alpha (red, green and blue kept). It
// counts as shown from creation, whatever alpha the image has.
class ButtonHighlight final : public Platform::Engine::Behaviour {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { _isOn = isOn; }

    void Construct();
    void TurnOn();
    void TurnOff();

private:
    void SetAlpha(float alpha);

    bool _isOn = true;
};

} // namespace UI::Utils
