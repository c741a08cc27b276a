#pragma once

#include "Platform/Engine/GameObject.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"

namespace Assets::Gameplay {

// The top panel as the gameplay scene holds it: counters with the shop button, the free-gem,
// relocation and balance fill buttons, and the settings button.
UI::TopPanel::TopPanelSetup& BuildTopPanel(Platform::Engine::GameObject& parent);

} // namespace Assets::Gameplay
