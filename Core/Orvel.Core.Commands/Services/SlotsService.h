/*
 * Declares two questions about one slot of a player: whether it is powered and what level its
 * miner has. The class holds repositories, configs and a bonus helper but no state service and no
 * event dispatcher, so it has no dispatcher of its own to raise events through. It keeps no
 * answers in fields between calls.
 */
#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/StateNamespaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvel::Core::Commands::Services {

class SlotsService final {
public:
    // A slot number means nothing without its player, so both calls take the pair.
    bool IsPowered(const std::string& playerId, std::int32_t slot);
    // A plain integer has no separate value for "no miner"; in the saved state sent by the
    // backend, level 0 is an empty slot.
    std::int32_t GetMinerLevel(const std::string& playerId, std::int32_t slot);

    using Dependencies = Common::DI::Inject<
        Repository::PlayerSlotsRepository,
        Repository::PlayerMinersRepository,
        Repository::MinerRepository,
        StateUtils::BonusHelper,
        Config::LocationConfig,
        Config::MinerConfig>;
    SlotsService(std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                 std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                 std::shared_ptr<Repository::MinerRepository> minerRepository,
                 std::shared_ptr<StateUtils::BonusHelper> bonusHelper,
                 std::shared_ptr<Config::LocationConfig> locationConfig,
                 std::shared_ptr<Config::MinerConfig> minerConfig)
        : _playerSlotsRepository(std::move(playerSlotsRepository)),
          _playerMinersRepository(std::move(playerMinersRepository)),
          _minerRepository(std::move(minerRepository)),
          _bonusHelper(std::move(bonusHelper)),
          _locationConfig(std::move(locationConfig)),
          _minerConfig(std::move(minerConfig)) {}

private:
    // The first three fields are repositories and the last two are configs, with the bonus helper
    // between them.
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<StateUtils::BonusHelper> _bonusHelper;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
};

} // namespace Orvel::Core::Commands::Services
