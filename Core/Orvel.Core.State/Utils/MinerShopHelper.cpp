/*
 * Prices the next purchase of a miner from its base price and the number already bought at its
 * level.
 */
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"

#include <cmath>

namespace Orvel::Core::State::Utils {

double MinerShopHelper::GetMinerPrice(const std::string& playerId, const std::string& minerConfig) const {
    auto item = _minerConfig->Get(minerConfig);
    std::int32_t count = _playerShopRepository->Get(playerId)->GetBoughtCount(item->Level());
    return PriceAfter(*item, count);
}

double MinerShopHelper::PriceAfter(const Config::MinerConfigItem& item, std::int32_t boughtCount) {
    if (boughtCount <= 0) {
        return item.Price();
    }
    // Price 100 and multiplier 1.5 after two purchases give 100 * 2.25 = 225.
    return item.Price() * std::pow(static_cast<double>(item.PriceMultiplier()), static_cast<double>(boughtCount));
}

} // namespace Orvel::Core::State::Utils
