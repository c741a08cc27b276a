#pragma once

#include "Core/Orvel.Core.Network/Helpers/ConfigSummary.h"
#include "Core/Orvel.Core.State/Config/GameConfig.h"

#include <memory>

namespace Orvel::Core::Network::Helpers {

// Turns the backend's configuration answer into the game's immutable configuration. Tables keep
// the order of the answer. A missing section, a repeated level or order and a repeated id fail
// with an exception, and no configuration is made.
class ConfigHelper final {
public:
    ConfigHelper() = delete;

    static std::shared_ptr<State::Config::GameConfig> GetConfig(const ConfigSummary& config);

private:
    static std::shared_ptr<State::Config::LocationConfig> GetLocationConfig(const LocationsData& data);
    static std::shared_ptr<State::Config::MinerConfig> GetMinerConfig(const MinersData& data);
    static std::shared_ptr<State::Config::MinerShopConfig> GetMinerShopConfig(const MinersData& data);
    static std::shared_ptr<State::Config::BonusConfig> GetBonusConfig(const BonusesData& data);
    static std::shared_ptr<State::Config::UpgradesConfig> GetUpgradesConfig(const UpgradesData& data);
    static std::shared_ptr<State::Config::MissionsConfig> GetMissionsConfig(const MissionsData& data);
    static std::shared_ptr<State::Config::WheelConfig> GetWheelConfig(const WheelData& data);
    static std::shared_ptr<State::Config::IAPConfig> GetIAPConfig(const IAPsData& data);
    static std::shared_ptr<State::Config::SubscriptionConfig> GetSubscriptionConfig(const SubscriptionData& data);
};

} // namespace Orvel::Core::Network::Helpers
