#pragma once

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/UpgradesConfig.h"
#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"
#include "Scripts/GameCore/CoreNamespaces.h"
#include "Scripts/GameCore/Preloader/SessionData.h"
#include "Scripts/GameCore/Services/PlayerActionProxy.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameCore::Connectors {

// The upgrades tab: the upgrade table, whether the player can pay a price, and the purchase.
class UpgradesConnector final {
public:
    // The upgrade table's items in its order.
    std::vector<std::shared_ptr<Config::UpgradesConfigItem>> GetUpgrades() const;
    // Money and gems: the price is at most the balance; Ads: always; any other currency: never.
    bool CanBuy(StateData::Currency currency, double price) const;
    // Called for an Ads upgrade only once a rewarded advertisement was watched to the end.
    void Buy(const std::string& id);

    using Dependencies = Common::DI::Inject<
        Services::PlayerActionProxy,
        Config::UpgradesConfig,
        Preloader::SessionData,
        Repository::PlayerRepository>;
    UpgradesConnector(std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                      std::shared_ptr<Config::UpgradesConfig> upgradesConfig,
                      std::shared_ptr<Preloader::SessionData> sessionData,
                      std::shared_ptr<Repository::PlayerRepository> playerRepository)
        : _playerActionProxy(std::move(playerActionProxy)),
          _upgradesConfig(std::move(upgradesConfig)),
          _sessionData(std::move(sessionData)),
          _playerRepository(std::move(playerRepository)) {}

private:
    std::shared_ptr<Services::PlayerActionProxy> _playerActionProxy;
    std::shared_ptr<Config::UpgradesConfig> _upgradesConfig;
    std::shared_ptr<Preloader::SessionData> _sessionData;
    std::shared_ptr<Repository::PlayerRepository> _playerRepository;
};

} // namespace GameCore::Connectors
