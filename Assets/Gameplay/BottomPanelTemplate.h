#pragma once

#include "Assets/Gameplay/SceneParts.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/UI/BottomPanel/BottomPanelSetup.h"

namespace Assets::Gameplay {

// The bottom panel as the gameplay scene holds it: the shop, upgrades, missions and referral tab
// buttons, the blue box with its fill, and the area of the social block and the trash can.
UI::BottomPanel::BottomPanelSetup& BuildBottomPanel(Platform::Engine::GameObject& parent,
                                                    Platform::UI::SpritePtr trashNormal = nullptr,
                                                    Platform::UI::SpritePtr trashHighlighted = nullptr,
                                                    const SettingsLinks& links = {});

} // namespace Assets::Gameplay
