/*
 * Gives a new player one record in each of the nine player repositories, all under the same id, so
 * any of them can be looked up by player id.
 */
#include "Core/Orvel.Core.State/Factory/PlayerFactory.h"

namespace Orvel::Core::State::Factory {

void PlayerFactory::CreatePlayer(const std::string& id) {
    // The player record goes first, so an id already in use fails before the other stores are
    // touched.
    _players->Add(std::make_shared<Data::ModifiablePlayer>(id));
    _slots->Add(std::make_shared<Data::ModifiablePlayerSlots>(id));
    _miners->Add(std::make_shared<Data::ModifiablePlayerMiners>(id));
    _box->Add(std::make_shared<Data::ModifiablePlayerBox>(id));
    _shop->Add(std::make_shared<Data::ModifiablePlayerShop>(id));
    _bonuses->Add(std::make_shared<Data::ModifiablePlayerBonuses>(id));
    _freeGem->Add(std::make_shared<Data::ModifiablePlayerFreeGem>(id));
    _missions->Add(std::make_shared<Data::ModifiablePlayerMissions>(id));
    _subscription->Add(std::make_shared<Data::ModifiablePlayerSubscription>(id));
}

} // namespace Orvel::Core::State::Factory
