#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Template.h"
#include "Scripts/UI/FlyingBonuses/BonusView.h"
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"
#include "Scripts/UI/FlyingBonuses/MoneyBonusRewardView.h"

namespace Assets::Gameplay {

// A flying bonus: a round icon that catches the press.
Platform::Engine::Template<UI::FlyingBonuses::BonusView> MakeFlyingBonusTemplate();
// The amount a money bonus paid, in large gold figures.
Platform::Engine::Template<UI::FlyingBonuses::MoneyBonusRewardView> MakeMoneyBonusRewardTemplate();

// The world heights, in reference pixels, between which the bonuses fly.
struct FlyingBonusBand {
    float minY = 0.0f;
    float maxY = 0.0f;
};

// Fills the flying-bonus layer (an object stretched over the screen, above the field and below
// the popups): the container of the bonuses and rewards, the two edge markers and the setup.
UI::FlyingBonuses::FlyingBonusesSetup& BuildFlyingBonuses(Platform::Engine::GameObject& layer,
                                                          FlyingBonusBand band);

} // namespace Assets::Gameplay
