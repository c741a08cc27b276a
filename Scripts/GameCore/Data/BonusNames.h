#pragma once

#include <array>
#include <string_view>

namespace GameCore::Data {

// The ids of the flying bonuses, shared by the action proxy and the flying-bonus screen.
struct BonusNames {
    static constexpr std::string_view Chip = "chip";
    static constexpr std::string_view Flash = "flash";
    static constexpr std::string_view Miners = "miners";
    static constexpr std::string_view Power = "power";
    static constexpr std::string_view Wallet = "wallet";
    static constexpr std::array<std::string_view, 5> All{Chip, Flash, Miners, Power, Wallet};
};

} // namespace GameCore::Data
