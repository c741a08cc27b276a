#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Scripts/UI/Popups/AlertPopup.h"
#include "Scripts/UI/Popups/NoInternetPopup.h"
#include "Scripts/UI/Popups/PreloaderPopupSystemSetup.h"

namespace Assets::Scenes::Popups {

// The popups' layouts as the scene editor authors them: each builder adds the popup's object,
// inactive, under the parent, with its widgets, and returns the popup behaviour.

// A text above one button with its label.
UI::Popups::AlertPopup& BuildAlertPopup(Platform::Engine::GameObject& parent);
// A fixed localized message ("text-no-internet") and the "button-reconnect" button.
UI::Popups::NoInternetPopup& BuildNoInternetPopup(Platform::Engine::GameObject& parent);

// The preloader's presenter on a root of its own, "Popups" as in the gameplay scene, drawn above
// the scene's other roots, with the alert and no-internet popups as its children. The presenter
// receives its AlertConnector from the scene's container when the scene loads.
UI::Popups::PreloaderPopupSystemSetup& BuildPreloaderPopupSystem(Platform::Engine::Scene& scene);

} // namespace Assets::Scenes::Popups
