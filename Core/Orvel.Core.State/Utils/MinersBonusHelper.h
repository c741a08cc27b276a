#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Utils {

class MinersBonusHelper final {
public:
    // What the Money bonus pays: the largest Bonus among the miners anywhere in the player's 64
    // slots (also outside the usable field); 0 when no slot holds a miner.
    double GetMinersBonus(const std::string& playerId) const;

    using Dependencies =
        Common::DI::Inject<Repository::PlayerMinersRepository, Repository::MinerRepository, Config::MinerConfig>;
    MinersBonusHelper(std::shared_ptr<Repository::PlayerMinersRepository> playerMinersRepository,
                      std::shared_ptr<Repository::MinerRepository> minerRepository,
                      std::shared_ptr<Config::MinerConfig> minerConfig)
        : _playerMinersRepository(std::move(playerMinersRepository)), _minerRepository(std::move(minerRepository)),
          _minerConfig(std::move(minerConfig)) {}

private:
    std::shared_ptr<Repository::PlayerMinersRepository> _playerMinersRepository;
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
};

} // namespace Orvel::Core::State::Utils
