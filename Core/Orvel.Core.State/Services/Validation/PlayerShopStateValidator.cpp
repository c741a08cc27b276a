/*
 * Decides whether a miner can be bought for money, ads or gems. Each purchase test looks up the
 * level's offer, then checks for an empty slot, the unlock level and, for money and gems, the
 * balance. Nothing is bought or counted here.
 */
#include "Core/Orvel.Core.State/Services/Validation/PlayerShopStateValidator.h"

#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"

namespace Orvel::Core::State::Services::Validation {

PlayerShopStateValidator::Offer PlayerShopStateValidator::OfferOf(std::int32_t level) const {
    // The shop table is keyed by miner id, not by level, so the level is first turned into an id
    // that serves both lookups.
    const std::string& minerId = _minerConfig->GetMiner(level);
    return {_minerShopConfig->Get(minerId), _minerConfig->Get(minerId)};
}

bool PlayerShopStateValidator::CheckLevel(const std::string& playerId, std::int32_t level, bool exact) const {
    std::int32_t reached = _playerMinersRepository->Get(playerId)->MaxLevelAchieved();
    // With level 5 and a highest level of 7, the exact test fails and the other passes, so the ads
    // and gems offers close again once the player moves past their level.
    return exact ? reached == level : reached >= level;
}

bool PlayerShopStateValidator::CanBuyForMoney(const std::string& playerId, std::int32_t level) const {
    Offer offer = OfferOf(level);
    if (!_randomSlotService->HasEmptySlot(playerId) || !CheckLevel(playerId, offer.entry->UnlockLevel(), false)) {
        return false;
    }
    // The count does not include the purchase being tested, so a first purchase is tested against
    // the plain Price.
    std::int32_t bought = _playerShopRepository->Get(playerId)->GetBoughtCount(level);
    return _playerStateValidator->HaveEnoughMoney(playerId, Utils::MinerShopHelper::PriceAfter(*offer.item, bought));
}

bool PlayerShopStateValidator::CanBuyForAds(const std::string& playerId, std::int32_t level) const {
    Offer offer = OfferOf(level);
    return _randomSlotService->HasEmptySlot(playerId) && CheckLevel(playerId, offer.entry->UnlockLevelAds(), true);
}

bool PlayerShopStateValidator::CanBuyForGems(const std::string& playerId, std::int32_t level) const {
    Offer offer = OfferOf(level);
    if (!_randomSlotService->HasEmptySlot(playerId) || !CheckLevel(playerId, offer.entry->UnlockLevelGems(), true)) {
        return false;
    }
    return _playerStateValidator->HaveEnoughGems(playerId, offer.item->PriceInGems());
}

} // namespace Orvel::Core::State::Services::Validation
