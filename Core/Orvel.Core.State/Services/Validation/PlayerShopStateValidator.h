#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Config/MinerShopConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/RandomSlotService.h"
#include "Core/Orvel.Core.State/Services/Validation/PlayerStateValidator.h"

namespace Orvel::Core::State::Services::Validation {

// Whether the shop may sell the miner kind of a level. Each test first needs an empty usable
// slot; a level without a miner kind or a shop entry fails with the not-found errors, whatever
// the field holds.
class PlayerShopStateValidator final {
public:
    // exact: the highest level reached equals level; otherwise it is at least level.
    bool CheckLevel(const std::string& playerId, std::int32_t level, bool exact) const;
    // An empty slot, the shop's UnlockLevel reached and the money for the next price.
    bool CanBuyForMoney(const std::string& playerId, std::int32_t level) const;
    // An empty slot and the highest level reached equal to the shop's UnlockLevelAds.
    bool CanBuyForAds(const std::string& playerId, std::int32_t level) const;
    // An empty slot, the highest level reached equal to UnlockLevelGems and the gems.
    bool CanBuyForGems(const std::string& playerId, std::int32_t level) const;

    using Dependencies =
        Common::DI::Inject<Repository::PlayerMinersRepository, Config::MinerConfig, Config::MinerShopConfig,
                           Repository::PlayerShopRepository, PlayerStateValidator, RandomSlotService>;
    PlayerShopStateValidator(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                             std::shared_ptr<Config::MinerConfig> minerConfig,
                             std::shared_ptr<Config::MinerShopConfig> minerShopConfig,
                             std::shared_ptr<Repository::PlayerShopRepository> playerShopRepository,
                             std::shared_ptr<PlayerStateValidator> playerStateValidator,
                             std::shared_ptr<RandomSlotService> randomSlotService)
        : _playerMinersRepository(std::move(playerMinersRepository)), _minerConfig(std::move(minerConfig)),
          _minerShopConfig(std::move(minerShopConfig)), _playerShopRepository(std::move(playerShopRepository)),
          _playerStateValidator(std::move(playerStateValidator)), _randomSlotService(std::move(randomSlotService)) {}

private:
    // The shop entry and the miner item of a level, looked up before any test runs.
    struct Offer {
        std::shared_ptr<Config::MinerShopConfigItem> entry;
        std::shared_ptr<Config::MinerConfigItem> item;
    };
    Offer OfferOf(std::int32_t level) const;

    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Config::MinerShopConfig> _minerShopConfig;
    std::shared_ptr<Repository::PlayerShopRepository> _playerShopRepository;
    std::shared_ptr<PlayerStateValidator> _playerStateValidator;
    std::shared_ptr<RandomSlotService> _randomSlotService;
};

} // namespace Orvel::Core::State::Services::Validation
