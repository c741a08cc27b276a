#pragma once

#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// One miner instance; its config id fixes its level. The record outlives the miner's stay on the
// field: its id goes back to the pool and may come back with the same record.
class Miner : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    const std::string& ConfigId() const { return _configId; }

protected:
    Miner(std::string id, std::string configId) : _id(std::move(id)), _configId(std::move(configId)) {}

    std::string _id;
    std::string _configId;
};

class ModifiableMiner final : public Miner {
public:
    ModifiableMiner(std::string id, std::string configId) : Miner(std::move(id), std::move(configId)) {}
};

} // namespace Orvel::Core::State::Data
