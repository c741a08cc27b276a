/*
 * Switches the image's alpha between 0 and 1 and remembers the state, so repeated calls do no
 * work.
 */
#include "Scripts/UI/Utils/ButtonHighlight.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Image.h"

namespace UI::Utils {

// Takes effect because the flag starts as true; starting as false, the image would keep its alpha.
void ButtonHighlight::Construct() {
    TurnOff();
}

void ButtonHighlight::TurnOn() {
    if (!_isOn) {
        SetAlpha(1.0f);
        _isOn = true;
    }
}

void ButtonHighlight::TurnOff() {
    if (_isOn) {
        SetAlpha(0.0f);
        _isOn = false;
    }
}

void ButtonHighlight::SetAlpha(float alpha) {
    // Without an image nothing is drawn differently, yet the callers still update the flag.
    if (auto* image = GetGameObject().GetComponent<Platform::UI::Image>(); image != nullptr) {
        image->SetColor(image->GetColor().WithAlpha(alpha));
    }
}

} // namespace UI::Utils
