#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Utils {

class MinerShopHelper final {
public:
    // The money price of the next purchase of that miner kind: Price, times PriceMultiplier to the
    // power of the purchases of its level already made (in double precision).
    double GetMinerPrice(const std::string& playerId, const std::string& minerConfig) const;

    // The same figure for a miner config item and a purchase count.
    static double PriceAfter(const Config::MinerConfigItem& item, std::int32_t boughtCount);

    using Dependencies = Common::DI::Inject<Repository::PlayerShopRepository, Config::MinerConfig>;
    MinerShopHelper(std::shared_ptr<Repository::PlayerShopRepository> playerShopRepository,
                    std::shared_ptr<Config::MinerConfig> minerConfig)
        : _playerShopRepository(std::move(playerShopRepository)), _minerConfig(std::move(minerConfig)) {}

private:
    std::shared_ptr<Repository::PlayerShopRepository> _playerShopRepository;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
};

} // namespace Orvel::Core::State::Utils
