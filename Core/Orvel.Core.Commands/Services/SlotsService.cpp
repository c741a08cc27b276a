#include "Core/Orvel.Core.Commands/Services/SlotsService.h"

#include "Core/Orvel.Core.State/Data/BoostType.h"

#include <utility>

namespace Orvel::Core::Commands::Services {

SlotsService::SlotsService(
    std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
    std::shared_ptr<State::Repository::PlayerMinersRepository> playerMinersRepository,
    std::shared_ptr<State::Repository::MinerRepository> minerRepository,
    std::shared_ptr<State::Utils::BonusHelper> bonusHelper,
    std::shared_ptr<State::Config::LocationConfig> locationConfig,
    std::shared_ptr<State::Config::MinerConfig> minerConfig)
    : _playerSlotsRepository(std::move(playerSlotsRepository)),
      _playerMinersRepository(std::move(playerMinersRepository)),
      _minerRepository(std::move(minerRepository)),
      _bonusHelper(std::move(bonusHelper)),
      _locationConfig(std::move(locationConfig)),
      _minerConfig(std::move(minerConfig)) {}

bool SlotsService::IsPowered(const std::string& playerId, std::int32_t slot) {
    if (_bonusHelper->IsBonusActive(playerId, State::Data::BoostType::PowerAll)) {
        return slot < _playerMinersRepository->Get(playerId)->Miners().Count();
    }
    return slot < _locationConfig->GetLocation(_playerSlotsRepository->Get(playerId)->Level())->PoweredSlots();
}

std::int32_t SlotsService::GetMinerLevel(const std::string& playerId, std::int32_t slot) {
    const auto miners = _playerMinersRepository->Get(playerId);
    const auto& id = miners->Miners()[slot];
    if (!id) {
        return 0;
    }
    return _minerConfig->Get(_minerRepository->Get(*id)->ConfigId())->Level();
}

} // namespace Orvel::Core::Commands::Services
