#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/LocationConfig.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Utils/BonusHelper.h"

namespace Orvel::Core::State::Services::Validation {

// Whether field actions may run. A slot is available when it lies in 0..63 and inside the usable
// field: the first Size slots, plus the location's Width more while a Slots bonus is held. No test
// touches the slot list outside 0..63.
class PlayerMinersStateValidator final {
public:
    bool IsAvailableSlot(const std::string& playerId, std::int32_t slot) const;
    // Two different available slots; either may be empty.
    bool CanSwap(const std::string& playerId, std::int32_t slot1, std::int32_t slot2) const;
    // Two different available slots holding miners of one kind whose level is below the
    // location's MaxMinerLevel; the tests run in that order and the first failing one answers.
    bool CanMerge(const std::string& playerId, std::int32_t slot1, std::int32_t slot2) const;
    // The slot lies in 0..63 and holds a miner; availability is not tested.
    bool CanRemove(const std::string& playerId, std::int32_t slot) const;

    using Dependencies =
        Common::DI::Inject<Repository::PlayerMinersRepository, Repository::MinerRepository,
                           Repository::PlayerSlotsRepository, Config::LocationConfig, Config::MinerConfig,
                           Utils::BonusHelper>;
    PlayerMinersStateValidator(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                               std::shared_ptr<Repository::MinerRepository> minerRepository,
                               std::shared_ptr<Repository::PlayerSlotsRepository> playerSlotsRepository,
                               std::shared_ptr<Config::LocationConfig> locationConfig,
                               std::shared_ptr<Config::MinerConfig> minerConfig,
                               std::shared_ptr<Utils::BonusHelper> bonusHelper)
        : _playerMinersRepository(std::move(playerMinersRepository)), _minerRepository(std::move(minerRepository)),
          _playerSlotsRepository(std::move(playerSlotsRepository)), _locationConfig(std::move(locationConfig)),
          _minerConfig(std::move(minerConfig)), _bonusHelper(std::move(bonusHelper)) {}

private:
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<Repository::PlayerSlotsRepository> _playerSlotsRepository;
    std::shared_ptr<Config::LocationConfig> _locationConfig;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Utils::BonusHelper> _bonusHelper;
};

} // namespace Orvel::Core::State::Services::Validation
