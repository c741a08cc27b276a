#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"

#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"

namespace Orvel::Core::State::Services::Validation {

std::shared_ptr<Config::MinerShopConfigItem> PlayerShopStateValidator::ShopEntry(std::int32_t level) const {
    return _minerShopConfig->Get(_minerConfig->GetMiner(level));
}

bool PlayerShopStateValidator::CheckLevel(const std::string& playerId, std::int32_t level, bool exact) const {
    std::int32_t reached = _playerMinersRepository->Get(playerId)->MaxLevelAchieved();
    return exact ? reached == level : reached >= level;
}

bool PlayerShopStateValidator::CanBuyForMoney(const std::string& playerId, std::int32_t level) const {
    if (!_randomSlotService->HasEmptySlot(playerId) || !CheckLevel(playerId, ShopEntry(level)->UnlockLevel(), false)) {
        return false;
    }
    auto item = _minerConfig->Get(_minerConfig->GetMiner(level));
    double price = Utils::MinerShopHelper::PriceAfter(*item, _playerShopRepository->Get(playerId)->GetBoughtCount(level));
    return _playerStateValidator->HaveEnoughMoney(playerId, price);
}

bool PlayerShopStateValidator::CanBuyForAds(const std::string& playerId, std::int32_t level) const {
    return _randomSlotService->HasEmptySlot(playerId) && CheckLevel(playerId, ShopEntry(level)->UnlockLevelAds(), true);
}

bool PlayerShopStateValidator::CanBuyForGems(const std::string& playerId, std::int32_t level) const {
    if (!_randomSlotService->HasEmptySlot(playerId) || !CheckLevel(playerId, ShopEntry(level)->UnlockLevelGems(), true)) {
        return false;
    }
    return _playerStateValidator->HaveEnoughGems(playerId, _minerConfig->Get(_minerConfig->GetMiner(level))->PriceInGems());
}

} // namespace Orvel::Core::State::Services::Validation
