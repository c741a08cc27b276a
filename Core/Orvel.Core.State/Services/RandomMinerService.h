#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

namespace Orvel::Core::State::Services {

// The miner kinds a random box may hold: every kind from the box level up to the highest level
// the player reached (at least the box level), in configuration order.
class RandomMinerService final {
public:
    // The location's SpawnMinerLevel + the box's LevelUp + the power of the held BoxUpgrade
    // bonuses, but never above the highest configured miner level, so that a box always has a
    // miner to deliver.
    std::int32_t GetBoxLevel(const std::string& player) const;
    std::vector<std::string> GetAvailableMiners(const std::string& player) const;
    // One of GetAvailableMiners, picked uniformly with the list helpers' generator; "Enumerable is
    // empty" when there is none.
    std::string GetRandomMiner(const std::string& player) const;

    using Dependencies =
        Common::DI::Inject<Repository::PlayerSlotsRepository, Repository::PlayerMinersRepository,
                           Repository::PlayerBoxRepository, Config::LocationConfig, Config::MinerConfig,
                           Utils::BonusHelper>;
    RandomMinerService(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                       std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                       std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository,
                       std::shared_ptr<Config::LocationConfig> locationConfig,
                       std::shared_ptr<Config::MinerConfig> minerConfig, std::shared_ptr<Utils::BonusHelper> bonusHelper)
        : _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerMinersRepository(std::move(playerMinersRepository)), _playerBoxRepository(std::move(playerBoxRepository)),
          _locationConfig(std::move(locationConfig)), _minerConfig(std::move(minerConfig)),
          _bonusHelper(std::move(bonusHelper)) {}

private:
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Utils::BonusHelper> _bonusHelper;
};

} // namespace Orvel::Core::State::Services
