/*
 * Stores one player's location level, readable through the base type and set through the
 * modifiable subclass.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// The player's current location level.
class PlayerSlots : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    std::int32_t Level() const { return _level; }

protected:
    explicit PlayerSlots(std::string id) : _id(std::move(id)) {}

    std::string _id;
    std::int32_t _level = 0;
};

class ModifiablePlayerSlots final : public PlayerSlots {
public:
    explicit ModifiablePlayerSlots(std::string id) : PlayerSlots(std::move(id)) {}

    // Stores the value as given, with no range check and no event, so both are up to the caller.
    void SetLevel(std::int32_t value) { _level = value; }
};

} // namespace Orvel::Core::State::Data
