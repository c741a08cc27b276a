#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Core/Orvel.Core.State/Services/EventDispatcherService.h"
#include "Core/Orvel.Core.State/Services/State/PlayerStateService.h"
#include "Core/Orvel.Core.State/Utils/MinerShopHelper.h"

namespace Orvel::Core::State::Services::State {

// The two shop purchases; unlike the other state services they raise their events themselves.
class PlayerShopStateService final {
public:
    // Pays the current price, raises ChangeMoneyEvent, counts the purchase for the miner's level
    // and raises UpdateShopEvent with the next price.
    void BuyForMoney(const std::string& playerId, const std::string& minerConfig);
    // Pays the gem price and raises ChangeGemsEvent; gem purchases are not counted.
    void BuyForGems(const std::string& playerId, const std::string& minerConfig);

    using Dependencies = Common::DI::Inject<PlayerStateService, Repository::PlayerShopRepository, Config::MinerConfig,
                                            Utils::MinerShopHelper, EventDispatcherService>;
    PlayerShopStateService(std::shared_ptr<PlayerStateService> playerStateService,
                           std::shared_ptr<Repository::PlayerShopRepository> playerShopRepository,
                           std::shared_ptr<Config::MinerConfig> minerConfig,
                           std::shared_ptr<Utils::MinerShopHelper> minerShopHelper,
                           std::shared_ptr<EventDispatcherService> eventDispatcherService)
        : _playerStateService(std::move(playerStateService)), _playerShopRepository(std::move(playerShopRepository)),
          _minerConfig(std::move(minerConfig)), _minerShopHelper(std::move(minerShopHelper)),
          _eventDispatcherService(std::move(eventDispatcherService)) {}

private:
    std::shared_ptr<PlayerStateService> _playerStateService;
    std::shared_ptr<Repository::PlayerShopRepository> _playerShopRepository;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
    std::shared_ptr<Utils::MinerShopHelper> _minerShopHelper;
    std::shared_ptr<EventDispatcherService> _eventDispatcherService;
};

} // namespace Orvel::Core::State::Services::State
