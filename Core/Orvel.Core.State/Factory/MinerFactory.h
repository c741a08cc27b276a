#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common.DI/Inject.h"
#include "Core/Orvel.Core.State/Repository/Repositories.h"

namespace Orvel::Core::State::Factory {

class MinerFactory final {
public:
    // A new record, added to the miner repository (a stored id fails with the repository's message).
    std::shared_ptr<Data::ModifiableMiner> CreateMiner(const std::string& id, const std::string& configId) {
        auto miner = std::make_shared<Data::ModifiableMiner>(id, configId);
        _minerRepository->Add(miner);
        return miner;
    }

    using Dependencies = Common::DI::Inject<Repository::MinerRepository>;
    explicit MinerFactory(std::shared_ptr<Repository::MinerRepository> minerRepository)
        : _minerRepository(std::move(minerRepository)) {}

private:
    std::shared_ptr<Repository::MinerRepository> _minerRepository;
};

} // namespace Orvel::Core::State::Factory
