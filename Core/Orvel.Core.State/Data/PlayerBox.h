#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// The box timer: the tick from which the next box may open, and the permanent extra box level.
class PlayerBox : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    std::int64_t SpawnTime() const { return _spawnTime; }
    std::int32_t LevelUp() const { return _levelUp; }

protected:
    explicit PlayerBox(std::string id) : _id(std::move(id)) {}

    std::string _id;
    std::int64_t _spawnTime = 0;
    std::int32_t _levelUp = 0;
};

class ModifiablePlayerBox final : public PlayerBox {
public:
    explicit ModifiablePlayerBox(std::string id) : PlayerBox(std::move(id)) {}

    void SetSpawnTime(std::int64_t value) { _spawnTime = value; }
    void SetLevelUp(std::int32_t value) { _levelUp = value; }
};

} // namespace Orvel::Core::State::Data
