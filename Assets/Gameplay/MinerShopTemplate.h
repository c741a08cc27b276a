#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Template.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/UI/MinerShop/MinerShopPanelSetup.h"
#include "Scripts/UI/MinerShop/MinerShopView.h"

namespace Assets::Gameplay {

// The six backgrounds of an offer: normal and pressed, per currency.
struct MinerShopSkins {
    Platform::UI::SpritePtr moneyNormal;
    Platform::UI::SpritePtr moneyPressed;
    Platform::UI::SpritePtr adsNormal;
    Platform::UI::SpritePtr adsPressed;
    Platform::UI::SpritePtr gemsNormal;
    Platform::UI::SpritePtr gemsPressed;
};

// The offers on the art's buttons: gold for coins, red for advertisements, blue for gems, grey
// while pressed.
MinerShopSkins ArtMinerShopSkins();

// One offer of the strip: background button, currency marks, icon, level and price.
Platform::Engine::Template<UI::MinerShop::MinerShopView> MinerShopItemTemplate(MinerShopSkins skins);

// The strip of the main screen with its placeholder; the items are made from the template above.
UI::MinerShop::MinerShopPanelSetup& BuildMinerShopStrip(Platform::Engine::GameObject& parent, MinerShopSkins skins = ArtMinerShopSkins());

} // namespace Assets::Gameplay
