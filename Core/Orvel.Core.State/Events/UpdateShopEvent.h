/*
 * Reports the price of one miner kind at a time; minerConfig names the kind and not a single miner
 * on the field, so new prices for several kinds take one event each.
 */
#pragma once

#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// A miner kind's next money price.
class UpdateShopEvent final : public Base::GameEvent {
public:
    UpdateShopEvent(const std::string& player, std::string minerConfig, double price)
        : GameEvent(player), _minerConfig(std::move(minerConfig)), _price(price) {}

    Base::GameEventType Type() const override { return Base::GameEventType::UpdateShop; }
    const std::string& MinerConfig() const { return _minerConfig; }
    double Price() const { return _price; }

private:
    std::string _minerConfig;
    double _price;
};

} // namespace Orvel::Core::State::Events
