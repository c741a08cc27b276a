/*
 * Answers two questions about one slot: whether it is powered and what level its miner has.
 */
#include "Core/Orvel.Core.Commands/Services/SlotsService.h"

#include "Core/Orvel.Core.State/Data/BoostType.h"

namespace Orvel::Core::Commands::Services {

bool SlotsService::IsPowered(const std::string& playerId, std::int32_t slot) {
    if (_bonusHelper->IsBonusActive(playerId, State::Data::BoostType::PowerAll)) {
        return slot < _playerMinersRepository->Get(playerId)->Miners().Count();
    }
    // Slots count from 0, so with 4 powered slots the slots 0 to 3 pass and 4 does not.
    return slot < _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level())->PoweredSlots();
}

std::int32_t SlotsService::GetMinerLevel(const std::string& playerId, std::int32_t slot) {
    const auto miners = _playerMinersRepository->Get(playerId);
    const auto& id = miners->Miners()[slot];
    if (!id) {
        // Level 0 stands for an empty slot.
        return 0;
    }
    return _minerConfig->Get(_minerRepository->Get(*id)->ConfigId())->Level();
}

} // namespace Orvel::Core::Commands::Services
