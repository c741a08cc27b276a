/*
 * Keeps one player's free gem unlock tick; the base class gives read access and the modifiable
 * subclass adds the setter on the same field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// The tick from which the free gems may be taken.
class PlayerFreeGem : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    std::int64_t UnlockTime() const { return _unlockTime; }

protected:
    explicit PlayerFreeGem(std::string id) : _id(std::move(id)) {}

    std::string _id;
    // A fresh record starts at tick 0 and keeps it until SetUnlockTime stores another value.
    std::int64_t _unlockTime = 0;
};

class ModifiablePlayerFreeGem final : public PlayerFreeGem {
public:
    explicit ModifiablePlayerFreeGem(std::string id) : PlayerFreeGem(std::move(id)) {}

    void SetUnlockTime(std::int64_t value) { _unlockTime = value; }
};

} // namespace Orvel::Core::State::Data
