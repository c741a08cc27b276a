#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class SlotsService {
public:
    bool IsPowered(const std::string& playerId, std::int32_t slot);
    std::int32_t GetMinerLevel(const std::string& playerId, std::int32_t slot);

    using Dependencies = Common::DI::Inject<
        State::Repository::PlayerSlotsRepository,
        State::Repository::PlayerMinersRepository,
        State::Repository::MinerRepository,
        State::Utils::BonusHelper,
        State::Config::LocationConfig,
        State::Config::MinerConfig>;
    SlotsService(std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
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

private:
    std::shared_ptr<State::Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<State::Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<State::Repository::MinerRepository> _minerRepository;
    std::shared_ptr<State::Utils::BonusHelper> _bonusHelper;
    std::shared_ptr<State::Config::LocationConfig> _locationConfig;
    std::shared_ptr<State::Config::MinerConfig> _minerConfig;
};

} // namespace Orvel::Core::Commands::Services
