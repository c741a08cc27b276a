/*
 * Carries the fixed data of one upgrade item to its view; nothing can change after construction,
 * so it offers plain getters and no observable properties.
 */
#pragma once

#include "Platform/UI/Sprite.h"
#include "Scripts/Utils/MVVM/ViewModel.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UI::Upgrades {

// One upgrade of the list: its id, icon and price.
class UpgradeViewModel final : public ::Utils::MVVM::ViewModel {
public:
    // Takes the id and icon by value and moves them in, which spares a copy for temporaries.
    UpgradeViewModel(std::string id, Platform::UI::SpritePtr icon, std::int32_t price)
        : _id(std::move(id)), _icon(std::move(icon)), _price(price) {}

    const std::string& Id() const { return _id; }
    const Platform::UI::SpritePtr& Icon() const { return _icon; }
    std::int32_t Price() const { return _price; }

private:
    std::string _id;
    Platform::UI::SpritePtr _icon;
    std::int32_t _price;
};

} // namespace UI::Upgrades
