#pragma once

#include <string_view>

namespace GameCore::Data {

// The ids of the flying bonuses, shared by the action proxy and the flying-bonus screen.
struct BonusNames {
    static constexpr std::string_view Chip = "chip";
    static constexpr std::string_view Flash = "flash";
    static constexpr std::string_view Miners = "miners";
    static constexpr std::string_view Power = "power";
    static constexpr std::string_view Wallet = "wallet";
};

} // namespace GameCore::Data
