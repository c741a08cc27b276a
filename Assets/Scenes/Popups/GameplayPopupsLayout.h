#pragma once

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Scripts/Configs/AssetSets.h"
#include "Scripts/UI/Popups/BalancePopup.h"
#include "Scripts/UI/Popups/BonusPopup.h"
#include "Scripts/UI/Popups/GiftPopup.h"
#include "Scripts/UI/Popups/OfflineIncomePopup.h"
#include "Scripts/UI/Popups/PopupSystemSetup.h"
#include "Scripts/UI/Popups/RouletteWinPopup.h"
#include "Scripts/UI/Popups/WheelRewardPopup.h"

namespace Assets::Scenes::Popups {

// The "Gameplay" scene's message and reward popups as the scene editor authors them: each builder
// adds the popup's object, inactive, under the parent and returns the popup behaviour. Static
// labels are localized texts.

// "text-gift" above the gem count and the "button-take" button.
UI::Popups::GiftPopup& BuildGiftPopup(Platform::Engine::GameObject& parent);
// One flying bonus's offer ("text-bonus-" + the bonus id) with "button-accept" and "button-close".
UI::Popups::BonusPopup& BuildBonusPopup(Platform::Engine::GameObject& parent, const std::string& bonusId);
// "text-balance" above the gem count, with "button-withdraw" and "button-close".
UI::Popups::BalancePopup& BuildBalancePopup(Platform::Engine::GameObject& parent);
// "text-offline-income" above the income, the multiplied income on the "button-multiply" button
// and the "button-take-value" button that takes it plain.
UI::Popups::OfflineIncomePopup& BuildOfflineIncomePopup(Platform::Engine::GameObject& parent);
// The won miner's icon and level, with "button-close".
UI::Popups::RouletteWinPopup& BuildRouletteWinPopup(Platform::Engine::GameObject& parent);
// The prize's icon and description, with "button-close".
UI::Popups::WheelRewardPopup& BuildWheelRewardPopup(Platform::Engine::GameObject& parent);

// The five tab screens the presenter switches, and what it hides while a popup is on screen.
struct GameplayScreens {
    Platform::Engine::GameObject& container;
    Platform::Engine::GameObject& main;
    Platform::Engine::GameObject& shop;
    Platform::Engine::GameObject& upgrades;
    Platform::Engine::GameObject& missions;
    Platform::Engine::GameObject& referral;
};

// The presenter on an object named "Popups", stretched over the parent, with every popup of the
// scene as its children, each named after its class (the four bonus offers "BonusPopup-" and
// their bonus id). The presenter receives its connectors from the scene's container.
// The wheel's sectors show the prizes of the set.
UI::Popups::PopupSystemSetup& BuildGameplayPopupSystem(Platform::Engine::GameObject& parent,
                                                       const GameplayScreens& screens,
                                                       const Configs::SetOfWheelRewards& wheelPrizes);

} // namespace Assets::Scenes::Popups
