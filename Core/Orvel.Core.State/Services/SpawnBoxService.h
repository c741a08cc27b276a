#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Common.Utils/RandomExecutor.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Enums/MinerSource.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"
#include "Core/Orvel.Core.State/Services/RandomMinerService.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

namespace Orvel::Core::State::Services {

// What a box holds and the miner record for it. Places nothing and raises nothing: the caller
// sets the slot and raises AddMinerEvent.
class SpawnBoxService final {
public:
    // The miner config id a box holds. random true: a random kind; random false: the common
    // kind of the box level; no value: a random kind when one RollChance(RandomBoxChance) of the
    // injected executor succeeds, else the common kind. Only the last case draws the chance.
    std::string Roll(const std::string& player, std::optional<bool> random, Enums::MinerSource& source);
    std::shared_ptr<Data::ModifiableMiner> SpawnBox(const std::string& player, std::optional<bool> random,
                                                    Enums::MinerSource& source);
    // A record for a miner kind chosen elsewhere (a backend grant).
    std::shared_ptr<Data::ModifiableMiner> SpawnBox(const std::string& minerConfig);

    using Dependencies =
        Common::DI::Inject<Repository::PlayerBoxRepository, Repository::PlayerSlotsRepository, Config::MinerConfig,
                           MinerPoolService, Config::LocationConfig, Common::Utils::RandomExecutor,
                           RandomMinerService, Utils::BonusHelper>;
    SpawnBoxService(std::shared_ptr<Repository::PlayerBoxRepository> playerBoxRepository,
                    std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                    std::shared_ptr<Config::MinerConfig> minerConfig,
                    std::shared_ptr<MinerPoolService> minerPoolService,
                    std::shared_ptr<Config::LocationConfig> locationConfig,
                    std::shared_ptr<Common::Utils::RandomExecutor> randomExecutor,
                    std::shared_ptr<RandomMinerService> randomMinerService,
                    std::shared_ptr<Utils::BonusHelper> bonusHelper)
        : _playerBoxRepository(std::move(playerBoxRepository)),
          _playerSlotsRepository(std::move(playerSlotsRepository)), _minerConfig(std::move(minerConfig)),
          _minerPoolService(std::move(minerPoolService)), _locationConfig(std::move(locationConfig)),
          _randomExecutor(std::move(randomExecutor)), _randomMinerService(std::move(randomMinerService)),
          _bonusHelper(std::move(bonusHelper)) {}

private:
    std::shared_ptr<Repository::PlayerBoxRepository> _playerBoxRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<MinerPoolService> _minerPoolService;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Common::Utils::RandomExecutor> _randomExecutor;
    std::shared_ptr<RandomMinerService> _randomMinerService;
    std::shared_ptr<Utils::BonusHelper> _bonusHelper;
};

} // namespace Orvel::Core::State::Services
