#pragma once

#include "Assets/Gameplay/SceneParts.h"

#include "Platform/Engine/GameObject.h"
#include "Scripts/UI/TopPanel/TopPanelSetup.h"

namespace Assets::Gameplay {

// The top panel as the gameplay scene holds it: counters with the shop button, the free-gem,
// relocation and balance fill buttons, and the settings button, which opens the settings panel
// (its child "SettingsPanel", which the scene may move above everything else): the e-mail account
// (the button the panel's setup binds as its settings button), the two links, and a close button.
UI::TopPanel::TopPanelSetup& BuildTopPanel(Platform::Engine::GameObject& parent, const SettingsLinks& links = {});

} // namespace Assets::Gameplay
