#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Template.h"
#include "Scripts/UI/Missions/MissionView.h"
#include "Scripts/UI/Missions/MissionsPanelSetup.h"
#include "Scripts/UI/Referral/ReferralPanelSetup.h"
#include "Scripts/UI/Shop/ShopPanelSetup.h"
#include "Scripts/UI/Shop/ShopPurchaseView.h"
#include "Scripts/UI/Upgrades/UpgradeView.h"
#include "Scripts/UI/Upgrades/UpgradesPanelSetup.h"

#include <string>

namespace Assets::Gameplay {

// The items of the tab screens. An upgrade's buy button shows its price beside a coin or a gem,
// or, for an advertisement, a video mark and "Watch".
Platform::Engine::Template<UI::Upgrades::UpgradeView> UpgradeItemTemplate(const std::string& name, bool forAds);
// The bar of a mission item is 400 wide when full.
Platform::Engine::Template<UI::Missions::MissionView> MissionItemTemplate();
Platform::Engine::Template<UI::Shop::ShopPurchaseView> ShopPurchaseItemTemplate();

// The four tab screens, each a full screen under the parent.
UI::Upgrades::UpgradesPanelSetup& BuildUpgradesTab(Platform::Engine::GameObject& parent);
UI::Missions::MissionsPanelSetup& BuildMissionsTab(Platform::Engine::GameObject& parent);
UI::Shop::ShopPanelSetup& BuildShopTab(Platform::Engine::GameObject& parent, std::string terms, std::string privacyPolicy);
UI::Referral::ReferralPanelSetup& BuildReferralTab(Platform::Engine::GameObject& parent);

} // namespace Assets::Gameplay
