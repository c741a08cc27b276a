/*
 * Stores one player's subscription end as an absolute tick; whether it is still running is for the
 * reader to work out by comparing with the current tick.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Common.Utils/IRepositoryItem.h"

namespace Orvel::Core::State::Data {

// The tick until which the subscription runs.
class PlayerSubscription : public Common::Utils::IRepositoryItem {
public:
    const std::string& Id() const override { return _id; }
    std::int64_t ActiveTill() const { return _activeTill; }

protected:
    explicit PlayerSubscription(std::string id) : _id(std::move(id)) {}

    std::string _id;
    // A fresh record ends at tick 0, so it counts as expired at any later tick.
    std::int64_t _activeTill = 0;
};

class ModifiablePlayerSubscription final : public PlayerSubscription {
public:
    explicit ModifiablePlayerSubscription(std::string id) : PlayerSubscription(std::move(id)) {}

    void SetActiveTill(std::int64_t value) { _activeTill = value; }
};

} // namespace Orvel::Core::State::Data
