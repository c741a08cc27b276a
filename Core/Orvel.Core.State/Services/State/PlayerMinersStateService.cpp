/*
 * Edits the stored field record of a player in place: miner ids on slots, the usable size and the
 * best level reached. Methods that take a slot number pass it through CheckSlot before touching
 * the record. No events are raised here, so callers announce changes themselves, helped by the
 * returned flag or slot number.
 */
#include "Core/Orvel.Core.State/Services/State/PlayerMinersStateService.h"

#include <stdexcept>

namespace Orvel::Core::State::Services::State {

void PlayerMinersStateService::CheckSlot(std::int32_t slot) {
    if (slot < 0 || slot >= Data::PlayerMiners::SlotCount) {
        throw std::out_of_range("Slot " + std::to_string(slot) + " is outside the field's slots 0 to 63");
    }
}

bool PlayerMinersStateService::SetMaxLevelAchieved(const std::string& playerId, std::int32_t level) {
    auto miners = _playerMinersRepository->Get(playerId);
    // The best level only rises: with 7 stored, 7 or 5 returns false and 8 is stored.
    if (level <= miners->MaxLevelAchieved()) {
        return false;
    }
    miners->SetMaxLevelAchieved(level);
    return true;
}

void PlayerMinersStateService::Resize(const std::string& playerId, std::int32_t size) {
    _playerMinersRepository->Get(playerId)->SetSize(size);
}

void PlayerMinersStateService::SetMiner(const std::string& playerId, const std::string& minerId, std::int32_t slot) {
    CheckSlot(slot);
    _playerMinersRepository->Get(playerId)->Miners()[slot] = minerId;
}

std::int32_t PlayerMinersStateService::RemoveMiner(const std::string& playerId, const std::string& minerId) {
    auto miners = _playerMinersRepository->Get(playerId);
    Common::Utils::Inventory& slots = miners->Miners();
    // The search covers the whole inventory, not just the usable size, so a miner left beyond a
    // reduced size is still found.
    for (std::int32_t slot = 0; slot < slots.Count(); ++slot) {
        // An empty slot never equals an id, even an empty string, because an optional without a
        // value differs from any string.
        if (slots[slot] == minerId) {
            slots[slot].reset();
            return slot;
        }
    }
    throw std::invalid_argument("Miner " + minerId + " is not on the field");
}

void PlayerMinersStateService::RemoveMiner(const std::string& playerId, std::int32_t slot) {
    CheckSlot(slot);
    _playerMinersRepository->Get(playerId)->Miners()[slot].reset();
}

void PlayerMinersStateService::SwapMiners(const std::string& playerId, std::int32_t slot1, std::int32_t slot2) {
    // Both numbers are checked before the swap, so a bad second slot leaves the first untouched.
    CheckSlot(slot1);
    CheckSlot(slot2);
    _playerMinersRepository->Get(playerId)->Miners().Swap(slot1, slot2);
}

} // namespace Orvel::Core::State::Services::State
