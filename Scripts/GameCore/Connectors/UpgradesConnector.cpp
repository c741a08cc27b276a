/*
 * Lists the upgrades, compares a price with the player's balance and forwards purchases to the
 * action proxy. Buy does not call CanBuy, so the affordability answer does not hold a purchase
 * back here.
 */
#include "Scripts/GameCore/Connectors/UpgradesConnector.h"

#include "Scripts/GameCore/Services/SessionToken.h"

namespace GameCore::Connectors {

using StateData::Currency;

std::vector<std::shared_ptr<Config::UpgradesConfigItem>> UpgradesConnector::GetUpgrades() const {
    std::vector<std::shared_ptr<Config::UpgradesConfigItem>> upgrades;
    for (const auto& item : _upgradesConfig->GetAll()) {
        upgrades.push_back(item);
    }
    return upgrades;
}

bool UpgradesConnector::CanBuy(Currency currency, double price) const {
    switch (currency) {
    case Currency::Money:
        // The balance is fetched on each call. An exact match is enough: a price of 50 passes with
        // 50 money.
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
