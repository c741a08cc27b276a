#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class IncomeService {
public:
    double CalculateIncome(const std::string& playerId, std::int64_t from, std::int64_t to);
    double CalculateIncomeLimited(const std::string& playerId, std::int64_t from, std::int64_t to);

    using Dependencies = Common::DI::Inject<
        State::Repository::PlayerSlotsRepository,
        State::Repository::PlayerMinersRepository,
        State::Repository::MinerRepository,
        State::Config::LocationConfig,
        State::Config::MinerConfig,
        State::Utils::BonusHelper,
        State::Config::GameConfig>;
    IncomeService(std::shared_ptr<State::Repository::PlayerSlotsRepository> playerSlotsRepository,
                  std::shared_ptr<State::Repository::PlayerMinersRepository> playerMinersRepository,
                  std::shared_ptr<State::Repository::MinerRepository> minerRepository,
                  std::shared_ptr<State::Config::LocationConfig> locationConfig,
                  std::shared_ptr<State::Config::MinerConfig> minerConfig,
                  std::shared_ptr<State::Utils::BonusHelper> bonusHelper,
                  std::shared_ptr<State::Config::GameConfig> gameConfig)
        : _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerMinersRepository(std::move(playerMinersRepository)),
          _minerRepository(std::move(minerRepository)),
          _locationConfig(std::move(locationConfig)),
          _minerConfig(std::move(minerConfig)),
          _bonusHelper(std::move(bonusHelper)),
          _gameConfig(std::move(gameConfig)) {}

private:
    double MoneyPerSecond(std::int32_t slot, const std::string& minerId);

    std::shared_ptr<State::Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<State::Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<State::Repository::MinerRepository> _minerRepository;
    std::shared_ptr<State::Config::LocationConfig> _locationConfig;
    std::shared_ptr<State::Config::MinerConfig> _minerConfig;
    std::shared_ptr<State::Utils::BonusHelper> _bonusHelper;
    std::shared_ptr<State::Config::GameConfig> _gameConfig;

    // The earning of the miner last seen on each slot. A miner id always names the same record
    // and a record never changes its kind, so a remembered rate never goes stale; it spares the
    // two table lookups per slot that would otherwise run every frame.
    std::array<std::string, 64> _seenMiner;
    std::array<double, 64> _seenRate{};
    std::array<bool, 64> _seen{};
};

} // namespace Orvel::Core::Commands::Services
