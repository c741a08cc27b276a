/*
 * Hands the links stored in the component's public fields to the platform's URL opener.
 */
#include "Scripts/UI/Utils/SettingsButton.h"

#include "Platform/Application/Application.h"

namespace UI::Utils {

void SettingsButton::OpenTG() const {
    Platform::Application::OpenUrl(TGlink);
}

void SettingsButton::OpenVossa() const {
    Platform::Application::OpenUrl(VossaLink);
}

} // namespace UI::Utils
