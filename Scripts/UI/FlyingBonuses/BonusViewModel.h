#pragma once

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

#include <utility>

namespace UI::FlyingBonuses {

// One flying bonus on screen: the icon it spins with.
class BonusViewModel final : public ::Utils::MVVM::ViewModel {
public:
    explicit BonusViewModel(Platform::UI::SpritePtr icon) : _icon(std::move(icon)) {}

    const Platform::UI::SpritePtr& Icon() const { return _icon; }

private:
    Platform::UI::SpritePtr _icon;
};

} // namespace UI::FlyingBonuses
