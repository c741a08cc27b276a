/*
 * Resolves a miner request in steps: a level becomes a kind through the configuration, a kind
 * becomes an id through the pool, and an id becomes a record through the repository or, failing
 * that, the factory.
 */
#include "Core/Orvel.Core.State/Services/MinerPoolService.h"

namespace Orvel::Core::State::Services {

std::shared_ptr<Data::ModifiableMiner> MinerPoolService::TakeMiner(const std::string& configId,
                                                                   const std::string& minerId) {
    std::shared_ptr<Data::ModifiableMiner> miner;
    // The repository is asked first because a returned id keeps its record; creating straight away
    // would bypass that record.
    if (_minerRepository->TryGet(minerId, miner)) {
        return miner;
    }
    return _minerFactory->CreateMiner(minerId, configId);
}

std::shared_ptr<Data::ModifiableMiner> MinerPoolService::TakeMiner(const std::string& configId) {
    return TakeMiner(configId, _minerPool->Take(configId));
}

std::shared_ptr<Data::ModifiableMiner> MinerPoolService::TakeMiner(std::int32_t level) {
    return TakeMiner(_minerConfig->GetMiner(level));
}

void MinerPoolService::ReturnMiner(const std::string& minerId) {
    // The record is needed first, since it supplies the config that Return takes.
    std::shared_ptr<Data::ModifiableMiner> miner = _minerRepository->Get(minerId);
    _minerPool->Return(miner->ConfigId(), miner->Id());
}

} // namespace Orvel::Core::State::Services
