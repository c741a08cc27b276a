#pragma once

#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UI::Upgrades {

// One upgrade of the list: its id, icon and price, and the currency of the price (so that the
// button shows a coin or a gem beside it).
class UpgradeViewModel final : public ::Utils::MVVM::ViewModel {
public:
    UpgradeViewModel(std::string id, Platform::UI::SpritePtr icon, std::int32_t price,
                     Orvel::Core::State::Data::Currency currency = Orvel::Core::State::Data::Currency::Gems)
        : _id(std::move(id)), _icon(std::move(icon)), _price(price), _currency(currency) {}

    const std::string& Id() const { return _id; }
    const Platform::UI::SpritePtr& Icon() const { return _icon; }
    std::int32_t Price() const { return _price; }
    Orvel::Core::State::Data::Currency Currency() const { return _currency; }

private:
    std::string _id;
    Platform::UI::SpritePtr _icon;
    std::int32_t _price;
    Orvel::Core::State::Data::Currency _currency;
};

} // namespace UI::Upgrades
