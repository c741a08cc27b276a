#pragma once

#include "Platform/Engine/GameObject.h"
#include "Scripts/Configs/AssetSets.h"
#include "Scripts/UI/Popups/EmailPopup.h"
#include "Scripts/UI/Popups/MinerRoulettePopup.h"
#include "Scripts/UI/Popups/NewMinerPopup.h"
#include "Scripts/UI/Popups/RelocationPopup.h"
#include "Scripts/UI/Popups/WheelPopup.h"

namespace Assets::Scenes::Popups {

// The "Gameplay" scene's popups with rules of their own, as the scene editor authors them: each
// builder adds the popup's object, inactive, under the parent and returns the popup behaviour.

// The next location's picture, name and figures, the relocate button and "button-close".
UI::Popups::RelocationPopup& BuildRelocationPopup(Platform::Engine::GameObject& parent);
// The two launched miners, the new miner's picture and figures, and the closing button.
UI::Popups::NewMinerPopup& BuildNewMinerPopup(Platform::Engine::GameObject& parent);
// A strip of cells behind a frame that marks the winning cell.
UI::Popups::MinerRoulettePopup& BuildMinerRoulettePopup(Platform::Engine::GameObject& parent);
// The wheel under a pointer at the top, one sector per prize of the set (a prize's icon and
// description in its sector, laid out so that the turn to its position ends with it under the
// pointer), the two spin buttons and "button-close".
UI::Popups::WheelPopup& BuildWheelPopup(Platform::Engine::GameObject& parent, const Configs::SetOfWheelRewards& prizes);
// The registration (two steps), login and logged-in views and the close button.
UI::Popups::EmailPopup& BuildEmailPopup(Platform::Engine::GameObject& parent);

} // namespace Assets::Scenes::Popups
