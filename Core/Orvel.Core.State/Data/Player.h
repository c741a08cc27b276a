/*
 * Splits the balances into a readable base and a final class with setters, so code given a Player
 * cannot change them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// The player's balances; LastUpdate is the tick of the last income credit.
class Player : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    double Money() const { return _money; }
    std::int32_t Gems() const { return _gems; }
    std::int64_t LastUpdate() const { return _lastUpdate; }

protected:
    explicit Player(std::string id) : _id(std::move(id)) {}

    std::string _id;
    double _money = 0;
    std::int32_t _gems = 0;
    // Starts at tick 0; set it before measuring elapsed income from it, or the span begins at tick
    // 0.
    std::int64_t _lastUpdate = 0;
};

class ModifiablePlayer final : public Player {
public:
    explicit ModifiablePlayer(std::string id) : Player(std::move(id)) {}

    // The setters replace the value and check nothing, so a negative balance is stored too.
    void SetMoney(double value) { _money = value; }
    void SetGems(std::int32_t value) { _gems = value; }
    void SetLastUpdate(std::int64_t value) { _lastUpdate = value; }
};

} // namespace Orvel::Core::State::Data
