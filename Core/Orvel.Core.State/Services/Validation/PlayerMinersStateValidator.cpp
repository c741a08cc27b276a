/*
 * Tests moves on the miner field without changing it. Swap and merge both build on
 * IsAvailableSlot, which combines the fixed slot range with the player's field size and Slots
 * bonus; merge then compares the two miners and the location's level cap. Removal checks only the
 * fixed range and the slot's content.
 */
#include "Core/Orvel.Core.State/Services/Validation/PlayerMinersStateValidator.h"

namespace Orvel::Core::State::Services::Validation {

bool PlayerMinersStateValidator::IsAvailableSlot(const std::string& playerId, std::int32_t slot) const {
    auto miners = _playerMinersRepository->Get(playerId);
    if (slot < 0 || slot >= Data::PlayerMiners::SlotCount) {
        return false;
    }
    // Held in 64 bits so that Size plus Width cannot overflow. With a Size of 12 and a Width of 4,
    // slots 0 to 11 are available, and 0 to 15 under the bonus.
    std::int64_t extra = 0;
    if (_bonusHelper->IsBonusActive(playerId, Data::BoostType::Slots)) {
        extra = _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level())->Width();
    }
    return slot < static_cast<std::int64_t>(miners->Size()) + extra;
}

bool PlayerMinersStateValidator::CanSwap(const std::string& playerId, std::int32_t slot1, std::int32_t slot2) const {
    return slot1 != slot2 && IsAvailableSlot(playerId, slot1) && IsAvailableSlot(playerId, slot2);
}

bool PlayerMinersStateValidator::CanMerge(const std::string& playerId, std::int32_t slot1, std::int32_t slot2) const {
    if (slot1 == slot2 || !IsAvailableSlot(playerId, slot1) || !IsAvailableSlot(playerId, slot2)) {
        return false;
    }
    // Both slots have passed the range test by now, so the indexing stays within 0..63; empty
    // slots must be ruled out before their ids are dereferenced.
    const Common::Utils::Inventory& slots = _playerMinersRepository->Get(playerId)->Miners();
    if (!slots[slot1].has_value() || !slots[slot2].has_value()) {
        return false;
    }
    auto first = _minerRepository->Get(*slots[slot1]);
    auto second = _minerRepository->Get(*slots[slot2]);
    if (first->ConfigId() != second->ConfigId()) {
        return false;
    }
    std::int32_t level = _minerConfig->Get(first->ConfigId())->Level();
    std::int32_t maxMinerLevel =
        _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level())->MaxMinerLevel();
    // A miner already at the cap cannot merge: with a cap of 10, level 9 passes and 10 fails.
    return level < maxMinerLevel;
}

bool PlayerMinersStateValidator::CanRemove(const std::string& playerId, std::int32_t slot) const {
    auto miners = _playerMinersRepository->Get(playerId);
    if (slot < 0 || slot >= Data::PlayerMiners::SlotCount) {
        return false;
    }
    return miners->Miners()[slot].has_value();
}

} // namespace Orvel::Core::State::Services::Validation
