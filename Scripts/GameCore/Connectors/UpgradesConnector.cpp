#include "Scripts/GameCore/Connectors/UpgradesConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

#include <utility>

namespace GameCore::Connectors {

using Orvel::Core::State::Data::Currency;

UpgradesConnector::UpgradesConnector(std::shared_ptr<Services::PlayerActionProxy> playerActionProxy,
                                     std::shared_ptr<Orvel::Core::State::Config::UpgradesConfig> upgradesConfig,
                                     std::shared_ptr<Preloader::SessionData> sessionData,
                                     std::shared_ptr<Orvel::Core::State::Repository::PlayerRepository> playerRepository)
    : _playerActionProxy(std::move(playerActionProxy)), _upgradesConfig(std::move(upgradesConfig)),
      _sessionData(std::move(sessionData)), _playerRepository(std::move(playerRepository)) {}

std::vector<std::shared_ptr<Orvel::Core::State::Config::UpgradesConfigItem>> UpgradesConnector::GetUpgrades() const {
    std::vector<std::shared_ptr<Orvel::Core::State::Config::UpgradesConfigItem>> upgrades;
    for (const auto& item : _upgradesConfig->GetAll()) {
        upgrades.push_back(item);
    }
    return upgrades;
}

bool UpgradesConnector::CanBuy(Currency currency, double price) const {
    switch (currency) {
    case Currency::Money:
        return price <= _playerRepository->Get(Services::SessionToken(*_sessionData))->Money();
    case Currency::Gems:
        return price <= _playerRepository->Get(Services::SessionToken(*_sessionData))->Gems();
    case Currency::Ads:
        return true;
    }
    return false;
}

void UpgradesConnector::Buy(const std::string& id) { _playerActionProxy->BuyUpgrade(id); }

} // namespace GameCore::Connectors
