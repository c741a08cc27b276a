/*
 * Works out how many leading slots of the field a player may use and answers questions about that
 * prefix: its contents, whether it has a gap, and a random gap. The three queries start from
 * UsableSlotCount, so they agree on the limit, and miners beyond it are ignored. Nothing here
 * changes the field.
 */
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"

#include "Core/Common.Utils/ListExtensions.h"

namespace Orvel::Core::State::Services {

std::int32_t RandomSlotService::UsableSlotCount(const std::string& player) const {
    std::int64_t count = _playerMinersRepository->Get(player)->Size();
    if (_bonusHelper->IsBonusActive(player, Data::BoostType::Slots)) {
        // Size 20 with Width 4 gives 24 slots; Size 62 with the same Width gives 66, which the
        // return below cuts to 64.
        count += _locationConfig->GetLocation(_playerSlotsRepository->Get(player)->Level())->Width();
    }
    if (count <= 0) {
        return 0;
    }
    return count > Data::PlayerMiners::SlotCount ? Data::PlayerMiners::SlotCount : static_cast<std::int32_t>(count);
}

std::vector<std::optional<std::string>> RandomSlotService::GetSlots(const std::string& player) const {
    std::int32_t count = UsableSlotCount(player);
    const Common::Utils::Inventory& slots = _playerMinersRepository->Get(player)->Miners();
    std::vector<std::optional<std::string>> usable;
    usable.reserve(static_cast<std::size_t>(count));
    for (std::int32_t slot = 0; slot < count; ++slot) {
        // Each entry is copied, so the caller's list does not follow later changes to the field.
        usable.push_back(slots[slot]);
    }
    return usable;
}

bool RandomSlotService::HasEmptySlot(const std::string& player) const {
    std::int32_t count = UsableSlotCount(player);
    const Common::Utils::Inventory& slots = _playerMinersRepository->Get(player)->Miners();
    for (std::int32_t slot = 0; slot < count; ++slot) {
        if (!slots[slot].has_value()) {
            return true;
        }
    }
    return false;
}

std::optional<std::int32_t> RandomSlotService::GetRandomSlot(const std::string& player) const {
    std::int32_t count = UsableSlotCount(player);
    const Common::Utils::Inventory& slots = _playerMinersRepository->Get(player)->Miners();
    // Slot numbers are gathered before drawing so that each gap is equally likely: with slots 0
    // and 2 of 4 filled, the draw is between 1 and 3.
    std::vector<std::int32_t> empty;
    for (std::int32_t slot = 0; slot < count; ++slot) {
        if (!slots[slot].has_value()) {
            empty.push_back(slot);
        }
    }
    // This must come before Random, which fails on an empty list.
    if (empty.empty()) {
        return std::nullopt;
    }
    return Common::Utils::ListExtensions::Random(empty);
}

} // namespace Orvel::Core::State::Services
