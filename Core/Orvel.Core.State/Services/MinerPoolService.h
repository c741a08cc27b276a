#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Config/MinerConfig.h"
#include "Core/Orvel.Core.State/Factory/MinerFactory.h"
#include "Core/Orvel.Core.State/Pool/MinerPool.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Services {

// Hands out miner records by id from the pool: a recycled id brings back its old record.
class MinerPoolService final {
public:
    // The record stored under minerId, unchanged whatever its config; else a new one.
    std::shared_ptr<Data::ModifiableMiner> TakeMiner(const std::string& configId, const std::string& minerId);
    // A record with an id from the pool's bag of that config.
    std::shared_ptr<Data::ModifiableMiner> TakeMiner(const std::string& configId);
    // The same for the miner kind of a level; a level without one fails as MinerConfig::GetMiner.
    std::shared_ptr<Data::ModifiableMiner> TakeMiner(std::int32_t level);
    // Whether TakeMiner(level) has a miner kind to take.
    bool HasMinerKind(std::int32_t level) const { return _minerConfig->HasMiner(level); }
    // Gives the id back to the pool under its record's config. The record stays stored; the
    // caller empties the slot. An id without a record fails with the repository's message.
    void ReturnMiner(const std::string& minerId);

    using Dependencies =
        Common::DI::Inject<Repository::MinerRepository, Factory::MinerFactory, Pool::MinerPool, Config::MinerConfig>;
    MinerPoolService(std::shared_ptr<Repository::MinerRepository> minerRepository,
                     std::shared_ptr<Factory::MinerFactory> minerFactory, std::shared_ptr<Pool::MinerPool> minerPool,
                     std::shared_ptr<Config::MinerConfig> minerConfig)
        : _minerRepository(std::move(minerRepository)), _minerFactory(std::move(minerFactory)),
          _minerPool(std::move(minerPool)), _minerConfig(std::move(minerConfig)) {}

private:
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
    std::shared_ptr<Factory::MinerFactory> _minerFactory;
    std::shared_ptr<Pool::MinerPool> _minerPool;
    std::shared_ptr<Config::MinerConfig> _minerConfig;
};

} // namespace Orvel::Core::State::Services
